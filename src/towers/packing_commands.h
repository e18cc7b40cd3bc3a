#pragma once

#include "towers/commands.h"

namespace korvex::towers {

Command distributorPlatesCommand();
Command holdDownPlatesCommand();
Command supportGridsCommand();
Command gasInjectionPlatesCommand();
Command conesCommand();

} // namespace korvex::towers
