#include "towers/body_commands.h"
#include "towers/document_commands.h"
#include "towers/fitting_commands.h"
#include "towers/flange_commands.h"
#include "towers/list_commands.h"
#include "towers/opening_commands.h"
#include "towers/packed_counts.h"
#include "towers/packed_drawings.h"
#include "towers/packing_commands.h"
#include "towers/pipe_commands.h"
#include "towers/profile.h"
#include "towers/tray_commands.h"
#include "towers/tray_counts.h"
#include "towers/tray_drawings.h"

namespace korvex::towers {
namespace {

using Diameters = std::vector<std::pair<int, int>>;

InputMenu componentMenu(const Command& enterNozzles) {
    return {"Compo",
            "零部件",
            {{"Dttjg", "接管", enterNozzles},
             {"Dttrk", "人孔", enterManholes},
             {"Dttsk", "手孔", enterHandholes},
             {"Dttsj", "视镜", enterSightGlasses},
             {"Ymj", "液面计", enterLevelGauges},
             {"Jqq", "加强圈", enterRings},
             {"Dtddz", "塔顶吊柱", enterDavit},
             {"Dtdwg", "塔底弯管", pipesCommand(PipeKind::BottomPipe, {{8, 15}, {108, 2}})},
             {"Dug", "焊接节点图", enterWeldDetails},
             {"Dkjh", "空件号", enterBlankParts}}};
}

std::vector<InputMenu> trayTowerInputs(TrayKind kind) {
    using namespace trayCount;
    const Diameters onePiece{{300, 300}, {350, 350}, {400, 400}, {450, 450},
                             {500, 500}, {600, 600}, {700, 700}};
    const Diameters singlePass{{800, 2600}}, doublePass{{1800, 4000}};
    const auto tees = [](int type) { return RecordList{teeDistributors(type), {272 + 10 * type, 10}}; };

    return {componentMenu(enterTrayTowerNozzles),
            {"Dnj",
             "内件",
             {{"ZKTP", "整块式塔盘", onePieceTraysCommand(kind), onePiece},
              {"DLTP", "单溢流分块式塔盘", singlePassTraysCommand(kind), singlePass},
              {"SLCXTP", "双溢流两侧降液塔盘", sideDowncomerTraysCommand(kind), doublePass},
              {"SLZJTP", "双溢流中间降液塔盘", centreDowncomerTraysCommand(kind), doublePass},
              {"YLGMFP", "密封盘", enterSealPan, {{800, INT16_MAX}}},
              {"DCmqNew", "丝网除沫器", demisterCommand(demisters)},
              {"Dfwldb", "防涡流挡板", vortexBreakerCommand(vortexBreakers)},
              {"QTCKDB", "气体出口挡板", gasBaffleCommand(gasBaffles), noDiameter}}},
            {"Dfpqxz",
             "分配器",
             {{"Dzgfpq", "直管分配器",
               pipesCommand(PipeKind::StraightDistributor, {straightDistributors, {272, 10}}), singlePass},
              {"Dwgplq", "弯管喷淋器", pipesCommand(PipeKind::BentSprayer, {bentSprayers, {262, 10}})},
              {"Dqkplq", "缺口喷淋器", pipesCommand(PipeKind::NotchedSprayer, {notchedSprayers, {252, 10}})},
              {"Tfpq_1", "T型分配器1", teeDistributorsCommand(1, tees(1)), singlePass},
              {"Tfpq_2", "T型分配器2", teeDistributorsCommand(2, tees(2)), singlePass},
              {"Tfpq_3", "T型分配器3", teeDistributorsCommand(3, tees(3)), doublePass},
              {"Tfpq_4", "T型分配器4", pipesCommand(PipeKind::Tee4, tees(4)), doublePass},
              {"Tfpq_5", "T型分配器5", pipesCommand(PipeKind::Tee5, tees(5)), doublePass},
              {"Tfpq_6", "T型分配器6", pipesCommand(PipeKind::Tee6, tees(6)), doublePass}}}};
}

std::vector<InputMenu> packedTowerInputs() {
    using namespace packedCount;
    return {componentMenu(enterPackedTowerNozzles),
            {"Dnj",
             "内件",
             {{"Dlpt", "莲蓬头", pipesCommand(PipeKind::ShowerHead, packedList(showerHeads, 140, 301))},
              {"Ddgplq",
               "多管喷淋器",
               multiPipeSprayersCommand(packedList(multiPipeSprayers, 145, 311)),
               {{400, 3000}}},
              {"Dzgplq", "直管喷淋器",
               pipesCommand(PipeKind::StraightSprayer, packedList(straightSprayers, 150, 321))},
              {"Dwgplq", "弯管喷淋器", pipesCommand(PipeKind::BentSprayer, packedList(bentSprayers, 155, 331))},
              {"Dqkplq", "缺口喷淋器",
               pipesCommand(PipeKind::NotchedSprayer, packedList(notchedSprayers, 160, 341))},
              {"Dytfpp", "液体分配盘", distributorPlatesCommand(), {{1400, 4600}}},
              {"Dtlyb", "填料压板", holdDownPlatesCommand(), {{500, 4600}}},
              {"Dtlsb", "填料栅板", supportGridsCommand(), {{200, 4600}}},
              {"Bwtlzc",
               "气体喷射填料支承板(波纹板)",
               gasInjectionPlatesCommand(),
               {{400, 800}, {1200, 2400}, {2600, 4000}}},
              {"Dzfpz", "再分配锥", conesCommand(), {{300, 4600}}},
              {"DCmqnew", "丝网除沫器", demisterCommand(demisters)},
              {"Dfwldb", "防涡流挡板", vortexBreakerCommand(vortexBreakers)},
              {"QTCKDB", "气体出口挡板", gasBaffleCommand(gasBaffles), noDiameter}}}};
}

} // namespace

Profile traylaProfile() {
    return {.program = "Trayla",
            .title = "筛板塔",
            .extension = ".091",
            .componentDataCaption = "零部件数据",
            .inputs = trayTowerInputs(TrayKind::Sieve),
            .drawings = trayTowerDrawings()};
}

Profile valvin1Profile() {
    return {.program = "Valvin1",
            .title = "浮阀塔",
            .extension = ".09",
            .captionKeptForRecent = 3,
            .inputs = trayTowerInputs(TrayKind::Valve),
            .drawings = trayTowerDrawings()};
}

Profile packon1Profile() {
    return {.program = "Packon1",
            .title = "填料塔",
            .caption = " 填料塔",
            .extension = ".03",
            .recordCount = 400,
            .newRetriesExtension = false,
            .recentWorksInPlace = false,
            .showsLineAfterOpen = false,
            .inputs = packedTowerInputs(),
            .drawings = packedTowerDrawings()};
}

} // namespace korvex::towers
