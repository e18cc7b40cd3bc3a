#pragma once

#include "shared/suite/installation.h"

#include <array>
#include <optional>

namespace korvex::skirt {

/// The 23 texts of a skirt, in the order in which every program stores them.
struct Skirt {
    enum Field {
        ConeDiameter, ///< "0" for a cylindrical skirt
        Wall,
        Height,
        Material,
        RingInside,
        BoltCircle,
        RingOutside,
        RingThickness,
        BoltDiameter,
        BoltCount,
        BoltPosition, ///< "1" outside the skirt wall, "2" on its centre line
        InnerInsulation,
        OuterInsulation,
        ExtraRibs,
        HoleAzimuth,
        BoltStartAngle,
        HoleType, ///< "1" circular, "2" oblong
        HoleNumber,
        HoleHeight,
        HolePipeLength,
        HolePipeWall,
        CoverType, ///< "1" segmented, "2" one piece
        CoverThickness,
        FieldCount
    };

    std::array<std::string, FieldCount> fields;

    bool operator==(const Skirt&) const = default;
};

std::optional<Skirt> editSkirt(const Installation& installation, const Skirt& skirt);

} // namespace korvex::skirt
