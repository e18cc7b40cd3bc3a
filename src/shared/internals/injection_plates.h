#pragma once

#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"

namespace korvex::internals {

/// A corrugated gas-injection support plate, as typed. Lengths are in mm, densities in g/cm³.
struct InjectPlateRec {
    std::string height, packingHeight, ribs, packingDensity, liquidDensity;
    /// A line of the clamp table, and its position from 1. The position alone is enough to hand in.
    std::string clampSize, clampPosition;
    std::string plateMaterial, ringMaterial, beamMaterial;

    bool operator==(const InjectPlateRec&) const = default;

    static constexpr auto members() {
        using T = InjectPlateRec;
        return std::array{&T::height,        &T::packingHeight, &T::ribs,          &T::packingDensity,
                          &T::liquidDensity, &T::clampSize,     &T::clampPosition, &T::plateMaterial,
                          &T::ringMaterial,  &T::beamMaterial};
    }
};

FaultList checkInjectionPlate(const InjectPlateRec& plate, const Context& context);

Edited<InjectPlateRec> editInjectionPlates(const Installation& installation, const Context& context,
                                           const std::vector<InjectPlateRec>& plates);

} // namespace korvex::internals
