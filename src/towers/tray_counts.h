#pragma once

#include "formats/records.h"

/// `LbjN` of the tray towers: where they count their internals and distributors.
namespace korvex::towers::trayCount {

constexpr FieldAt onePieceTrays{9, 1}, singlePassTrays{9, 2}, centreDowncomerTrays{9, 3},
    sideDowncomerTrays{9, 4};
constexpr FieldAt sealPans{9, 5}, vortexBreakers{9, 6}, demisters{9, 10}, gasBaffles{9, 12};
constexpr FieldAt notchedSprayers{251, 1}, bentSprayers{251, 2}, straightDistributors{251, 3};

/// The types count from 1 to 6.
constexpr FieldAt teeDistributors(int type) {
    return {251, 3 + type};
}

} // namespace korvex::towers::trayCount
