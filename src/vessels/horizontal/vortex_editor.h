#pragma once

#include "shared/vortex/vortex_editor.h"

namespace korvex::dovi {

/// A nozzle that may carry a vortex breaker.
struct BottomNozzle {
    std::string mark, dn, place, position, azimuth, innerLength;
};

using VortexRecs = std::vector<vortex::VortexRec>;

/// While there is no breaker, the designer first ticks the nozzles that get one, at most `room`.
std::optional<VortexRecs> editVortexBreakers(const Installation& installation, const VortexRecs& breakers,
                                             const std::vector<BottomNozzle>& nozzles, int room);

} // namespace korvex::dovi
