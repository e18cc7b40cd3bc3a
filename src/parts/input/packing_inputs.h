#pragma once

#include "parts/input/equipment.h"
#include "parts/input/items.h"
#include "shared/internals/demister.h"
#include "shared/internals/distributor_plates.h"
#include "shared/internals/hold_down_plates.h"
#include "shared/internals/support_grids.h"

namespace korvex::parts {

Inputs supportGridInputs(const Equipment& equipment, const internals::SupportGridRec& grid);
Inputs holdDownInputs(const Equipment& equipment, const internals::HoldDownRec& plate);
Inputs distributorPlateInputs(const Equipment& equipment, const internals::DistPlateRec& plate);
Inputs demisterInputs(const Equipment& equipment, const internals::DemisterRec& demister);

} // namespace korvex::parts
