#pragma once

#include "exchangers/floating_head/record/record.h"

namespace korvex::floating_head {

/// The lines of "tzq.scr", with which AutoCAD prepares the tube layout for editing: the baffle cuts, and
/// the counts that the edit starts from.
Texts layoutScript(const FtHrqRecord& data, int initialTubes);

} // namespace korvex::floating_head
