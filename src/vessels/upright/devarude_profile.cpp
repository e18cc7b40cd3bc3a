#include "shared/documents/title_block.h"
#include "vessels/inputs/devarude_commands.h"
#include "vessels/inputs/main_record.h"
#include "vessels/upright/component_record.h"
#include "vessels/upright/profile.h"

namespace korvex::vessels {
namespace {

using namespace agitated;

constexpr int mainData = mainRecord.record;
constexpr FieldAt diameter{mainData, 1}, upperHeadKind{mainData, 5}, sheetSize{11, 7};
constexpr FieldAt supports{mainData, 11}, stirrer{mainData, 12}, jacket{mainData, 13};
constexpr FieldAt vesselFlange{mainData, 14}, weldDetails{mainData, 15}, connectionParts{mainData, 16};
constexpr FieldAt baffles{15, 23}, dischargePipe{31, 2}, feedPipe{31, 3}, steamInlets{34, 2}, gasOutlet{34, 3};

Condition holds(FieldAt at, float value) {
    return [=](const RecordFile& records) { return records.single(at) == value; };
}

/// Holds while a whole-number field is this once it is rounded.
Condition roundsTo(FieldAt at, int value) {
    return [=](const RecordFile& records) { return records.rounded(at) == value; };
}

Condition both(const Condition& first, const Condition& second) {
    return [=](const RecordFile& records) { return first(records) && second(records); };
}

bool hasFlatCover(const RecordFile& records) {
    return records.rounded(upperHeadKind) == 2;
}

bool hasDomedHead(const RecordFile& records) {
    return !hasFlatCover(records);
}

std::vector<InputRow> mainInputs() {
    return {{"JTuQian", "图签", "图签数据", "TuQian", "图签", enterTitleBlock},
            {"JTechData", "要求", "技术要求数据", "TechData", "技术要求", enterRequirements},
            {"JMainData", "主体", "主体数据", "MmainData_Input", "主体数据", enterMainData},
            {"JSupportData", "支座", "支座数据", "Support_Input", "支座", enterSupports, isTicked(supports)},
            {"JDevarudeData", "搅拌", "搅拌装置数据", "Devarude_Input", "搅拌装置", enterDevarude,
             isTicked(stirrer)},
            {"JacketData", "夹套", "夹套数据", "Jacket_Input", "夹套", enterJacket, isTicked(jacket)},
            {"JFlatCoverData", "平盖", "平盖数据", "FlatCover_Input", "平盖", enterFlatCover, hasFlatCover},
            {"JBaffleData", "挡板", "搅拌挡板数据", "Baffle_Input", "搅拌挡板", enterBaffles, holds(baffles, 1),
             "JDevarudeData"},
            {"JVslFlangeData", "法兰", "设备法兰数据", "VslFla_Input", "设备法兰", enterVesselFlange,
             isTicked(vesselFlange)},
            {"JWeldDetailData", "节点图", "焊接节点图数据", "WeldDetail_Input", "焊接节点图", enterWeldDetails,
             isTicked(weldDetails)},
            {"JFlaFittingData", "连接件", "管法兰连接件数据", "Fitting_Input", "管法兰连接件",
             enterConnectionParts, isTicked(connectionParts)}};
}

std::vector<InputRow> componentInputs() {
    return {{"JNozzleData", "接管", "接管数据", "Nozzle_Input", "接管", enterNozzles},
            {"JManholeData", "人孔", "人孔数据", "ManHole_Input", "人孔", enterManhole, hasDomedHead},
            {"JHandHoleData", "手孔", "手孔数据", "HandHole_Input", "手孔", enterHandholes, hasDomedHead},
            {"JInletData", "进料管", "进料管数据", "InletNozl_Input", "进料管", enterFeedPipe, hasDomedHead},
            {"JDisNozzleData", "压料管", "压料管数据", "PreDisNozl_Input", "压料管", enterDischargePipe,
             hasDomedHead},
            {"JSightData", "视镜", "视镜数据", "SightHole_Input", "视镜", enterSightGlasses, hasDomedHead},
            {"JSteamInletData", "蒸气进口", "蒸气进口数据", "SteamInlet_Input", "夹套蒸气进口",
             enterSteamInlets, isTicked(jacket)},
            {"JGasOutletData", "排气口", "排气口数据", "GasOutlet_Input", "夹套排气口", enterGasOutlet,
             isTicked(jacket)},
            {"JEmptyData", "空件号", "空件号数据", "", "", enterBlankNumbers},
            {"JComSightData", "组合视镜", "组合视镜数据", "", "", enterCombinedSightGlasses, hasDomedHead}};
}

std::vector<Texts> toolbar() {
    return {{"JMainData"},
            {},
            {"JTuQian", "JTechData"},
            {},
            {"JDevarudeData", "JacketData"},
            {"JFlatCoverData", "JBaffleData"},
            {"JSupportData", "JVslFlangeData"},
            {"JWeldDetailData", "JFlaFittingData"},
            {},
            {"JNozzleData", "JEmptyData"},
            {"JManholeData", "JInletData"},
            {"JHandHoleData", "JDisNozzleData"},
            {"JSightData", "JComSightData"},
            {},
            {"JSteamInletData", "JGasOutletData"}};
}

std::vector<DrawingRow> drawings() {
    const Condition DevarudeDone = roundsTo(stirrer, 1);
    const std::vector<DrawingRow> stirrerDrawings{
        {.name = "Devarude_Exe",
         .caption = "搅拌装置部件图",
         .programs = {"Stirrer1", "Stirrer2", "Stirrer3", "Stirrer4", "Stirrer5"},
         .present = DevarudeDone,
         .enabledAtStart = true,
         .standsAlone = true},
        {.name = "Cgzj_Exe",
         .caption = "槽钢支架",
         .programs = {"ChannelSupport"},
         .present = both(DevarudeDone, hasFlatCover),
         .unlocks = {"TuYuan_exe"}},
        {"TuYuan_exe", "凸缘", {"FlangeBoss"}}};

    return {{.name = "Devarude",
             .caption = "搅拌装置",
             .present = DevarudeDone,
             .enabledAtStart = true,
             .rows = stirrerDrawings},
            {"SteamInlet_Exe", "夹套蒸汽进口", {"SteamInlet"}, both(roundsTo(jacket, 1), isSet(steamInlets))},
            {"GasOutlet_Exe", "夹套气体出口", {"GasOutlet"}, both(roundsTo(jacket, 1), isSet(gasOutlet))},
            // Under a flat cover, the feed pipe's field counts nozzles.
            {"InletNozl_Exe", "进料管", {"FeedPipe"}, both(hasDomedHead, isSet(feedPipe))},
            {"PreDisNozl_Exe", "压料管", {"DischargePipe"}, both(hasDomedHead, isSet(dischargePipe))}};
}

PubDataRecord componentRecord(const Vessel& vessel, float scale) {
    const ProjRec main = vessel.records.read(mainData);
    const int sheet = documents::sheetPosition({}, vessel.records.rounded(sheetSize));

    PubDataRecord record = shellRecord(main, scale);
    record.PubHead1Thickness = toInt16(main.single(6));
    record.PubHead1Code = toInt16(numberValue(main.text(5)));
    record.PubHead2Thickness = toInt16(main.single(9));
    record.PubHead2Code = lowerHeadClass(main.rounded(8));
    record.PubFlangeSize =
        optionalResult(vessel.installation.WorkDir / "sbfl.in", main.single(1) + main.single(3));
    record.PubTitleCode = toInt16(sheet > 0 ? sheet : 1);
    record.PubBoltStd = record.PubNutStd = record.PubBoltMat = record.PubNutMat = " "; // blanks, not zero bytes
    record.PubGasketStd = record.PubGasketMat = " ";
    return record;
}

} // namespace

Profile devarudeProfile() {
    return {.program = "Devarude",
            .window = "DevarudeVsl_Form",
            .title = "带搅拌容器",
            .subject = "搅拌设备",
            .extension = ".08",
            .workingCopy = "sb8.08",
            .helpFile = "夹套容器.HLP",
            .helpItem = "HELP1",
            .aboutItem = "AboutKorvex",
            .ellipsis = "...",
            .busyText = "正在进行数据处理，请稍等 ...",
            .recentFileCountsAsSaved = true,
            .onOpened = writeStirrerInput,
            .mainInputs = mainInputs(),
            .componentInputs = componentInputs(),
            .toolbar = toolbar(),
            .assembly = {.diameter = diameter,
                         .sheetSize = sheetSize,
                         .writeBoltList = writeFastenerList,
                         .staleFiles = {"sbfl.sj", "hh.dat", "sbfl.in"},
                         .componentRecord = componentRecord},
            .drawings = drawings()};
}

} // namespace korvex::vessels
