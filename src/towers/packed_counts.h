#pragma once

#include "formats/records.h"

/// `LbjN` of the packed tower: where it counts its internals.
namespace korvex::towers::packedCount {

constexpr FieldAt groundingPlates{7, 9};
constexpr FieldAt showerHeads{9, 1}, multiPipeSprayers{9, 2}, straightSprayers{9, 3}, bentSprayers{9, 4};
constexpr FieldAt notchedSprayers{9, 5}, distributorPlates{9, 6}, holdDownPlates{9, 7}, supportGrids{9, 8};
constexpr FieldAt gasInjectionPlates{9, 9}, demisters{9, 10}, cones{9, 11}, vortexBreakers{9, 12},
    gasBaffles{9, 13};

} // namespace korvex::towers::packedCount
