#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

/// The volume, the division and the plates of the shell.
DialogPtr makeShellDialog(const Host& host);

} // namespace korvex::sphere
