#pragma once

#include "parts/drawing/drawing_run.h"

namespace korvex::parts {

/// Makes the drawings of the run's component type. Some types have none.
void followPlan(const DrawingRun& run);

} // namespace korvex::parts
