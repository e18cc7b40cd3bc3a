#pragma once

#include "platform/file_lock.h"

#include <array>
#include <cstdint>

namespace korvex::vessels {

/// A layer of impellers, in mm. The distance counts from the layer below, or from the vessel's bottom.
struct LayerEntry {
    std::string standard;
    std::int16_t diameter = 0;
    float distance = 0;

    bool operator==(const LayerEntry&) const = default;
};

constexpr int mostLayers = 6;
constexpr std::int16_t noSeal = 0, packingSeal = 1, mechanicalSeal = 2;

/// The stirring device with its drive. Sizes are in mm.
struct DevarudeVars {
    /// The motor model and the reducer's designation.
    std::string AgiMotor, AgiDrive;
    std::string AgiFrameType;
    std::int16_t AgiFrameDiameter = 0;
    /// The coupling outside the vessel.
    std::string AgiOCoupling;
    std::int16_t AgiSealKind = noSeal;
    /// The type is a mechanical seal's, the pressure (MPa) a packing seal's.
    std::string AgiSealStandard, AgiSealType;
    float AgiPackingPressure = 0;
    /// 1 with a coupling inside the vessel.
    std::int16_t AgiWithIC = 0;
    std::string AgiICName;
    std::int16_t AgiLayerCount = 0, AgiShaftDiameter = 0;
    /// 1 clockwise, 2 counter-clockwise, 0 not given.
    std::int16_t AgiRotation = 0;
    /// The mounting bottom cover; its type is 1 to 8, or 0 for none.
    std::int16_t AgiBPType = 0, AgiBPDiameter = 0;
    std::string AgiBPMat, AgiShaftMat, AgiICMat, AgiOCMat, AgiFlangeMat;
    /// Of the impellers: 1 carbon steel, 2 stainless steel, 0 not given.
    std::int16_t AgiMaterial = 0;
    /// 1 with baffles.
    std::int16_t AgiWithB = 0;
    /// The position in the table of suppliers, from 1.
    std::int16_t AgiSupplier = 0;
    /// The gasket at the seal, the one between bottom cover and flange, and the bottom cover's lining.
    std::string AgiGasketMat, AgiFGasketMat, AgiLiningMat;
    /// Height and opening of the flange on a flat cover.
    std::int16_t AgiHeightF = 0, AgiDFOpen = 0;
    std::array<LayerEntry, mostLayers> AgiLayers{};

    bool operator==(const DevarudeVars&) const = default;
};

/// What the stirring device, the jacket and the baffles need of the vessel's main data.
struct StirredVessel {
    std::int16_t ShellDN = 0;
    float ShellHeight = 0, UpHeadThick = 0;
    /// The codes as stored.
    std::int16_t UpperHeadKind = 0, LowerHeadKind = 0;
    /// From the flat cover's data.
    std::string CoverChannelSize;

    bool hasFlatCover() const { return UpperHeadKind == 2; }
    bool hasDishedBottom() const { return LowerHeadKind >= 3 && LowerHeadKind <= 7; }
};

bool isLinedBottomCover(int type);
/// The depth of both heads, which the generators want added to the shell's height.
float HeadAllowance(const StirredVessel& vessel);

/// The generators' input "jbq2.in" for a project that has just been made or opened.
std::string openedJbq2(const DevarudeVars& device, const StirredVessel& vessel);
/// What the editor's OK writes into "jbq2.in": the same with the upper head's own code.
std::string editedJbq2(const DevarudeVars& device, const StirredVessel& vessel);

// Outside a run, they write nothing while another program's run holds the working directory.

/// Writes and keeps `openedJbq2`.
void WriteJbq2(RunFile& input, const DevarudeVars& device, const StirredVessel& vessel);
/// What the editor's OK writes: `editedJbq2`, and "btdat" if it is missing.
void writeEditedDevarude(const Path& workDir, const DevarudeVars& device, const StirredVessel& vessel);

} // namespace korvex::vessels
