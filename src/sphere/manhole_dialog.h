#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

/// The upper and the lower manhole, which differ only in their numbers.
DialogPtr makeManholeDialog(const Host& host);

} // namespace korvex::sphere
