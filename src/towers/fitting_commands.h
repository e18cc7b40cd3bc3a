#pragma once

#include "towers/commands.h"

namespace korvex::towers {

// What both kinds of tower have once at most. They differ in where they note that it is there.

Command demisterCommand(FieldAt flag);
Command vortexBreakerCommand(FieldAt flag);
Command gasBaffleCommand(FieldAt flag);

} // namespace korvex::towers
