#include "exchangers/floating_head/data_input_menu.h"

#include "exchangers/floating_head/dialogs/dialogs.h"
#include "exchangers/floating_head/shared_editors.h"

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

Host hostOf(MainWindow& frame) {
    return {frame.installation, frame.ProjectFileName,
            [&frame](const std::string& reasons) { frame.requireTubeLayout(reasons); }};
}

/// A confirmed dialog is saved at once.
template <ComponentEditor* Edit>
void enter(MainWindow& frame) {
    const Edited edited = Edit(hostOf(frame), frame.FtHrqData);
    if (!edited) return;
    frame.FtHrqData = *edited;
    if (Edit == editMainParameters)
        frame.ImperialFlag = edited->imperialPipes ? PipeSeries::Imperial : PipeSeries::Metric;
    frame.saveProject();
}

/// The channel and the shell each describe their side of one joint, so each fills its gaps from the other.
void completeFrom(JointEntry& own, const JointEntry& other) {
    const auto fill = [&](auto... members) {
        const auto one = []<class Value>(Value& value, const Value& known) {
            if constexpr (std::is_arithmetic_v<Value>)
                value = value == 0 ? known : value;
            else
                value = value.text().empty() ? known : value;
        };
        (one(own.*members, other.*members), ...);
    };
    using J = JointEntry;
    fill(&J::gasketKind, &J::gasketWidth, &J::gasketThick, &J::gasketStd, &J::gasketMat, &J::metalMat,
         &J::studStd, &J::nutStd, &J::studMat, &J::nutMat);
}

MainWindow::Command jointCommand(Joint joint, const char* caption) {
    return [joint, caption](MainWindow& frame) {
        auto& joints = frame.FtHrqData.body.other.joints.entry;
        if (joint == ChannelJoint) completeFrom(joints[ChannelJoint], joints[ShellJoint]);
        if (joint == ShellJoint) completeFrom(joints[ShellJoint], joints[ChannelJoint]);
        frame.FtHrqData = editJoint(hostOf(frame), frame.FtHrqData, joint, caption).value_or(frame.FtHrqData);
        frame.saveProject();
    };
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
                                    {"mainPara", "主体参数", enter<editMainParameters>},
                                    {"Title", "图签数据", enterTitleBlock},
                                    {"tech", "技术条件", enterRequirements},
                                });

const InputRow channel =
    group("tubeBox", "管箱", hasMainSizes,
          {
              {"baseParaTB", "基本参数", enter<editChannel>},
              {"flangeTB", "管箱法兰", enter<editChannelFlange>},
              {"lugTB", "管箱吊耳", enter<editChannelLug>, hasChannelLugs},
              {"capTB", "管箱平盖", enter<editFlatCover>, hasFlatCover},
              {"headTB", "椭圆封头", enter<editChannelHead>, hasChannelHead},
              {"tubeBungTB", "管箱管塞", enter<editChannelPlugs>, hasChannelPlugs},
              {"joinTBm", "管箱连接件", jointCommand(ChannelJoint, "管箱连接件")},
              {"dugTBm", "焊接节点图",
               weldDetailsCommand("管箱焊接节点图", &WeldJointBlock::channelCount, &WeldJointBlock::channel)},
          });

const InputRow shell =
    group("shell", "壳体", hasMainSizes,
          {
              {"baseParaS", "基本参数", enter<editShell>},
              {"fl1S", "管箱侧法兰", enter<editChannelSideFlange>},
              {"fl2S", "外头盖侧法兰", enter<editCoverSideFlange>},
              {"supportS", "鞍式支座", enterSaddles, hasShellLength},
              {"joinS", "壳体连接件", jointCommand(ShellJoint, "壳体与管箱连接件")},
              {"dugSm", "焊接节点图",
               weldDetailsCommand("壳体焊接节点图", &WeldJointBlock::shellCount, &WeldJointBlock::shell)},
          });

const InputRow nozzles{"pipe", "接管", enterNozzles, hasRoomForNozzles};

const InputRow shellCover =
    group("outCap", "外头盖", hasMainSizes,
          {
              {"baseParaOC", "基本参数", enter<editShellCover>},
              {"flOC", "外头盖法兰", enter<editShellCoverFlange>},
              {"headOC", "椭圆封头", enter<editShellCoverHead>},
              {"lugOC", "外头盖吊耳", enter<editShellCoverLug>, shellCoverHas<&OutCapBase::hasLugs>},
              {"tubeBungOC", "外头盖管塞", enter<editShellCoverPlugs>, hasShellCoverPlugs},
              {"dqlsOC", "顶启螺栓", enter<editJackBolts>, shellCoverHas<&OutCapBase::hasJackBolts>},
              {"joinOCm", "外头盖连接件", jointCommand(ShellCoverJoint, "外头盖与壳体连接件")},
              {"dugOCm", "焊接节点图",
               weldDetailsCommand("外头盖焊接节点图", &WeldJointBlock::outCapCount, &WeldJointBlock::outCap)},
          });

const InputRow accessories = group(
    "additionB", "管束附件", nullptr,
    {
        {"selectAB", "附件选择", enter<editAccessoryChoice>},
        {"impingeBaffleAB", "防冲板", enter<editImpingementPlate>, bundleHas<&AccessoryChoice::impingement>},
        {"referFlowAB", "导流筒", enter<editFlowGuide>, bundleHas<&AccessoryChoice::flowGuide>},
        {"referFlowSupAB", "导流筒支持板", enter<editGuideSupport>, bundleHas<&AccessoryChoice::guideSupport>},
        {"stripAB", "滑道", enter<editSlideRails>, bundleHas<&AccessoryChoice::slideRails>},
        {"sealstripAB", "旁路挡板", enter<editBypassBaffles>, bundleHas<&AccessoryChoice::bypass>},
        {"dummyTubeAB", "挡管", enter<editDummyTubes>, bundleHas<&AccessoryChoice::dummyTubes>},
        {"supportLugAB", "防松支耳", enter<editLockLugs>, bundleHas<&AccessoryChoice::lockLugs>},
    });

const InputRow bundle = group("bundle", "管束", hasMainSizes,
                              {
                                  accessories,
                                  {"tubeB", "换热管", enter<editTubes>},
                                  {"tubePlateB", "管板", enter<editTubesheets>},
                                  {"sinFlowPlateB", "折流板", enter<editBaffles>},
                                  {"lugB", "拉杆、定距管", enter<editTieRods>},
                              });

const InputRow otherParts = group("other", "其它", hasMainSizes,
                                  {
                                      {"floatCapO", "浮头盖", enter<editFloatCover>},
                                      {"hookO", "钩圈", enter<editSplitRing>},
                                      {"joinOm", "浮头盖连接件", jointCommand(FloatCoverJoint, "浮头盖连接件")},
                                      {"joinPm", "管法兰连接件", enterConnectionParts, hasBoltedNozzles},
                                      {"emptyO", "空件号", enterBlankParts},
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
