#pragma once

#include "parts/input/equipment.h"
#include "parts/input/items.h"
#include "shared/distributors/pipe_entry.h"

namespace korvex::parts {

using distributors::PipeEntry;

/// The bent and the notched sprayer.
Inputs openSprayerInputs(const Equipment& equipment, const PipeEntry& pipe);
Inputs straightSprayerInputs(const Equipment& equipment, const PipeEntry& pipe);
Inputs showerHeadInputs(const Equipment& equipment, const PipeEntry& pipe);
Inputs straightDistributorInputs(const Equipment& equipment, const PipeEntry& pipe);
/// The T-type distributors 4 to 6.
Inputs centreTeeInputs(const Equipment& equipment, const PipeEntry& pipe);
Inputs bottomPipeInputs(const Equipment& equipment, const PipeEntry& pipe);

} // namespace korvex::parts
