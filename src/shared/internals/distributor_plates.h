#pragma once

#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"

namespace korvex::internals {

/// A liquid distributor plate with its gas risers and its orifices, as typed. Lengths are in mm.
struct DistPlateRec {
    std::string height;
    std::string riserDiameter, riserWall, riserPitch;
    std::string holeDiameter, holePitch;
    std::string plateMaterial, riserMaterial;

    bool operator==(const DistPlateRec&) const = default;

    static constexpr auto members() {
        using T = DistPlateRec;
        return std::array{&T::height,       &T::riserDiameter, &T::riserWall,     &T::riserPitch,
                          &T::holeDiameter, &T::holePitch,     &T::plateMaterial, &T::riserMaterial};
    }
};

FaultList checkDistributorPlate(const DistPlateRec& plate, const Context& context);

Edited<DistPlateRec> editDistributorPlates(const Installation& installation, const Context& context,
                                           const std::vector<DistPlateRec>& plates);

} // namespace korvex::internals
