#pragma once

#include "towers/drawings.h"

namespace korvex::towers {

/// The component drawings of the packed tower.
std::vector<DrawingSequence> packedTowerDrawings();

} // namespace korvex::towers
