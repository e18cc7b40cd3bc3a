#pragma once

#include "shared/suite/installation.h"

#include <cstdint>
#include <optional>

namespace korvex::vessels {

/// The spiral coil whose two nozzles pass through the top head, in mm and degrees. The editor cuts the
/// numbers and the purposes to 10 characters, the other texts to 20.
struct CoilRec {
    /// With a blank first number the vessel has no coil.
    std::string CoilNo1, CoilNo2;
    std::int16_t CoilAzimuth = 0, CoilRadius = 0;
    float CoilTubeOD = 0, CoilTubeThick = 0;
    std::int16_t CoilExtension = 0, CoilHeight = 0, CoilDiameter = 0, CoilTurns = 0, CoilPitch = 0;
    std::string CoilFlangeStd;
    std::int16_t CoilDN = 0;
    float CoilPN = 0;
    /// 1 to 5; 0 for none.
    std::int16_t CoilFacing = 0;
    float CoilPadOD = 0, CoilPadThick = 0;
    std::string CoilPadMat, CoilTubeMat, CoilFlangeMat, CoilUse1, CoilUse2;
    /// 1 to 6 for the grooves A to F, 7 for the designer's own; 0 for none.
    std::int16_t CoilGroove = 0;

    bool operator==(const CoilRec&) const = default;
};

/// A numbered coil that lacks data is refused, and the editor stays open. A coil without a number is handed
/// back as it is: the vessel then has none.
std::optional<CoilRec> editCoil(const Installation& installation, const CoilRec& coil);

} // namespace korvex::vessels
