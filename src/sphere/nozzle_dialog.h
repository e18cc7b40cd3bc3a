#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

/// The nozzles of the two pole plates.
DialogPtr makeNozzleDialog(const Host& host);

} // namespace korvex::sphere
