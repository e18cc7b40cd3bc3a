#pragma once

#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"

namespace korvex::internals {

/// A grid that carries a bed of packing, as typed. Lengths are in mm, densities in g/cm³.
struct SupportGridRec {
    std::string height;
    /// T1 of the packing rings.
    std::string ringDiameter;
    std::string material, packingMaterial, packingHeight;
    // From here to the beam's weight in kg/m: only for the grids on I-beams, in shells of 2600 to 4600 mm.
    std::string packingDensity, liquidDensity, barHeight, barThickness, corrosion;
    std::string beamHeight, beamWidth, beamWeb, beamWeight;
    std::string washerMaterial, washerStandard;
    /// Set at OK: "2" for a grid of stainless steel, else "1".
    std::string materialClass;
    std::string beamDesignation;

    bool operator==(const SupportGridRec&) const = default;

    static constexpr auto members() {
        using T = SupportGridRec;
        return std::array{&T::height,        &T::ringDiameter,   &T::material,       &T::packingMaterial,
                          &T::packingHeight, &T::packingDensity, &T::liquidDensity,  &T::barHeight,
                          &T::barThickness,  &T::corrosion,      &T::beamHeight,     &T::beamWidth,
                          &T::beamWeb,       &T::beamWeight,     &T::washerMaterial, &T::washerStandard,
                          &T::materialClass, &T::beamDesignation};
    }
};

FaultList checkSupportGrid(const SupportGridRec& grid, const Context& context);

Edited<SupportGridRec> editSupportGrids(const Installation& installation, const Context& context,
                                        const std::vector<SupportGridRec>& grids);

} // namespace korvex::internals
