#pragma once

#include "parts/input/edit_run.h"
#include "shared/distributors/pipe_entry.h"

namespace korvex::parts {

// Each joins a shared editor, set up for a single entry, to a data-file layout and to its input files.

Editing pipeEditing(distributors::PipeKind kind,
                    Inputs (*inputs)(const Equipment&, const distributors::PipeEntry&));
Editing weldDetailEditing();
Editing skirtEditing();

} // namespace korvex::parts
