#include "shared/openings/opening_codes.h"

#include "formats/numbers.h"

namespace korvex::openings {

std::optional<std::string> PadTable::padFor(std::string_view nominal) const {
    for (const Row& row : rows)
        if (row.nominal == nominal) return row.outside;
    return std::nullopt;
}

float PadTable::outsideDiameter(float stored, int nominal) const {
    const auto standard = padFor(numberText(nominal));
    return standard && stored > -8 && stored < 0 ? singleValue(*standard) : stored;
}

std::string grooveOf(float storedDiameter) {
    for (const auto& [text, code] : grooveCodes.rows)
        if (storedDiameter == static_cast<float>(-code)) return text;
    return {};
}

float storedPadDiameter(std::string_view diameter, std::int16_t grooveCode) {
    return grooveCode != 0 ? static_cast<float>(-grooveCode) : toSingle(diameter);
}

} // namespace korvex::openings
