#pragma once

#include "exchangers/floating_head/record/record.h"

namespace korvex::floating_head {

// A check gives the messages of its faults, each for a box of its own; none if it passes.

/// Those of the first check that bars the assembly run. A file that they look at and that holds no file's
/// bytes fails, as it would fail the run.
Texts runDataChecks(const FtHrqRecord& data, const Path& workDir);
/// The first of these checks.
Texts checkTubeLayoutFile(const FtHrqRecord& data);

} // namespace korvex::floating_head
