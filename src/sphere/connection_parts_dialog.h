#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

/// The bolts, nuts and gaskets of the pipe flanges. Its OK also writes the generators' fastener list.
DialogPtr makeConnectionPartsDialog(const Host& host);

} // namespace korvex::sphere
