#pragma once

#include "shared/pipes/pipe_tables.h"
#include "vessels/pipework/process_pipe.h"

namespace korvex::vessels {

/// The two kinds of vessel word these dialogs, and lead through the flange lists, a little differently.
enum class PipeworkOf { AgitatedVessel, VerticalVessel };

// Delete hands back the pipe as it came, but with an empty number. Leaving at the question about an
// incomplete pipe hands back nothing, as Cancel does.

std::optional<ProcPipeRec> editFeedPipe(const Installation& installation, PipeSeries series,
                                        const ProcPipeRec& pipe, PipeworkOf vessel);
std::optional<ProcPipeRec> editDischargePipe(const Installation& installation, PipeSeries series,
                                             const ProcPipeRec& pipe, PipeworkOf vessel);

} // namespace korvex::vessels
