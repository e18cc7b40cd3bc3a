#include "exchangers/floating_head/data_input_menu.h"

namespace korvex::floating_head {
namespace {

using Rule = bool (*)(const FtHrqRecord&);

/// An item or a submenu.
struct InputRow {
    const char *name, *caption;
    /// The item's command.
    MainWindow::Command run{};
    /// Without one, it is always enabled.
    Rule enabledWhile = nullptr;
    std::vector<InputRow> rows{};
};

InputRow group(const char* name, const char* caption, Rule enabledWhile, std::vector<InputRow> rows) {
    return {name, caption, {}, enabledWhile, std::move(rows)};
}

bool hasMainSizes(const FtHrqRecord& data) {
    return data.mainPara.diameter >= 200 && data.mainPara.tubeDiam >= 10;
}

bool hasFlatCover(const FtHrqRecord& data) {
    return data.body.tubeBox.base.headType == 0;
}

bool hasChannelHead(const FtHrqRecord& data) {
    return !hasFlatCover(data);
}

bool hasChannelLugs(const FtHrqRecord& data) {
    return data.body.tubeBox.base.hasLugs != 0;
}

bool hasChannelPlugs(const FtHrqRecord& data) {
    return hasEccentricNozzles(data.mainPara);
}

bool hasShellLength(const FtHrqRecord& data) {
    return data.body.shell.base.length >= 500;
}

bool hasRoomForNozzles(const FtHrqRecord& data) {
    return data.mainPara.diameter >= 200 && data.body.tubeBox.base.stubLen >= 10 &&
           data.body.shell.base.nozzleCount >= 2 && hasShellLength(data);
}

template <std::int16_t OutCapBase::*Flag>
bool shellCoverHas(const FtHrqRecord& data) {
    return data.body.outCap.base.*Flag != 0;
}

bool hasShellCoverPlugs(const FtHrqRecord& data) {
    return data.outCapNozzlesFlanged == 0;
}

template <std::int16_t AccessoryChoice::*Flag>
bool bundleHas(const FtHrqRecord& data) {
    return data.body.bundle.acc.select.*Flag != 0;
}

bool hasBoltedNozzles(const FtHrqRecord& data) {
    const auto bolted = [](const NozzleEntry& nozzle) { return nozzle.pairing > 1; };
    return std::ranges::any_of(shellCoverNozzles(data), bolted) ||
           std::ranges::any_of(bodyNozzles(data), bolted);
}

const InputRow mainData = group("mainData", "主体数据", nullptr,
                                {
                                    {"mainPara", "主体参数", {}},
                                    {"Title", "图签数据", {}},
                                    {"tech", "技术条件", {}},
                                });

const InputRow channel = group("tubeBox", "管箱", hasMainSizes,
                               {
                                   {"baseParaTB", "基本参数", {}},
                                   {"flangeTB", "管箱法兰", {}},
                                   {"lugTB", "管箱吊耳", {}, hasChannelLugs},
                                   {"capTB", "管箱平盖", {}, hasFlatCover},
                                   {"headTB", "椭圆封头", {}, hasChannelHead},
                                   {"tubeBungTB", "管箱管塞", {}, hasChannelPlugs},
                                   {"joinTBm", "管箱连接件", {}},
                                   {"dugTBm", "焊接节点图", {}},
                               });

const InputRow shell = group("shell", "壳体", hasMainSizes,
                             {
                                 {"baseParaS", "基本参数", {}},
                                 {"fl1S", "管箱侧法兰", {}},
                                 {"fl2S", "外头盖侧法兰", {}},
                                 {"supportS", "鞍式支座", {}, hasShellLength},
                                 {"joinS", "壳体连接件", {}},
                                 {"dugSm", "焊接节点图", {}},
                             });

const InputRow nozzles{"pipe", "接管", {}, hasRoomForNozzles};

const InputRow shellCover = group("outCap", "外头盖", hasMainSizes,
                                  {
                                      {"baseParaOC", "基本参数", {}},
                                      {"flOC", "外头盖法兰", {}},
                                      {"headOC", "椭圆封头", {}},
                                      {"lugOC", "外头盖吊耳", {}, shellCoverHas<&OutCapBase::hasLugs>},
                                      {"tubeBungOC", "外头盖管塞", {}, hasShellCoverPlugs},
                                      {"dqlsOC", "顶启螺栓", {}, shellCoverHas<&OutCapBase::hasJackBolts>},
                                      {"joinOCm", "外头盖连接件", {}},
                                      {"dugOCm", "焊接节点图", {}},
                                  });

const InputRow accessories =
    group("additionB", "管束附件", nullptr,
          {
              {"selectAB", "附件选择", {}},
              {"impingeBaffleAB", "防冲板", {}, bundleHas<&AccessoryChoice::impingement>},
              {"referFlowAB", "导流筒", {}, bundleHas<&AccessoryChoice::flowGuide>},
              {"referFlowSupAB", "导流筒支持板", {}, bundleHas<&AccessoryChoice::guideSupport>},
              {"stripAB", "滑道", {}, bundleHas<&AccessoryChoice::slideRails>},
              {"sealstripAB", "旁路挡板", {}, bundleHas<&AccessoryChoice::bypass>},
              {"dummyTubeAB", "挡管", {}, bundleHas<&AccessoryChoice::dummyTubes>},
              {"supportLugAB", "防松支耳", {}, bundleHas<&AccessoryChoice::lockLugs>},
          });

const InputRow bundle = group("bundle", "管束", hasMainSizes,
                              {
                                  accessories,
                                  {"tubeB", "换热管", {}},
                                  {"tubePlateB", "管板", {}},
                                  {"sinFlowPlateB", "折流板", {}},
                                  {"lugB", "拉杆、定距管", {}},
                              });

const InputRow otherParts = group("other", "其它", hasMainSizes,
                                  {
                                      {"floatCapO", "浮头盖", {}},
                                      {"hookO", "钩圈", {}},
                                      {"joinOm", "浮头盖连接件", {}},
                                      {"joinPm", "管法兰连接件", {}, hasBoltedNozzles},
                                      {"emptyO", "空件号", {}},
                                  });

const InputRow parts =
    group("part", "零部件数据", nullptr, {channel, shell, nozzles, shellCover, bundle, otherParts});

void applyRulesBelow(MainWindow& frame, const InputRow& menu) {
    for (const InputRow& row : menu.rows) {
        if (row.enabledWhile) frame.menus[row.name].setEnabled(row.enabledWhile(frame.FtHrqData));
        applyRulesBelow(frame, row);
    }
}

MenuRow menuRow(MainWindow& frame, const InputRow& row) {
    if (row.rows.empty()) return frame.item(row.name, row.caption, row.run);
    MenuRows rows;
    for (const InputRow& inner : row.rows) rows.push_back(menuRow(frame, inner));
    return submenu(row.name, row.caption, rows, [&frame, &row] { applyRulesBelow(frame, row); });
}

} // namespace

MenuRow dataInputMenu(MainWindow& frame) {
    return submenu("Data_Input", "数据输入", {menuRow(frame, mainData), menuRow(frame, parts)});
}

} // namespace korvex::floating_head
