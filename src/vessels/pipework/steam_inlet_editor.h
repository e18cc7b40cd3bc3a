#pragma once

#include "shared/suite/installation.h"

#include <cstdint>
#include <optional>

namespace korvex::vessels {

/// A steam inlet of the jacket, in mm and degrees.
struct SteamInletRec {
    std::string PipeNo;
    /// 1 to 4 for the figures a to d; 0 for none.
    std::int16_t PipeType = 0;
    float Azimuth = 0, InstallHeight = 0, PipeOD = 0, PipeThick = 0, Projection = 0;
    std::string FlangeStd;
    std::int16_t FlangeDN = 0;
    float FlangePN = 0;
    /// 1 to 7; 0 for none.
    std::int16_t FaceCode = 0;
    std::int16_t PadOD = 0;
    float PadThick = 0;
    std::string PadMat, PipeMat, FlangeMat, Purpose;
    /// 1 left of the shell, 2 right of it.
    std::int16_t Position = 0;
    /// 1 to 6 for the grooves A to F, 7 for the designer's own; 0 for none.
    std::int16_t GrooveForm = 0;

    bool operator==(const SteamInletRec&) const = default;
};

constexpr int mostSteamInlets = 2;

/// Hands back the inlets to keep.
std::optional<std::vector<SteamInletRec>> editSteamInlets(const Installation& installation,
                                                          const std::vector<SteamInletRec>& inlets);

} // namespace korvex::vessels
