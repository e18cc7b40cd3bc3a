#pragma once

#include "exchangers/floating_head/record/record.h"
#include "shared/pipes/pipe_link.h"

namespace korvex::floating_head {

/// Writes all that the generators read. `convertLayout` is called once the bundle's files are there.
/// The pass code 4 of older projects becomes 42 in `data` too.
void writeGeneratorInputs(FtHrqRecord& data, PipeSeries series, const Path& workDir,
                          const std::function<void()>& convertLayout);

/// Leaves the shared component record, after an assembly run has left its results.
void writeComponentRecord(const FtHrqRecord& data, const Path& workDir);

/// The connection parts of the pipe flanges, as the fastener list names them.
PipeLinkRec pipeFlangeLink(const FtHrqRecord& data);

} // namespace korvex::floating_head
