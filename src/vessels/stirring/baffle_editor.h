#pragma once

#include "shared/suite/installation.h"
#include "vessels/stirring/devarude.h"

#include <optional>

namespace korvex::vessels {

/// The baffles along the shell and the ribs that hold each, in mm and degrees.
struct BaffleVars {
    std::int16_t BaffleCount = 0;
    float BaffleLength = 0, BaffleWidth = 0, BaffleThick = 0, BaffleHeight = 0, BaffleAngle = 0, BaffleGap = 0;
    std::int16_t RibCount = 0;
    float RibWidth = 0, RibThick = 0, RibHeight = 0, RibPitch = 0;
    /// Where the main view draws them: -1 left, 1 right, 0 on both sides.
    std::int16_t BaffleView = 0;
    std::string BaffleMat;

    bool operator==(const BaffleVars&) const = default;
};

/// The message for the first fault.
std::optional<std::string> checkBaffles(const BaffleVars& baffles, const StirredVessel& vessel);

std::optional<BaffleVars> editBaffles(const Installation& installation, const BaffleVars& baffles,
                                      const StirredVessel& vessel);

} // namespace korvex::vessels
