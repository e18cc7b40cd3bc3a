#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvex::internals {

/// Why a component does not fit the shell diameter; nothing if it does.
using Refusal = std::optional<std::string>;

/// Diameters in cells of equal width. A cell past the end of the text is 0, and so admits a tower whose
/// diameter is not known yet.
struct DiameterSeries {
    std::string text;
    int cells = 12;
    int cellWidth = 5;

    bool has(int ShellDN) const;
    /// The message lists the series, whether or not the diameter is in it.
    std::string message(int ShellDN, std::string_view subject) const;
    Refusal refusal(int ShellDN, std::string_view subject) const;
};

/// Both ends belong to the range.
struct DiameterRange {
    int least = 0, greatest = 0;

    constexpr bool has(int ShellDN) const { return least <= ShellDN && ShellDN <= greatest; }
    Refusal refusal(int ShellDN, std::string_view subject) const;
};

void tellRefusal(std::string_view refusal);

} // namespace korvex::internals
