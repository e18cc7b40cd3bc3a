#pragma once

#include <string>

namespace korvex::dovi {

/// What an inlet, an outlet and a coil have in common, every value a text as typed or chosen.
struct FlangedPipe {
    std::string standard, pressure, dn;
    /// The position in FaceNames plus 1; "0" for none.
    std::string facing;
    std::string flangeMaterial, pipeMaterial, diameter, wall;
    /// "0" none, "-1" to "-6" a standard pad of form A to F, "1" no type chosen, else the outside diameter.
    std::string pad;
    std::string padType, padWall, padMaterial;

    bool operator==(const FlangedPipe&) const = default;
};

} // namespace korvex::dovi
