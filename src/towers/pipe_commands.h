#pragma once

#include "shared/distributors/pipe_entry.h"
#include "towers/commands.h"

namespace korvex::towers {

using distributors::PipeKind;

/// The command of the sprayers, distributors or bottom pipes that lie in `list`.
Command pipesCommand(PipeKind kind, const RecordList& list);
/// For the types 1 to 3; the types 4 to 6 are a `PipeKind`.
Command teeDistributorsCommand(int type, const RecordList& list);
Command multiPipeSprayersCommand(const RecordList& list);

} // namespace korvex::towers
