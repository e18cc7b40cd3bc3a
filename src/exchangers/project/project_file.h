#pragma once

#include "exchangers/project/project.h"

#include <optional>

namespace korvex::exchangers {

/// Fails if the file is short or holds more nozzles than there is room for. `shift` is the number of extra
/// bytes that the format converter leaves behind the first block; only a file that has just been converted
/// has any, and it should be saved at once.
Project LoadProjectFile(const Path& file, Construction construction, int shift = 0);

/// Replaces the file whole or not at all. Bytes that the project does not cover stay as the file had them.
void SaveProjectFile(const Path& file, const Project& project);

/// Long materials push the last remarks out of the block's room. False if that would lose text.
bool fitsProjectFile(const BlankNumberBlock& block);

} // namespace korvex::exchangers
