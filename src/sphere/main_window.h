#pragma once

#include "shared/suite/installation.h"

namespace korvex::sphere {

/// The spherical tank program. Returns when its main window has closed.
void runSphere(Installation installation);

} // namespace korvex::sphere
