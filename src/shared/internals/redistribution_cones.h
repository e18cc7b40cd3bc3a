#pragma once

#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"

namespace korvex::internals {

/// A cone that leads the liquid from the wall back into the packing, as typed. Lengths are in mm.
struct ConeRec {
    std::string height, coneHeight, angle, largeDiameter;
    std::string holeDiameter, holes;
    /// "1" welded; on a support ring "2" plain, "3" with small holes, "4" with hole pipes.
    std::string type;
    /// Never edited.
    std::string reserved;
    std::string coneMaterial, pipeMaterial, pipeThickness;

    bool operator==(const ConeRec&) const = default;
};

FaultList checkCone(const ConeRec& cone, const Context& context);

Edited<ConeRec> editCones(const Installation& installation, const Context& context,
                          const std::vector<ConeRec>& cones);

} // namespace korvex::internals
