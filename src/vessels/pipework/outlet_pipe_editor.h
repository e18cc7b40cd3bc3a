#pragma once

#include "shared/pipes/pipe_tables.h"
#include "vessels/pipework/process_pipe.h"

namespace korvex::vessels {

/// Delete hands back the pipe as it came, but with an empty number. Leaving at the question about an
/// incomplete pipe hands back nothing, as Cancel does.
std::optional<OutletRec> editOutletPipe(const Installation& installation, PipeSeries series,
                                        const OutletRec& pipe);

} // namespace korvex::vessels
