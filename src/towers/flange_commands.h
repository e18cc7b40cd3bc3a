#pragma once

#include "towers/tower.h"

#include <optional>

namespace korvex::towers {

// The first three open from the main parameters.

/// For a shell of this diameter. Tells the number of pairs that the tower then has, or nothing after Cancel,
/// which writes the pairs back as they were read.
std::optional<int> enterFlangePairs(Tower& tower, int dn);
/// Writes the fastener list even after Cancel.
void enterConnectionParts(Tower& tower);
void enterSupport(Tower& tower);
void enterRings(Tower& tower);

/// Under the run lock, before the first generator: the fastener list as this copy last wrote it, else as
/// the project stores it.
void writeFastenerListForRun(const Tower& tower);

} // namespace korvex::towers
