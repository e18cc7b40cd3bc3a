#pragma once

#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"

namespace korvex::internals {

/// A run of like one-piece trays in a flanged section of a small tower, as typed. Lengths are in mm.
struct OnePieceTrays {
    /// Of the lowest tray.
    std::string height;
    /// H1 and H2: from the lowest and the top tray to the flange faces.
    std::string distanceBelow, distanceAbove;
    std::string sealLayers, trays;
    /// Tower sections: "1" in every group that has been stored.
    std::string sections;
    /// C: the outlet weir's length over the tray ring's inside diameter.
    std::string coefficient;
    std::string spacing, weirHeight, ringHeight;
    /// L1, L2 and L3 of the receiving pan, which only the first group lets the designer change.
    std::string panWidth, panHeight, panDistance;
    std::string material, downcomerMaterial, spacerMaterial, sealMaterial;
    /// Valve trays only.
    std::string triangleHeight, valveType;
    /// Sieve trays only.
    std::string holeDiameter, holePitch;

    bool operator==(const OnePieceTrays&) const = default;

    static constexpr auto members() {
        using T = OnePieceTrays;
        return std::array{&T::height,       &T::distanceBelow,  &T::distanceAbove,     &T::sealLayers,
                          &T::trays,        &T::sections,       &T::coefficient,       &T::spacing,
                          &T::weirHeight,   &T::ringHeight,     &T::panWidth,          &T::panHeight,
                          &T::panDistance,  &T::material,       &T::downcomerMaterial, &T::spacerMaterial,
                          &T::sealMaterial, &T::triangleHeight, &T::valveType,         &T::holeDiameter,
                          &T::holePitch};
    }
};

/// Groups count from 1. Only the first may have no flange below it.
FaultList checkOnePieceTrays(const OnePieceTrays& group, int number, const Context& context);

Edited<OnePieceTrays> editOnePieceTrays(const Installation& installation, const Context& context,
                                        const std::vector<OnePieceTrays>& groups);

} // namespace korvex::internals
