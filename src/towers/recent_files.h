#pragma once

#include "platform/path.h"

#include <vector>

namespace korvex::towers {

/// The entries of "TaqFile.Lst", which the three tower programs share, with `current` first and without the
/// files that are gone.
std::vector<Path> fileListWith(const Path& workDir, const Path& current);
/// Rewrites "TaqFile.Lst" with `entries`, whole or not at all.
void UpdateFileList(const Path& workDir, const std::vector<Path>& entries);

} // namespace korvex::towers
