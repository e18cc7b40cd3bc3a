#include "vessels/inputs/erecta_commands.h"
#include "vessels/inputs/main_record.h"
#include "vessels/upright/component_record.h"
#include "vessels/upright/profile.h"

namespace korvex::vessels {
namespace {

using namespace vertical;

constexpr int mainData = mainRecord.record;
constexpr FieldAt diameter{mainData, 1}, lowerHeadType{mainData, 7}, sheetSize{10, 7};
constexpr FieldAt supports{mainData, 10}, vesselFlange{mainData, 11};
constexpr FieldAt weldDetails{mainData, 12}, connectionParts{mainData, 13};
constexpr FieldAt coil{12, 2}, feedPipe{12, 4}, vortexBreaker{15, 1};
constexpr FieldAt dischargeOnHead{12, 3}, dischargeOnShell{13, 7};

bool hasDishedBottom(const RecordFile& records) {
    return lowerHeadClass(records.rounded(lowerHeadType)) == dishedClass;
}

bool hasDischargePipe(const RecordFile& records) {
    return isSet(dischargeOnHead)(records) || isSet(dischargeOnShell)(records);
}

std::vector<InputRow> mainInputs() {
    return {{"JTuQian", "图签", "图签数据", "TuQian", "图签", enterTitleBlock},
            {"JTechData", "要求", "技术要求数据", "TechData", "技术要求", enterRequirements},
            {"JMainData", "主体", "主体数据", "MmainData_Input", "主体数据", enterMainData},
            {"JSupportData", "支座", "支座数据", "Support_Input", "支座", enterSupports, isTicked(supports)},
            {"JVslFlangeData", "法兰", "设备法兰数据", "VslFla_Input", "设备法兰", enterVesselFlange,
             isTicked(vesselFlange)},
            {"JWeldDetailData", "节点图", "焊接节点图数据", "WeldDetail_Input", "焊接节点图", enterWeldDetails,
             isTicked(weldDetails)},
            {"JFlaFittingData", "连接件", "管法兰连接件数据", "Fitting_Input", "管法兰连接件",
             enterConnectionParts, isTicked(connectionParts)}};
}

std::vector<InputRow> componentInputs() {
    return {
        {"JNozzleData", "接管", "接管数据", "Nozzle_Input", "接管", enterNozzles},
        {"JManholeData", "人孔", "人孔数据", "ManHole_Input", "人孔", enterManholes},
        {"JHandHoleData", "手孔", "手孔数据", "HandHole_Input", "手孔", enterHandholes},
        {"JInletData", "进料管", "进料管数据", "InletNozl_Input", "进料管", enterFeedPipe},
        {"JDisNozzleData", "压料管", "压料管数据", "PreDisNozl_Input", "压料管", enterDischargePipe},
        {"JOutletData", "出料管", "出料管数据", "OutletNozl_Input", "出料管", enterOutletPipe, hasDishedBottom},
        {"JSightData", "视镜", "视镜数据", "SightHole_Input", "视镜", enterSightGlasses},
        {"JSnakeData", "蛇管", "蛇形换热管", "SNAKETUBE", "蛇形换热管", enterCoil},
        {"JLevelGaugeData", "液面计", "液面计数据", "LevelGauge_Input", "液面计", enterLevelGauges},
        {"JVortexData", "防涡板", "防涡流挡板", "Vortex_Input", "防涡流挡板", enterVortexBreaker,
         hasDishedBottom},
        {"JDemisterData", "除沫器", "除沫器数据", "Demister_Input", "除沫器", enterDemister},
        {"JStiffenerData", "加强圈", "加强圈数据", "Stiffener_Input", "加强圈", enterRings},
        {"JEmptyData", "空件号", "空件号数据", "", "", enterBlankNumbers}};
}

std::vector<Texts> toolbar() {
    return {{"JMainData"},
            {"JTuQian"},
            {"JTechData"},
            {},
            {"JSupportData", "JVslFlangeData"},
            {"JWeldDetailData", "JFlaFittingData"},
            {},
            {"JNozzleData", "JSightData"},
            {"JManholeData", "JStiffenerData"},
            {"JHandHoleData", "JSnakeData"},
            {"JInletData", "JEmptyData"},
            {"JDisNozzleData", "JOutletData"},
            {"JVortexData", "JDemisterData"},
            {"JLevelGaugeData"}};
}

std::vector<DrawingRow> drawings() {
    const std::vector<DrawingRow> coilDrawings{
        {.name = "UpHeatExch_Exe",
         .caption = "盘管部件图",
         .programs = {"Coil"},
         .enabledAtStart = true,
         .unlocks = {"U_Bolt_Exe", "SupportBar1_Exe", "SupportBar2_Exe", "SupportBar3_Exe"}},
        {"U_Bolt_Exe", "U－形螺栓", {"UBolt"}},
        {"SupportBar1_Exe", "支柱 1", {"SupportBar1"}},
        {"SupportBar2_Exe", "支柱 2", {"SupportBar2"}},
        {"SupportBar3_Exe", "支柱 3", {"SupportBar3"}}};

    return {{.name = "UpHeatExch",
             .caption = "上封头盘管",
             .present = isSet(coil),
             .enabledAtStart = true,
             .rows = coilDrawings},
            {"InletNozl_Exe", "进料管", {"FeedPipe"}, isSet(feedPipe)},
            {"PreDisNozl_Exe", "压料管", {"DischargePipe"}, hasDischargePipe},
            {"Vortex_Exe", "防涡流挡板", {"VortexBreaker"}, isSet(vortexBreaker)}};
}

PubDataRecord componentRecord(const Vessel& vessel, float scale) {
    const ProjRec main = vessel.records.read(mainData);

    PubDataRecord record = shellRecord(main, scale);
    record.PubHead1Thickness = toInt16(main.single(5));
    record.PubHead1Code = 1;
    record.PubHead2Thickness = toInt16(main.single(8));
    record.PubHead2Code = lowerHeadClass(vessel.records.rounded(lowerHeadType));
    record.PubFlangeSize = optionalResult(vessel.installation.WorkDir / "sbfl.sj", 0);
    record.PubTitleCode = toInt16(numberValue(vessel.records.text(sheetSize)));
    return record;
}

} // namespace

Profile erectaProfile() {
    return {.program = "Erecta",
            .window = "Erecta_Form",
            .title = "立式容器",
            .subject = "立式容器",
            .extension = ".02",
            .workingCopy = "sb2.02",
            .helpFile = "立式容器.HLP",
            .helpItem = "HELP_1",
            .helpKey = "F1",
            .aboutItem = "ABOUTKORVEX",
            .busyText = "正在处理数据,请稍等...",
            .drawingsAwaitAssembly = true,
            .mainInputs = mainInputs(),
            .componentInputs = componentInputs(),
            .toolbar = toolbar(),
            .assembly = {.diameter = diameter,
                         .sheetSize = sheetSize,
                         .writeBoltList = writeFastenerList,
                         .staleFiles = {"sbfl.gs", "hh.dat", "sbfl.sj"},
                         .componentRecord = componentRecord,
                         .setsDrawingsAfterFailure = true},
            .drawings = drawings()};
}

} // namespace korvex::vessels
