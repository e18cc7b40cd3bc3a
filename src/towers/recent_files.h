#pragma once

#include "platform/path.h"

#include <vector>

namespace korvex::towers {

/// Rewrites "TaqFile.Lst", which the three tower programs share, with `current` first and without the
/// files that are gone. Returns its entries. The list is a convenience, so a fault is no failure.
std::vector<Path> UpdateFileList(const Path& workDir, const Path& current);

} // namespace korvex::towers
