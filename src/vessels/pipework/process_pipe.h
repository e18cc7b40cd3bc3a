#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvex::vessels {

/// What the feed, the press-discharge and the outlet pipe have in common. Sizes are in mm.
struct FlangedPipe {
    std::string FlangeStd;
    float PN = 0;
    std::int16_t DN = 0;
    /// 1 to 8, as sealingFace tells; 0 for none.
    std::int16_t FaceCode = 0;
    std::string FlangeMat;
    float PipeOD = 0, PipeThick = 0;
    std::string PipeMat;
    /// 0 no pad; above 0 the outside diameter of a non-standard pad; -n a standard pad of the n-th groove.
    float PadCode = 0;
    float PadThick = 0;
    std::string PadMat;

    bool operator==(const FlangedPipe&) const = default;
};

constexpr std::int16_t sleevedStructure = 3;

/// The feed pipe or the press-discharge pipe. Its field map starts as `FieldMap<ProcPipeRec>{}.with(...)`.
struct ProcPipeRec : FlangedPipe {
    /// 1 to 3; 0 while none is chosen.
    std::int16_t Structure = 0;
    /// With a blank number the vessel has no such pipe.
    std::string Number, Purpose;
    /// Only the feed pipe has the inner extension b.
    float Angle = 0, SizeC = 0, LengthA = 0, LengthB = 0, RadiusR = 0;
    float SleeveOD = 0, SleeveThick = 0;
    std::int16_t SleeveDN = 0;
    /// Carried through unchanged.
    std::string Spare;
    /// Drawn 1 left or 2 right of the axis; 0 while none is chosen.
    std::int16_t Side = 0;

    bool operator==(const ProcPipeRec&) const = default;
};

/// The pipe that leaves the lower head. Its field map starts as `FieldMap<OutletRec>{}.with(...)`.
struct OutletRec : FlangedPipe {
    /// With a blank number the vessel has no outlet pipe.
    std::string Number, Usage;
    float Azimuth = 0, Height = 0, Radius = 0;
    /// Drawn 1 left or 2 right of the axis; 0 while none is chosen.
    std::int16_t Side = 0;
    float Length = 0;
    /// Carried through unchanged.
    std::int16_t Extra = 0;

    bool operator==(const OutletRec&) const = default;
};

/// The name of a facing code, or nothing; the code of a name, or 0.
std::string sealingFace(int code);
std::int16_t sealingFace(std::string_view name);

// The report of all that a pipe lacks, a line for each; nothing for a complete one.
std::optional<std::string> CheckPipeData(const ProcPipeRec& feedPipe);
std::optional<std::string> checkDischargePipe(const ProcPipeRec& pipe);
std::optional<std::string> CheckOutletData(const OutletRec& pipe);

} // namespace korvex::vessels
