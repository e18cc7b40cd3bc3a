#pragma once

#include "formats/numbers.h"

#include <optional>

namespace korvex::sphere {

/// ".4" for "1:2.5". Nothing unless a number above 0 stands on each side of the first `separator`.
inline std::optional<std::string> slopeOfRatio(std::string_view text, char separator) {
    const std::size_t middle = text.find(separator);
    if (middle == std::string_view::npos) return std::nullopt;
    const double rise = numberValue(text.substr(0, middle)), run = numberValue(text.substr(middle + 1));
    return rise > 0 && run > 0 ? std::optional{numberText(rise / run)} : std::nullopt;
}

} // namespace korvex::sphere
