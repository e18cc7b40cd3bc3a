#pragma once

#include "platform/path.h"

#include <vector>

namespace korvex::vessels {

// The list "Reserved.txt" is shared by the programs, which each show their own kind of project.

/// Each project once, in lower case, the last saved first.
std::vector<Path> recentProjects(const Path& workDir, std::string_view extension);
/// Puts a project in front of the first three entries, even if it is among them.
void noteSavedProject(const Path& workDir, const Path& project);

} // namespace korvex::vessels
