#pragma once

#include "platform/path.h"

#include <vector>

namespace korvex {

/// Where a path lies on this machine. Outside Windows, drive `C:` is the entry `C` of $KORVEX_DRIVES and
/// `Z:` is the root; names match without regard to case, the exact spelling first.
/// Fails for a name that matches two entries inexactly.
std::string hostPath(const Path& path);
Path fromHostPath(const std::string& host);

/// The roots of the drives that exist: `C:\`, ...
std::vector<Path> drives();

Path currentDirectory();
void setCurrentDirectory(const Path& directory);

} // namespace korvex
