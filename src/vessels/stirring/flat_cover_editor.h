#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvex::vessels {

/// A flat upper cover with its frame of beams, in mm and degrees.
struct FlatCoverVars {
    /// 1 to 4; 0 while none is chosen.
    std::int16_t CoverFrameType = 0;
    std::string CoverChannelSize;
    float CoverBeamAngle = 0, CoverF1 = 0, CoverF2 = 0, CoverF3 = 0, CoverF4 = 0;
    /// 1 with a manhole.
    std::int16_t CoverManhole = 0;
    float CoverManholeW = 0, CoverManholeL = 0, CoverManholeAngle = 0;

    bool operator==(const FlatCoverVars&) const = default;
};

/// The message for the first fault.
std::optional<std::string> checkFlatCover(const FlatCoverVars& cover);

std::optional<FlatCoverVars> editFlatCover(const FlatCoverVars& cover);

} // namespace korvex::vessels
