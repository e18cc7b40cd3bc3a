#pragma once

#include "exchangers/inputs/generator_inputs.h"
#include "formats/print_file.h"

namespace korvex::exchangers {

/// A print file that takes the project's text fields as they are and makes text items of them.
class InputFile {
public:
    InputFile(const Project& project, const InputOptions& options)
        : out_(project.hasUTubes() ? Spacing::Joined : Spacing::Zones), leftAligns_(options.leftAlignsTexts) {}

    template <class... Items>
    InputFile& add(Items&&... items) {
        (addOne(items), ...);
        return *this;
    }

    template <class... Items>
    InputFile& line(Items&&... items) {
        add(items...).out_.line();
        return *this;
    }

    /// The text of a field that goes into an item of another form.
    template <std::size_t Width>
    std::string take(FixedText<Width>& field) const {
        if (leftAligns_ && field.bytes.front() == ' ') field = field.text();
        return field.text();
    }

    void save(const Path& file) const { out_.save(file); }

private:
    template <class Item>
    void addOne(const Item& item) {
        out_.add(item);
    }
    template <std::size_t Width>
    void addOne(FixedText<Width>& field) {
        out_.add(textItem(take(field)));
    }
    void addOne(std::span<Text44> fields) {
        for (Text44& field : fields) addOne(field);
    }

    PrintFile out_;
    bool leftAligns_;
};

} // namespace korvex::exchangers
