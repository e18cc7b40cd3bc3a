#pragma once

#include "parts/hand_off/hand_off.h"

namespace korvex::parts {

/// Lets the designer turn from the proposed T-type distributor to another. There is no Cancel.
ComponentType chooseTee(const Installation& installation, ComponentType proposed);

} // namespace korvex::parts
