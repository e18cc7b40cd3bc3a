#pragma once

#include "formats/text.h"

#include <optional>

namespace korvex::sphere {

// The standard spheres. A mixed shell has pole plates of seven pieces; the other is all orange petals.

/// In m³. Only the large ones have a standard division of the mixed kind.
Texts standardVolumes(bool largeOnly);

struct Division {
    Texts zones;
    /// Empty where they depend on the number of zones.
    Texts columns;
};

/// Empty unless the text is exactly one of the standard volumes.
Division standardDivision(std::string_view volume, bool mixed);

/// The column counts for a number of zones; nothing where they do not depend on it.
std::optional<Texts> columnsForZones(std::string_view volume, bool mixed, std::string_view zones);

/// From the top of the base plate, in mm; nothing for another volume or while the thickness is blank.
std::optional<std::string> standardColumnHeight(std::string_view volume, std::string_view basePlateThickness);

} // namespace korvex::sphere
