#pragma once

#include "towers/drawings.h"

namespace korvex::towers {

/// The component drawings of the sieve-tray and the valve-tray tower.
std::vector<DrawingSequence> trayTowerDrawings();

} // namespace korvex::towers
