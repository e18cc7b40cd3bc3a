#pragma once

#include "vessels/horizontal/project.h"

namespace korvex::dovi {

// Each moves its records into a dialog and back, and tells whether they now count as entered.

bool enterTitleBlock(Project& project);
bool enterRequirements(Project& project);
bool enterShellAndHeads(Project& project);
bool enterSaddles(Project& project);
bool enterConnectionParts(Project& project);
bool enterEquipmentFlanges(Project& project);
/// These count as entered after Cancel too.
bool enterWeldDetails(Project& project);

} // namespace korvex::dovi
