#pragma once

#include "exchangers/floating_head/record/record.h"

namespace korvex::floating_head {

// A check gives the messages of its faults, each for a box of its own; none if it passes.

/// Those of the first check that bars the assembly run.
Texts runDataChecks(const FtHrqRecord& data, const Path& workDir);
/// The first of these checks.
Texts checkTubeLayoutFile(const FtHrqRecord& data);

} // namespace korvex::floating_head
