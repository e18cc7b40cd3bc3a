#pragma once

#include "exchangers/floating_head/record/body.h"
#include "platform/path.h"

#include <algorithm>
#include <span>

namespace korvex::floating_head {

struct MainParaBlock {
    Tag tag;
    std::int16_t diameter{};
    /// 2, 6, or 41 and 42 for the two arrangements of four passes. Older projects have 4 for 42.
    std::int16_t tubePasses{};
    /// 1 or 2.
    std::int16_t grade{};
    std::int16_t tubeDiam{}, tubeLen{}, blankCount{};
};

struct TitleBlockData {
    FixedText<4> sheetCount;
    FixedText<40> equipName;
    FixedText<20> equipSpec;
    FixedText<40> note;
    FixedText<20> projectNo, drawingNo;
    /// 0 none, 1 A0, 2 A1, 6 to 9 A1 lengthened by one to four quarters.
    std::int16_t sizeCode{};
    /// The n of 1:n; 0 if none is given.
    float scale{};
};

/// The design data of the shell side or of the tube side.
struct SideData {
    float designPress{}, workPress{};
    std::int16_t designTemp{};
    FixedText<10> inletTemp, outletTemp;
    float hydroPress{}, gasPress{};
    FixedText<30> medium;
    FixedText<10> mediumProps;
    float corrosion{}, jointEffA{}, jointEffB{};
    std::int16_t passes{};
    FixedText<20> ndtClassA, ndtClassB, ndtStdA, ndtStdB;
};

struct TechDataBlock {
    FixedText<4> techSpare;
    SideData shell, tube;
    float area{};
    FixedText<30> model;
    FixedText<20> mainMaterial;
    FixedText<8> vesselCategory;
    float weightEmpty{}, weightStainless{}, weightWater{}, weightOperating{};
    FixedText<40> regulation;
    FixedText<20> designStd;
    FixedText<30> insulMat;
    std::int16_t insulThick{};
    FixedText<30> paint;
    FixedText<20> paintStd;
    float headMinThick{};
    FixedText<44> codes, materialReq;
    FixedText<20> materialNdt, weldProc;
    FixedText<30> testPlate, heatTreatment, surfaceTreatment;
    FixedText<20> orientation, packing;

    /// The table of weld rods, which has the same materials for its rows and its columns.
    std::int16_t rodRows{};
    std::array<FixedText<20>, 6> rodMaterials;
    /// By column, then by row.
    std::array<std::array<FixedText<10>, 6>, 6> rods;
};

struct WeldJointEntry {
    FixedText<4> code;
    float thickD{}, thickT{}, thickE{};
    FixedText<40> name;
};

using WeldJointEntries = std::array<WeldJointEntry, 6>;

struct WeldJointBlock {
    Tag tag;
    std::int16_t channelCount{}, shellCount{}, outCapCount{};
    WeldJointEntries channel, shell, outCap;
};

struct NonStdFlange {
    std::int16_t outerDiam{}, boltCircle{}, d2{}, d3{}, d4{}, dn{}, thick{}, height{}, hubHeight{};
    std::int16_t grooveWidth{}, tongueWidth{}, studSize{}, studCount{}, thick1{}, thick2{}, holeDiam{};
};

/// A whole project. It holds every byte of its file, so what nobody sets survives a save.
struct FtHrqRecord {
    FixedText<40> versionText;
    MainParaBlock mainPara;
    BodyBlock body;
    TitleBlockData titleBlock;
    TechDataBlock techData;
    WeldJointBlock weldJoints;
    FixedText<100> patFileName;
    /// The gasket type code of the pipe flanges.
    FixedText<10> pipeGasketCode;
    std::uint8_t imperialPipes{};
    /// In use while the flange's `standard` is a non-standard one.
    NonStdFlange shellFlangeOCSpecial, outCapFlangeSpecial;
    /// 0 plugs, 1 the flanged nozzles of `outCapNozzles`.
    std::uint8_t outCapNozzlesFlanged{};
    std::array<NozzleEntry, 3> outCapNozzles;
    /// Tie rods 26 to 35.
    std::array<PointXY, 11> tieRodPosExtra;
    FixedText<526> tailSpare;
};

/// Fails for a file that is too short to be a project.
FtHrqRecord readProject(const Path& file);
/// Whole or not at all. What the file holds beyond the record stays.
void writeProject(const Path& file, const FtHrqRecord& data);

/// The heads' standard in a new project. The head dialogs replace it with its successor.
inline constexpr std::string_view newProjectHeadStandard = "JB4737-95";

FtHrqRecord InitNewProject(std::string_view versionText);

/// The entries that a stored count puts in use, as far as the array has them.
template <class Entry, std::size_t Room>
std::span<const Entry> inUse(const std::array<Entry, Room>& entries, int count) {
    return std::span{entries}.first(std::clamp<int>(count, 0, Room));
}

/// The two nozzles of the channel and those of the shell, in the order of the nozzle table.
std::span<const NozzleEntry> bodyNozzles(const FtHrqRecord& data);
/// None while the shell cover has plugs.
std::span<const NozzleEntry> shellCoverNozzles(const FtHrqRecord& data);
/// The shell nozzle that the impingement plate names; null if there is none.
const NozzleEntry* impingedNozzle(const FtHrqRecord& data);

/// The four-pass arrangement whose channel has plugs and eccentric nozzles.
bool hasEccentricNozzles(const MainParaBlock& mainPara);
/// The arrangements whose partition grooves lie off the centre, at `groovePos`.
bool hasOffCentreGrooves(const MainParaBlock& mainPara);

constexpr int mostTieRods = 35;
std::vector<PointXY> tieRodPositions(const FtHrqRecord& data);
/// Sets the count too. Rods beyond `mostTieRods` are left out.
void setTieRodPositions(FtHrqRecord& data, std::span<const PointXY> positions);

Path layoutFile(const FtHrqRecord& data);
/// Names the tube-layout file after the project. Fails if the record cannot hold that name.
void nameLayoutFile(FtHrqRecord& data, const Path& project);

} // namespace korvex::floating_head
