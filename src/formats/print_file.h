#pragma once

#include "formats/numbers.h"
#include "formats/text.h"
#include "platform/path.h"

namespace korvex {

/// A generator's text item: `'Q235-A$'`.
std::string textItem(std::string_view text);
/// The trimmed text, or what stands before its first double blank.
std::string cutAtDoubleBlank(std::string_view text);
/// `textItem`, cut before the first double blank.
std::string QuoteText(std::string_view text);

/// How the items of a line follow each other.
enum class Spacing {
    Zones,  ///< each in the next print zone of 14 bytes
    Joined, ///< with nothing between
    Commas
};

/// The lines of a generator input file. An item is an integer, a float, a double, a text, or a range of
/// these. A number is written with its sign position and a blank behind; a text as it stands.
///
///     PrintFile out{Spacing::Zones};
///     out.line(shell.dn, shell.thickness, textItem(shell.material));
///     out.save(workDir / "shuru.da");
class PrintFile {
public:
    explicit PrintFile(Spacing spacing = Spacing::Zones) : spacing_(spacing) {}

    /// Adds items to the line under way.
    template <class... Items>
    PrintFile& add(const Items&... items) {
        (addOne(items), ...);
        return *this;
    }

    /// Adds items and ends the line.
    template <class... Items>
    PrintFile& line(const Items&... items) {
        return add(items...).endLine(spacing_);
    }

    /// As `line`, with a spacing of its own.
    template <class... Items>
    PrintFile& lineWith(Spacing spacing, const Items&... items) {
        return add(items...).endLine(spacing);
    }

    /// Each item on a line of its own.
    template <class... Items>
    PrintFile& each(const Items&... items) {
        return add(items...).endEach();
    }

    const Texts& lines() const { return lines_; }
    void save(const Path& file) const;

private:
    template <class Item>
    void addOne(const Item& item) {
        if constexpr (std::is_convertible_v<const Item&, std::string_view>)
            items_.emplace_back(item);
        else if constexpr (std::is_floating_point_v<Item>)
            items_.push_back(BasicNumberText(item) + ' ');
        else if constexpr (std::is_integral_v<Item> || std::is_enum_v<Item>)
            items_.push_back(BasicNumberText(static_cast<int>(item)) + ' ');
        else
            for (const auto& element : item) addOne(element);
    }
    PrintFile& endLine(Spacing spacing);
    PrintFile& endEach();

    Spacing spacing_;
    Texts items_;
    Texts lines_;
};

} // namespace korvex
