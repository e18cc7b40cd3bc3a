#pragma once

#include "parts/input/equipment.h"
#include "parts/input/items.h"
#include "shared/documents/weld_details.h"
#include "shared/skirt/skirt_editor.h"

namespace korvex::parts {

Inputs weldDetailInputs(const Equipment& equipment, const documents::DugEntry& detail);
Inputs skirtInputs(const Equipment& equipment, const skirt::Skirt& skirt);

} // namespace korvex::parts
