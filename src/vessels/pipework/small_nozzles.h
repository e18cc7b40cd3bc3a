#pragma once

#include "formats/text.h"

namespace korvex::vessels {

// What the dialogs of the jacket's nozzles and of the coil share. They do without the flange catalogue.

inline const Texts smallFlangeStandards{"HG20593", "HG20594", "HG20595"};
inline const std::vector<float> smallFlangePressures{0.25F, 0.6F, 1, 1.6F, 2.5F, 4, 6.3F, 10, 16, 25};
inline const std::string azimuthHint = "北为0度，顺时针方向为正";

/// None for any other standard.
std::vector<float> pressuresOf(std::string_view standard);

struct SmallNozzle {
    int dn = 0, pipeDiameter = 0;
    /// 0 for a nozzle that needs no pad.
    int padDiameter = 0;
};

Texts smallNozzleDns();
/// By its position among the DNs.
SmallNozzle smallNozzle(int position);

void tellIncomplete();

} // namespace korvex::vessels
