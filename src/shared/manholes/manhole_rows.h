#pragma once

#include "shared/manholes/manhole.h"
#include "shared/manholes/manhole_options.h"
#include "shared/openings/opening_rows.h"

namespace korvex::manholes {

/// Pressure and facing are worded as the size table words them, because the designation quotes them.
openings::OpeningRow rowOf(const ManHoleRec& record, const ManholeOptions& options, ManholeSizes& sizes);

/// Where a text of the row has no code, the item stays as `record` has it.
ManHoleRec recordOf(const openings::OpeningRow& row, const ManholeOptions& options, ManHoleRec record);

} // namespace korvex::manholes
