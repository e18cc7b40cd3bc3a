#pragma once

#include "formats/binary.h"

namespace korvex::exchangers {

// The parts of the exchanger itself, as the project file stores them. Lengths are millimetres and flags
// 0 or 1. A member marked "fixed" exists only with fixed tubesheets, one marked "U" only with U-tubes.
// Counts and codes come from files unchecked, so they are bounded where they are used.

using Text20 = FixedText<20>;

/// The texts of `TubeJointType`.
inline const Texts tubeJointNames{"强度胀", "强度焊", "强度胀加密封焊", "强度焊加贴胀"};
/// The texts of `TubeLayoutPattern`, whose codes begin at `firstLayoutPattern`.
inline const Texts layoutPatternNames{"转角三角形", "三角形", "正方形", "转角正方形"};
constexpr int firstLayoutPattern = 2;

struct MainParamData {
    std::int16_t NominalDiameter = 0;
    std::int16_t TubeLength = 0;   ///< U: the length of the shell's cylinder
    std::int16_t TubePassCode = 0; ///< fixed: 1, 2, 41 and 42 (two ways of four), 6, 8; older projects hold 4
    std::int16_t TubeOuterDiameter = 0;
    std::int16_t ExchangerGrade = 0; ///< 1 or 2
    std::int16_t TubeJointType = 0;  ///< a position in tubeJointNames
    std::int16_t SupportFlag = 0;
    std::int16_t FeedChannelSide = 0; ///< 1 left or below, 2 the other end
    std::int16_t ImpingementPlateFlag = 0;
    std::int16_t ExpansionJointFlag = 0; ///< fixed
    std::int16_t ConnectionPartsFlag = 0;
    std::int16_t ShellJointType = 0;         ///< fixed: 6 to 8 with plain tubesheets, 1 to 5 with flanged ones
    std::int16_t SmallNozzleSupportType = 0; ///< 0 none, 1 plate 30X3, 2 plate 40X5
    std::int16_t ShellWeldDetailCount = 0;   ///< set with the shell and with the weld details
    std::int16_t BlankPartCount = 0;         ///< set with the blank parts

    bool operator==(const MainParamData&) const = default;
};

struct ShellData {
    float ShellThickness = 0;
    Text20 ShellMaterial;
    std::int16_t VentDrainType = 0;     ///< fixed: 0 away from the tubesheet, 1 half pipe, 2 drilled, 3 plugged
    Text20 VentPipeMark, DrainPipeMark; ///< fixed
    float HeadThickness = 0;            ///< U
    Text20 HeadMaterial;                ///< U
    /// Set when the generator inputs are written; the second is U.
    std::int16_t ShellNozzleCount = 0, HeadNozzleCount = 0;

    bool operator==(const ShellData&) const = default;
};

/// A cylindrical stub closed by a head or a flat cover.
struct ChannelData {
    std::int16_t HeadStyle = 0;  ///< 1 elliptical head, 2 flat cover; plain tubesheets do not store it
    std::int16_t StubLength = 0; ///< 0 without a stub
    float StubThickness = 0, CoverThickness = 0, PartitionThickness = 0;
    Text20 StubMaterial, CoverMaterial;
    std::int16_t WeldJointCount = 0;
    /// Set when the generator inputs are written.
    std::int16_t StubNozzleCount = 0, CoverNozzleCount = 0;

    bool operator==(const ChannelData&) const = default;
};

struct TubesheetData {
    std::int16_t TubesheetThickness = 0;
    Text20 TubesheetMaterial;
    FixedText<80> PatFileName; ///< see patFile and setPatFile
    std::int16_t PassPartitionGrooveWidth = 0;
    float PartitionDistanceL1 = 0, PartitionDistanceL2 = 0; ///< fixed
    std::int16_t TubeCount = 0;                             ///< 0 for as many as fit; U: the holes
    std::int16_t TubeStraightLength = 0;                    ///< U
    float TubeWallThickness = 0;
    Text20 TubeMaterial;
    std::int16_t TubeLayoutPattern = 0; ///< see layoutPatternNames
    std::int16_t TubesAcrossCentreFlag = 0;
    std::int16_t TubePitch = 0;
    Text20 TubeStandard;
    std::int16_t TubesheetNozzleCount = 0; ///< U: the generators always get 0

    bool operator==(const TubesheetData&) const = default;
};

struct BaffleData {
    std::int16_t BaffleCount = 0, BaffleThickness = 0;
    float BaffleCutDistance = 0; ///< from the centre
    Text20 BaffleMaterial;
    std::int16_t BaffleCutOrientation = 0; ///< 0 left and right, 1 top and bottom
    std::int16_t BaffleSpacingMode = 0;    ///< 0 equal, 1 unequal
    std::int16_t FirstBaffleSide = 0;      ///< 1 top, -1 bottom
    std::int16_t FirstBaffleDistance = 0, BaffleSpacing = 0;
    std::array<float, 51> BaffleSpacings{}; ///< entry 0 lies between the first two baffles

    bool operator==(const BaffleData&) const = default;
};

struct ImpingementPlateData {
    Text20 ImpingementNozzleMark;
    float ImpingementPlateDistance = 0; ///< from the shell's inner wall
    std::int16_t ImpingementPlateThickness = 0;

    bool operator==(const ImpingementPlateData&) const = default;
};

struct TieRodData {
    std::int16_t TieRodCount = 0, TieRodDiameter = 0, BaffleTieRodHoleCount = 0;
    Text20 TieRodMaterial;
    std::int16_t TieRodType = 0; ///< 0 threaded, 1 welded
    Text20 TieRodNutStandard, TieRodNutMaterial, SpacerTubeMaterial;

    bool operator==(const TieRodData&) const = default;
};

/// Fixed tubesheets only.
struct ExpansionJointData {
    std::int16_t ExpansionJointLocation = 0;
    float ExpansionJointThickness = 0;
    std::int16_t ExpansionJointWaveHeight = 0, ExpansionJointStraightLength = 0;
    float ExpansionJointArcRadius = 0;
    std::int16_t ExpansionJointWaveCount = 0;
    Text20 ExpansionJointStandard, ExpansionJointTypeCode;
    std::int16_t LiningSleeveFlag = 0, DrainPortFlag = 0, ShellFlowRightToLeftFlag = 0;
    Text20 ExpansionJointMaterial, DrainPlugMaterial, LiningSleeveMaterial, DrainBossMaterial,
        DrainGasketMaterial;

    bool operator==(const ExpansionJointData&) const = default;
};

/// U-tubes only: the slide ways, the shouldered studs and the locking lugs.
struct SlideWayData {
    float SlideWayWidth = 0, SlideWayThickness = 0;
    Text20 SlideWayMaterial, StudMaterial, LugMaterial;

    bool operator==(const SlideWayData&) const = default;
};

struct WeldDetailRec {
    Text20 DetailCode;
    float ShellThicknessD = 0, ThicknessT = 0, ThicknessE = 0;
    Text20 DetailName;

    bool operator==(const WeldDetailRec&) const = default;
};

constexpr int weldDetailRoom = 3;
/// Entry 0 is stored but never used; see WeldList.
using WeldDetails = std::array<WeldDetailRec, weldDetailRoom + 1>;

} // namespace korvex::exchangers
