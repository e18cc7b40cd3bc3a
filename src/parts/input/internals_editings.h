#pragma once

#include "parts/input/edit_run.h"
#include "shared/internals/sectional_trays.h"

namespace korvex::parts {

// As in editings.h, for the internals of a tower.

Editing multiPipeEditing();
/// `LbjKind` is 1, 2 or 3.
Editing teeEditing(int LbjKind);
Editing supportGridEditing();
Editing holdDownEditing();
Editing distributorPlateEditing();
Editing injectionPlateEditing();
Editing demisterEditing();
Editing sectionalTrayEditing(internals::TrayFlow flow);
Editing onePieceTrayEditing();
Editing sealPanEditing();

} // namespace korvex::parts
