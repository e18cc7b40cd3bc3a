#pragma once

#include "towers/tower.h"

namespace korvex::towers {

// A data-input command reads its records, shows the editor, and writes back what that hands back. After
// Cancel it writes back what it read, so a blank count becomes "0".

void enterMainParameters(Tower& tower);
void enterDavit(Tower& tower);

} // namespace korvex::towers
