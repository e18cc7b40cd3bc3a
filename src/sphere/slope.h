#pragma once

#include "formats/numbers.h"
#include "forms/messages.h"
#include "platform/failure.h"

#include <optional>

namespace korvex::sphere {

/// ".4" for "1:2.5". Nothing unless a number above 0 stands on each side of the first `separator`. A side
/// or a quotient that no double holds fails with the suite's message for a number beyond range.
inline std::optional<std::string> slopeOfRatio(std::string_view text, char separator) {
    const std::size_t middle = text.find(separator);
    if (middle == std::string_view::npos) return std::nullopt;
    const std::string_view rise = text.substr(0, middle), run = text.substr(middle + 1);
    const bool bothAbove0 = typedNumber(rise, Narrowing::Single) > 0 && typedNumber(run, Narrowing::Single) > 0;
    return bothAbove0 ? std::optional{numberText(typedQuotient(rise, run))} : std::nullopt;
}

/// slopeOfRatio for a box that is left: a quotient that no double holds is refused with the message, and
/// the box keeps what was typed.
inline std::optional<std::string> slopeOnLeaving(std::string_view text, char separator) {
    try {
        return slopeOfRatio(text, separator);
    } catch (const Failure& failure) {
        warn(failure.what());
        return std::string{text};
    }
}

/// For a store: fails where leaving the box has refused its ratio.
inline void refuseSlopeBeyondRange(std::string_view text, char separator) {
    static_cast<void>(slopeOfRatio(text, separator));
}

} // namespace korvex::sphere
