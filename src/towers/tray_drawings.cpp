#include "towers/tray_drawings.h"

#include "forms/picture_box.h"
#include "platform/files.h"
#include "towers/tray_counts.h"

#include <fmt/core.h>

#include <memory>

namespace korvex::towers {
namespace {

/// The item is spent even if the component has been deleted since the assembly run.
void runIfPresent(DrawingStep& step) {
    if (step.present()) step.run();
    step.advance();
}

void lastStep(DrawingStep& step) {
    step.run();
    step.advance(false);
}

/// What the tray-plate generator has left for the drawings of a single-pass tray's supports.
struct SupportParts {
    int AtpzsKind;
    float AtpzsValue;
};

SupportParts readSupportParts(const DrawingStep& step) {
    ItemReader in{step.tower.installation.WorkDir / step.generators.setting("SupportPartsFile")};
    for (int unused = 0; unused < 3; ++unused) in.number();
    return {in.integer(), in.single()};
}

DrawingSequence singlePassDrawings() {
    constexpr int supportAngle = 3, receivingPan = 4;
    const auto read = std::make_shared<SupportParts>();

    const auto supportsStep = [read](DrawingStep& step) {
        *read = readSupportParts(step);
        step.run(read->AtpzsKind == 1 ? "TraySupports1" : "TraySupports2");
        step.disable();
        step.enable(read->AtpzsKind == 1 ? supportAngle : receivingPan);
    };
    const auto panStep = [read](DrawingStep& step) {
        step.run(read->AtpzsValue >= 0.01F ? "ReceivingPan2" : "ReceivingPan1");
        step.advance();
    };
    return {counted(trayCount::singlePassTrays),
            {{"DLTP_Bjt", "单溢流分块式塔盘部件图", "SinglePassAssembly"},
             {"DLTP_Atplj", "塔盘板零件图", "TrayPlate"},
             {"DLTP_Atpzca_c", "塔盘支承件部件图", "", supportsStep},
             {"DLTP_Atpzcb", "支持角钢 (支持板) 零件图", "SupportAngle", lastStep},
             {"DLTP_Atpzce_f", "受液盘零件图", "", panStep},
             {"DLTP_Atpzcd", "溢流堰板零件图", "WeirPlate"}},
            "DLTP_LBjt",
            "单溢流分块式塔盘零部件图"};
}

/// What tells the two double-pass trays apart.
struct DoublePassTray {
    int TpNo;
    FieldAt count;
    /// Begins the keys of its generators.
    std::string role;
    std::string title, supports, pan, side;
    std::array<std::string, 15> items;
};

// Positions in a double-pass sequence.
constexpr int firstPlate = 9, secondPlate = 10, firstCutPlate = 11;

void TpExeAcad(DrawingStep& step, const DoublePassTray& tray) {
    const Generators& generators = step.generators;
    step.announce(step.drawing().caption);
    // Written by the tray generator for the rest of the chain: one that it did not write is missing, not
    // another project's.
    const Path plates = step.tower.installation.WorkDir / fmt::format("Lbj{}.Qzl", tray.TpNo);
    removeFile(plates);
    generators.run(tray.role + "Tray");

    ItemReader in{plates};
    step.plates = {in.number(), in.number(), in.integer()};

    const std::string stem = Path{generators.setting(tray.role + "Calculation")}.stem();
    generators.run(tray.role + "Calculation", {stem + "1.in", stem + "1.out", stem + "1.tdk"});
    generators.run(tray.role + "Assembly1");
    generators.run(tray.role + "Assembly2");
    generators.startAcad();
    step.status.setVisible(false);
    step.advance();
}

void channelPlateStep(DrawingStep& step) {
    const TpValues& plates = step.plates;
    step.run();
    step.disable();
    if (plates.Plate1 == 1)
        step.enable(firstPlate);
    else if (plates.Plate2 == 1)
        step.enable(secondPlate);
    else if (plates.Plate1 == 0 && plates.Plate2 == 0 && plates.CutCount > 0)
        step.enable(firstCutPlate);
}

void trayPlateStep(DrawingStep& step) {
    const TpValues& plates = step.plates;
    const bool isFirst = step.position == firstPlate;
    if ((isFirst ? plates.Plate1 : plates.Plate2) != 1) return;
    step.run();
    step.disable();
    if (isFirst && plates.Plate2 == 1)
        step.enable(secondPlate);
    else if (plates.CutCount > 0)
        step.enable(firstCutPlate);
    else
        step.closeSequence();
}

/// The plates at the two ends are of the first kind, those between them of the second.
void cutPlateStep(DrawingStep& step) {
    const int plate = step.position - firstCutPlate + 1, count = step.plates.CutCount;
    const bool atEnd = plate == 1 || plate == 4 || (plate == 2 && count == 2);
    step.run(step.drawing().generator + (atEnd ? "1" : "2"));
    step.advance(plate < count);
}

DrawingSequence doublePassDrawings(const DoublePassTray& tray) {
    std::vector<Drawing> drawings;
    const auto add = [&](const std::string& caption, const char* role,
                         std::function<void(DrawingStep&)> step = plainStep) {
        drawings.push_back({tray.items.at(drawings.size()), caption, tray.role + role, std::move(step)});
    };
    add(tray.title + "部件图", "", [tray](DrawingStep& step) { TpExeAcad(step, tray); });
    add(tray.supports, "Supports");
    add(tray.pan, "Pan");
    add(tray.side + "溢流堰板零件图", "Weir");
    add(tray.side + "上降液板零件图", "UpperDowncomer");
    add(tray.side + "下降液板零件图", "LowerDowncomer");
    add("塔盘边板1零件图", "EdgePlate");
    add("塔盘边板2零件图", "EdgePlate");
    add("塔盘通道板零件图", "ChannelPlate", channelPlateStep);
    add("塔盘板(1)零件图", "Plate1", trayPlateStep);
    add("塔盘板(2)零件图", "Plate2", trayPlateStep);
    for (int plate = 1; plate <= 4; ++plate)
        add(fmt::format("切角塔盘板{}零件图", plate), "CutPlate", cutPlateStep);
    return {counted(tray.count), drawings, fmt::format("Lbj{}_LBjt", tray.TpNo), tray.title + "零部件图"};
}

} // namespace

std::vector<DrawingSequence> trayTowerDrawings() {
    using namespace trayCount;
    std::vector<DrawingSequence> sequences{
        skirtDrawings(),
        {counted(vortexBreakers), {{"FWLDB_Ljt", "防涡流挡板零件图", "VortexBreaker", stepIfPresent}}},
        {counted(gasBaffles), {{"QTCKDB_Ljt", "气体出口挡板零件图", "GasBaffle", stepIfPresent}}},
        {counted(onePieceTrays),
         {{"ZKTP_Bjt", "整块式塔盘部件图", "OnePieceAssembly"},
          {"ZKTP_Ljt", "整块式塔盘零件图", "OnePieceParts"}},
         "ZKTP_LBjt",
         "整块式塔盘零部件图"},
        singlePassDrawings(),
        doublePassDrawings({47,
                            sideDowncomerTrays,
                            "Side",
                            "双溢流两侧降液塔盘",
                            "支承件1部件图",
                            "中间平受液盘零件图",
                            "侧边",
                            {"Cgcz1", "Cgzcj1", "Cgsyp1", "Cgylb1", "Cgjyb1", "Cgjyb2", "Cgtp1", "Cgtp102",
                             "Cgtp3", "Cgtp2", "Cgtp4", "Cgtp5", "Cgtp6_502", "Cgtp602", "Cgtp502"}}),
        doublePassDrawings({48,
                            centreDowncomerTrays,
                            "Centre",
                            "双溢流中间降液塔盘",
                            "支承件2部件图",
                            "侧平受液盘零件图",
                            "中间",
                            {"Cgcz2", "Cgzcj2", "Cgsyp2", "Cgylb2", "Cgjyb3", "Cgjyb4", "Cgtp21", "Cgtp2102",
                             "Cgtp23", "Cgtp22", "Cgtp24", "Cgtp25", "Cgtp26_502", "Cgtp2602", "Cgtp2502"}}),
        {counted(sealPans), {{"YLGMFP_Ljt", "密封盘零件图", "SealPan", runIfPresent}}},
        {counted(straightDistributors),
         {{"ZGFPQ_Bjt", "直管分配器部件图", "StraightDistributor", runIfPresent}}},
        {counted(bentSprayers), {{"WGFPQ_Bjt", "弯管分配器部件图", "BentSprayer", runIfPresent}}},
        {counted(notchedSprayers), {{"QKFPQ_Bjt", "缺口分配器部件图", "NotchedSprayer", runIfPresent}}},
    };
    for (int type = 1; type <= 6; ++type)
        sequences.push_back({counted(teeDistributors(type)),
                             {{fmt::format("Txfpq{}_Bjt", type), fmt::format("T型分配器{}部件图", type),
                               fmt::format("TeeDistributor{}", type), runIfPresent}}});
    return sequences;
}

} // namespace korvex::towers
