#pragma once

#include "shared/openings/opening_codes.h"

namespace korvex::sight_glasses {

inline const openings::Codes materialCodes{{{"碳素钢", 1}, {"不锈钢", 2}}};

inline const openings::PadTable standardPads{
    {{"50", "0"}, {"80", "180"}, {"100", "200"}, {"125", "250"}, {"150", "300"}}};

/// A plain sight glass.
struct MirrorEntry {
    /// The mark on the drawing.
    std::string Number;
    std::string Standard;
    /// In kgf/cm²; 0 is atmospheric.
    float PN = 0;
    std::int16_t DN = 0;
    /// 1 carbon steel, 2 stainless steel.
    std::int16_t GlassMatCode = 0;
    float Position = 0, Angle = 0, Azimuth = 0;
    /// The pad's groove form, 1 to 7, or 0 for none.
    std::int16_t BevelCode = 0;
    /// 0 is no pad. With a groove form it is minus BevelCode, and the pad is the standard one.
    float PadOD = 0;
    float PadThick = 0;
    std::string PadMaterial;
    /// 0 left head, 1 head, 4 shell. The right head goes into the editor as 2 and comes back as 1.
    std::int16_t LocationCode = 0;
    /// 1 to 3 on the shell, 4 and 5 on a head, 6 a detail drawing.
    std::int16_t ViewCode = 0;

    bool operator==(const MirrorEntry&) const = default;
};

using SightGlasses = std::vector<MirrorEntry>;

/// A sight glass on a short flanged nozzle. Its pad, view and material are coded as a MirrorEntry's.
struct ZMirrorRec {
    std::string Number;
    /// The flange's standard, pressure and diameter.
    std::string Standard;
    float PN = 0;
    std::int16_t DN = 0;
    /// The flange's facing, 6 or 3, which follows from its standard.
    std::int16_t GroupCode = 0;
    std::string FlangeMat;
    std::int16_t PipeOD = 0, PipeThick = 0, PipeLength = 0;
    std::string PipeMat;
    float Radius = 0, Angle = 0, Azimuth = 0;
    /// 0 left head, 1 head, 2 right head, 4 shell.
    std::int16_t Location = 0;
    std::int16_t View = 0, SeatMat = 0;
    std::int16_t Groove = 0, PadOD = 0;
    float PadThick = 0;
    std::string PadMat;

    bool operator==(const ZMirrorRec&) const = default;
};

using CombinedSightGlasses = std::vector<ZMirrorRec>;

} // namespace korvex::sight_glasses
