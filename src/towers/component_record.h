#pragma once

#include "shared/suite/pub_data.h"
#include "towers/tower.h"

namespace korvex::towers {

/// From the tower and from what the second-stage program has left in the working directory.
PubDataRecord componentRecordOf(const Tower& tower);

} // namespace korvex::towers
