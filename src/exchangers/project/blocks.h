#pragma once

#include "exchangers/project/main_data.h"

namespace korvex::exchangers {

// What a project holds besides the exchanger's own parts.

using Text44 = FixedText<44>;

struct TitleBlock {
    /// Positions in TitleTexts. The last two repeat the numbers below, each behind a blank.
    enum Entry {
        EquipmentName = 1,
        EquipmentSpec,
        ExtraNote,
        ProjectNumber,
        DrawingNumber,
        SheetCountText,
        SheetSizeText,
        ScaleText
    };

    std::array<Text44, 26> TitleTexts;
    std::int16_t SheetSizeCode = 0; ///< 1 A0, 2 A1, 6 to 9 an A1 lengthened by one to four quarters
    float ScaleDenominator = 0;     ///< 0 leaves the scale to the generator

    bool operator==(const TitleBlock&) const = default;
};

/// The design data and technical requirements. Entry 0 of every array is stored but never used.
struct TechReqBlock {
    static constexpr int weldRodRoom = 5;
    /// The entry of ExtraDesignTexts that is set from TubeJointType for the generators.
    static constexpr int tubeJointEntry = 9;

    std::array<Text44, 20> ShellDesignTexts;
    std::array<Text44, 15> ExtraDesignTexts;
    std::array<Text44, 19> RequirementTexts;
    std::array<Text44, 6> WeldRodMaterials;
    std::array<std::array<Text44, 6>, 6> WeldRodTable; ///< by column, then by row
    std::array<Text44, 11> TubeDesignTexts;
    float WeldRodCount = 0;
    FixedText<10> TechReqFileName;

    bool operator==(const TechReqBlock&) const = default;
};

/// The supports of a horizontal exchanger.
struct SaddleBlock {
    /// Copies of the main parameters.
    std::int16_t SupportNominalDiameter = 0;
    float SupportShellLength = 0;
    Text20 SupportShellMaterial; ///< the pad material that the generators get
    Text20 SaddlePadMaterial;    ///< a copy of the shell material that they do not get
    std::int16_t SaddleType = 0; ///< 1 A, 2 to 6 BI to BV
    Text20 SaddleMaterial;
    float SaddleHeight = 0, LeftSaddlePosition = 0, SaddleSpacing = 0;
    std::int16_t SaddleFixing = 0;      ///< the fixed one: 1 left, 2 right, 3 neither, -1 not chosen
    std::int16_t SaddleSectionView = 0; ///< drawn without section: 1 left, 2 right, 0 both
    float SaddlePadWidth = 0, SaddlePadThickness = 0;

    bool operator==(const SaddleBlock&) const = default;
};

/// The supports of a vertical exchanger.
struct LugBlock {
    std::int16_t SupportCount = 0;
    std::int16_t SupportKind = 0; ///< 1 lug, 2 bearing support, 3 leg, 0 not chosen
    float SupportOrientation = 0, SupportHeight = 0;
    std::int16_t SupportViewSide = 0;                 ///< drawn on: -1 the left, 1 the right, 0 both
    std::int16_t SupportModel = 0, SupportNumber = 0; ///< list positions, from 1
    float SupportPadThickness = 0;
    Text20 SupportPadMaterial;

    bool operator==(const LugBlock&) const = default;
};

/// What carries a nozzle.
enum class NozzlePart : std::int16_t {
    Shell = 1,
    FeedStub,
    FeedCover,
    NonFeedStub,
    NonFeedCover,
    UEndHead = NonFeedStub
};

struct NozzleRecord {
    Text20 FlangeStandard;
    float NominalPressure = 0;
    std::int16_t NozzleNominalDiameter = 0;
    std::int16_t FacingCode = 0;    ///< see GetFaceIndex
    std::int16_t FlangePairing = 0; ///< 1 single, 2 a pair, 3 with a blind flange
    Text20 FlangeMaterial, NozzleMark;
    float PipeOuterDiameter = 0, PipeWallThickness = 0;
    std::int16_t InstallPosition = 0, InstallAzimuth = 0, ProjectionLength = 0;
    NozzlePart PositionCode{};
    Text20 PipeMaterial, NozzlePurpose;
    std::int16_t PadOuterDiameter = 0; ///< 0 no pad, -1 to -6 a standard pad with bevel A to F
    std::int16_t PadThickness = 0;
    Text20 PadMaterial;

    /// The gaps between the fields, which go back to the file as they came.
    struct Reserved {
        FixedText<40> afterDiameter;
        FixedText<2> afterAzimuth;
        FixedText<26> afterProjection;
        FixedText<22> afterPart;
        FixedText<24> tail;

        bool operator==(const Reserved&) const = default;
    } reserved;

    bool operator==(const NozzleRecord&) const = default;
};

struct ChannelFlangeBlock {
    Text20 FlangeStandard;
    float NominalPressure = 0;
    std::int16_t FlangeNominalDiameter = 0; ///< a copy of NominalDiameter
    std::int16_t FacingCode = 0;
    Text20 FlangeMaterial, LiningRingMaterial, StudStandard, StudMaterial, NutStandard, NutMaterial;
    Text20 GasketStandard, GasketMaterial;
    float GasketThickness = 0;
    std::int16_t MountingAngleCode = 0; ///< 1 horizontal, 2 vertical, 0 none
    std::int16_t FlangeCount = 0;

    bool operator==(const ChannelFlangeBlock&) const = default;
};

/// A part that the drawing only numbers.
struct BlankPartEntry {
    FixedText<30> Name;
    float X = 0, Y = 0, NotchWidth = 0, Weight = 0;
    std::int16_t Quantity = 0;
    std::string Material; ///< of any length, but see fitsProjectFile
    Text20 DrawingNumber, Remark;

    bool isNamed() const { return !isBlank(Name.text()); }
    bool operator==(const BlankPartEntry&) const = default;
};

struct BlankNumberBlock {
    /// The places that the editor shows and the generators get; the last entry is never used.
    static constexpr int placeCount = 10;

    std::int16_t BlankPartVesselKind = 0; ///< the editor's picture: 1 vertical, 2 horizontal
    std::int16_t BlankPartMaxCount = 0;
    std::int16_t BlankPartNamedCount = 0;               ///< the same as MainParamData::BlankPartCount
    std::array<BlankPartEntry, placeCount + 1> entries; ///< in use from 0

    bool operator==(const BlankNumberBlock&) const = default;
};

} // namespace korvex::exchangers
