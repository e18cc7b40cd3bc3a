#pragma once

#include "towers/commands.h"

namespace korvex::towers {

void enterTrayTowerNozzles(Tower& tower);
void enterPackedTowerNozzles(Tower& tower);
void enterManholes(Tower& tower);
void enterHandholes(Tower& tower);
void enterSightGlasses(Tower& tower);
void enterLevelGauges(Tower& tower);

} // namespace korvex::towers
