#include "shared/nozzles/vessel_forms.h"

#include "formats/numbers.h"

#include <cmath>

namespace korvex::nozzles {
namespace {

constexpr int leftHead = 1, horizontalShell = 2, rightHead = 3;

constexpr auto markHint = "接管工艺管口编号", heightHint = "法兰密封面到壳体外壁的长度",
               fromAxisHint = "以设备中心线为基准", fromTopHint = "以上法兰密封面或上焊缝线为基准",
               azimuthHint = "顺时针方向为正，北为 0 度",
               angleHint = "接管中心线与壳体法线的夹角（顺时针方向为正，逆时针方向为负）",
               innerLengthHint = "壳体内表面到内伸顶端的距离";

/// What the agitated and the vertical vessel have in common.
NozzleForm uprightVesselForm(const std::vector<Place>& places, const Rooms& rooms) {
    return {.flange = {.labels = {"法兰标准号:", "公称压力(MPa):", "公称直径(mm):", "密封面形式:",
                                  "法兰配对方式:", "法兰材料:", "接管材料:", "接管外径(mm):", "接管壁厚(mm):",
                                  "外径 (mm):", "厚度 (mm):", "材料:", "剖口形式:"},
                       .pairingCanBeTyped = true},
            .placement = {.boxes = {{{"接管编号:", markHint},
                                     {"接管伸出高度H(mm):", heightHint},
                                     {"安装位置 L(mm):", fromAxisHint},
                                     {"安装方位角β:", azimuthHint},
                                     {"安装角度 b:", angleHint},
                                     {"接管内伸角度C1:"},
                                     {"内伸长度 T(mm):", innerLengthHint}}},
                          .placeLabel = "安装部位:",
                          .viewLabel = "视图位置:",
                          .purposeLabel = "接管用途:",
                          .places = places,
                          .viewCanBeTyped = true},
            .check = checkHeight,
            .tableChecks = {PipeIndex, withinRooms(places, rooms)}};
}

Place uprightHead(const char* name) {
    return {name, {"封头左侧", "封头右侧", "画节点图"}};
}

Fault checkOnHorizontalVessel(const NozzleRow& nozzle, HorizontalShell shell) {
    if (Fault fault = checkHeight(nozzle)) return fault;

    constexpr double leastAlongShell = 10;
    const int place = roundedValue(nozzle.part);
    const double position = numberValue(nozzle.position);
    const bool offHead = (place == leftHead || place == rightHead) && position > shell.dn / 2;
    const bool offShell = place == horizontalShell && (position > shell.length || position < leastAlongShell);
    return offHead || offShell ? Fault{"接管安装位置不正确!"} : std::nullopt;
}

} // namespace

NozzleForm towerForm(const Rooms& rooms) {
    const auto head = [](const char* name) {
        return Place{.name = name, .views = {"封头左侧", "封头右侧"}, .positionLabel = "安装半径 R"};
    };
    const std::vector places{head("上封头"),
                             Place{.name = "筒  体",
                                   .views = {"筒体左侧", "筒体右侧"},
                                   .positionHint = "裙座：以基础为基准；耳式支座：以下环缝线为基准"},
                             head("下封头")};

    return {.name = "GPipe",
            .caption = "接管",
            .bar = {.texts = record_bar::nozzleTexts.withSave("退出! 保存当前输入的接管数据"),
                    .cancelChecks = true},
            .flange = {.lists = {.everyDn = true}, .pairingCanBeTyped = true},
            .placement = {.boxes = {{{"接管编号", markHint},
                                     {"接管伸出高度H", heightHint},
                                     {"安装位置 L", fromAxisHint},
                                     {"安装方位角β", "顺时针方向为正,北为 0 度"},
                                     {"安装角度 b", angleHint},
                                     {"接管内伸角度C1"},
                                     {"内伸长度 T (mm)", innerLengthHint}}},
                          .places = places,
                          .viewCanBeTyped = true,
                          .boxesRequired = true,
                          .measuredFromBelow = true},
            .check = checkHeight,
            .numbers = Numbers::LongPosition,
            .tableChecks = {withinRooms(places, rooms)}};
}

NozzleForm agitatedVesselForm(const Rooms& rooms, bool hasJacket) {
    std::vector places{uprightHead("上封头"),
                       Place{.name = hasJacket ? "筒体" : "筒 体",
                             .views = {"筒体左侧", "筒体右侧", "画节点图"},
                             .positionHint = fromTopHint},
                       uprightHead("下封头")};
    if (hasJacket) {
        places.push_back({"筒体夹套", {"筒体夹套左侧", "筒体夹套右侧", "画节点图"}});
        places.push_back({"下封头夹套", {"下封头夹套左侧", "下封头夹套右侧", "画节点图"}});
    }

    NozzleForm form = uprightVesselForm(places, rooms);
    form.flange.pipeSizesRequired = true;
    form.help = {"HELPPIPE", "夹套容器.HLP", true};
    return form;
}

NozzleForm verticalVesselForm(const Rooms& rooms) {
    const Place shell{.name = "筒  体", .views = {"筒体左侧", "筒体右侧"}, .positionHint = fromTopHint};
    NozzleForm form = uprightVesselForm({uprightHead("上封头"), shell, uprightHead("下封头")}, rooms);
    form.flange.dnCanBeTyped = true;
    form.placement.boxes[Angle].hint = "接管中心线与壳体中心线的夹角（顺时针方向为正，逆时针方向为负）";
    form.help = {"HEKPPIPE", "立式容器.HLP"};
    return form;
}

NozzleForm horizontalVesselForm(const Rooms& rooms, HorizontalShell shell) {
    const auto head = [](const char* name) {
        return Place{name, {"封头上侧", "封头下侧"}, "xgp2.bmp", "安装位置 R"};
    };
    const std::vector places{head("左封头"),
                             Place{.name = "筒  体 ",
                                   .views = {"筒体上侧", "筒体下侧"},
                                   .picture = "xgp1.bmp",
                                   .positionHint = "从左法兰密封面或左焊缝线开始算起"},
                             head("右封头")};

    record_bar::BarTexts texts = record_bar::nozzleTexts.withSave("保存当前输入的接管数据,结束此次操作");
    texts.count = "鼠标左键单击此项增加一个接管数据,右键单击此项减少一个接管数据";
    texts.number = "当前编辑数据的接管位置 ";
    const char* padHint = "坡口形式 A~F 为标准补强圈,当前值是标准补强圈外径";

    return {.caption = "输入接管数据",
            .captionWithNozzles = "修改接管数据",
            .bar = {.texts = texts, .deleted = record_bar::brightRed},
            .flange = {.labels = {.pressure = "公称压力"},
                       .hints = {"接管的壁厚是参考值,按设计需要输入", padHint, padHint},
                       .lists = {.standards = catalogue::StandardsListed::AllUnlessImperial}},
            .placement = {.boxes = {{{"接管编号", markHint},
                                     {"接管外伸长度 H", "法兰密封面到壳体外壁尺寸"},
                                     {"安装位置 L"},
                                     {"安装方位角β", azimuthHint},
                                     {"安装角度 b", angleHint},
                                     {"接管内伸角度C1"},
                                     {"内伸长度 T(mm)", "壳体外表面至内伸顶端距离"}}},
                          .places = places,
                          .startsOnFirstPlace = false,
                          .standIn = horizontalShell - 1,
                          .boxesRequired = true,
                          .pictureFolder = "Bmp",
                          .azimuthPicture = "angle.bmp",
                          .computeAngle =
                              [shell](const NozzleRow& nozzle) { return headNozzleAngle(nozzle, shell.dn); }},
            .help = {"HELP4", "卧式容器.HLP"},
            .backgroundClearsHint = true,
            .check = [shell](const NozzleRow& nozzle) { return checkOnHorizontalVessel(nozzle, shell); },
            .numbers = Numbers::KeptAsTyped,
            .tableChecks = {withinRooms(places, rooms)}};
}

std::optional<int> headNozzleAngle(const NozzleRow& nozzle, double shellDn) {
    const int place = roundedValue(nozzle.part);
    const double radius = shellDn / 2, depth = shellDn / 4, offset = std::abs(numberValue(nozzle.position));
    if ((place != leftHead && place != rightHead) || offset > radius) return std::nullopt;

    const double radians = std::atan2(depth * offset, radius * std::sqrt(radius * radius - offset * offset));
    const int degrees = integerPart(radians * 180 / 3.1415926);
    const double azimuth = numberValue(nozzle.azimuth);
    return (place == leftHead ? azimuth > 180 : azimuth < 90) ? -degrees : degrees;
}

} // namespace korvex::nozzles
