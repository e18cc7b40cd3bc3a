#pragma once

#include "shared/distributors/pipe_entry.h"
#include "towers/commands.h"

namespace korvex::towers {

using distributors::PipeKind;

/// The command of the sprayers, distributors or bottom pipes that lie in `list`.
Command pipesCommand(PipeKind kind, const RecordList& list);

} // namespace korvex::towers
