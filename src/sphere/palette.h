#pragma once

#include "forms/control.h"

namespace korvex::sphere {

constexpr Colour darkBlue{0, 0, 128}, lightGrey{192, 192, 192};

} // namespace korvex::sphere
