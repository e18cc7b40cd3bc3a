#pragma once

#include "towers/commands.h"

namespace korvex::towers {

void enterTitleBlock(Tower& tower);
void enterRequirements(Tower& tower);
void enterWeldDetails(Tower& tower);
void enterBlankParts(Tower& tower);

} // namespace korvex::towers
