#include "exchangers/floating_head/record/tube_sizes.h"

#include "formats/text.h"

namespace korvex::floating_head {

std::int16_t tubePitch(int tubeDiameter) {
    constexpr std::int16_t tubes[] = {10, 12, 14, 16, 19, 20, 22, 25, 30, 32, 35, 38, 45, 50, 55, 57};
    constexpr std::int16_t pitch[] = {14, 16, 19, 22, 25, 26, 28, 32, 38, 40, 44, 48, 57, 64, 70, 72};
    return entryAt(pitch, indexOf(tubes, tubeDiameter));
}

std::int16_t tieRodDiameter(int tubeDiameter) {
    if (tubeDiameter <= 14) return 10;
    if (tubeDiameter >= 25) return 16;
    return tubePitch(tubeDiameter) != 0 ? 12 : 0;
}

} // namespace korvex::floating_head
