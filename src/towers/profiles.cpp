#include "towers/body_commands.h"
#include "towers/flange_commands.h"
#include "towers/packed_drawings.h"
#include "towers/profile.h"
#include "towers/tray_drawings.h"

namespace korvex::towers {
namespace {

InputMenu componentMenu() {
    return {"Compo",
            "零部件",
            {{"Dttjg", "接管"},
             {"Dttrk", "人孔"},
             {"Dttsk", "手孔"},
             {"Dttsj", "视镜"},
             {"Ymj", "液面计"},
             {"Jqq", "加强圈", enterRings},
             {"Dtddz", "塔顶吊柱", enterDavit},
             {"Dtdwg", "塔底弯管"},
             {"Dug", "焊接节点图"},
             {"Dkjh", "空件号"}}};
}

} // namespace

Profile traylaProfile() {
    return {.program = "Trayla",
            .title = "筛板塔",
            .extension = ".091",
            .componentDataCaption = "零部件数据",
            .inputs = {componentMenu()},
            .drawings = trayTowerDrawings()};
}

Profile valvin1Profile() {
    return {.program = "Valvin1",
            .title = "浮阀塔",
            .extension = ".09",
            .captionKeptForRecent = 3,
            .inputs = {componentMenu()},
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
            .inputs = {componentMenu()},
            .drawings = packedTowerDrawings()};
}

} // namespace korvex::towers
