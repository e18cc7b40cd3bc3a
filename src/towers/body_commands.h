#pragma once

#include "towers/commands.h"

namespace korvex::towers {

void enterMainParameters(Tower& tower);
void enterDavit(Tower& tower);

} // namespace korvex::towers
