#pragma once

#include <cstdint>

namespace korvex::floating_head {

// The standard sizes that go with a tube's outside diameter; 0 where the standard has none.

std::int16_t tubePitch(int tubeDiameter);
std::int16_t tieRodDiameter(int tubeDiameter);

} // namespace korvex::floating_head
