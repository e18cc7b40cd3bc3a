#include "towers/packed_drawings.h"

#include "platform/files.h"
#include "towers/packed_counts.h"

#include <fmt/core.h>

namespace korvex::towers {
namespace {

using namespace packedCount;

bool isLarge(const DrawingStep& step) {
    return step.tower.ShellDN() > 2400;
}

/// The generators keep a marker in the working directory for as long as there is another tray to draw.
void furtherTrayStep(DrawingStep& step) {
    const auto marked = [&](const char* name) { return fileExists(step.tower.installation.WorkDir / name); };
    if (marked("Ytfpp.Lin") && step.present()) {
        step.ExeAcad(marked("Ytfpp.Tp3") ? "DistributorTray3" : "DistributorTray2", "液体分配盘塔盘1零件图");
        step.disable();
        if (&step.drawing() != &step.sequence.drawings.back()) step.enable(step.position + 1);
    }
    if (!marked("Ytfpp.Lin")) step.closeSequence();
}

DrawingSequence distributorPlateDrawings() {
    std::vector<Drawing> drawings{{"Ytfpp_bjt", "液体分配盘部件图", "DistributorPlateAssembly", stepIfPresent},
                                  {"Ytfpp_Ljt", "液体分配盘零件图", "DistributorPlateParts", stepIfPresent}};
    for (int tray = 1; tray <= 6; ++tray)
        drawings.push_back({fmt::format("Ytfpp_Tp{}", tray), fmt::format("液体分配盘塔盘{}零件图", tray),
                            "DistributorTray1", tray == 1 ? stepIfPresent : furtherTrayStep});
    return {counted(distributorPlates), drawings, "Ytfpp_lbjt", "液体分配盘零部件图"};
}

void holdDownStep(DrawingStep& step) {
    if (!step.present()) return;
    step.run();
    step.advance(step.tower.ShellDN() >= 2200);
}

void supportGridStep(DrawingStep& step) {
    if (!step.present()) return;
    step.run(isLarge(step) ? "LargeGridAssembly" : "SupportGrid");
    step.advance(isLarge(step));
}

void gridPartsStep(DrawingStep& step) {
    if (!step.present() || !isLarge(step)) return;
    step.ExeAcad(step.drawing().generator, step.sequence.drawings.front().caption);
    step.advance();
}

// The first two drawings of a gas-injection plate can be repeated.

void injectionAssemblyStep(DrawingStep& step) {
    if (!step.present()) return;
    step.run();
    step.enable(step.position + 1);
}

void developedViewStep(DrawingStep& step) {
    if (step.present()) step.run(isLarge(step) ? "LargeDevelopedView" : "DevelopedView");
    if (isLarge(step)) step.enable(step.position + 1);
}

} // namespace

std::vector<DrawingSequence> packedTowerDrawings() {
    return {
        skirtDrawings(),
        {.present = counted(groundingPlates),
         .drawings = {{"JDJDB_Ljt", "静电接地板零件图", "GroundingPlate", stepIfPresent}},
         .hidden = true},
        {counted(showerHeads), {{"LPT_bjt", "莲蓬头部件图", "ShowerHead", stepIfPresent}}},
        {counted(multiPipeSprayers),
         {{"Dgplq_bjt", "多管喷淋器部件图", "MultiPipeAssembly", stepIfPresent},
          {"DGPLQ_Ljt", "多管喷淋器零件图", "MultiPipeParts", stepIfPresent}},
         "DGPLQ_lbjt",
         "多管喷淋器零部件图"},
        {counted(straightSprayers), {{"ZGPLQ_Ljt", "直管喷淋器部件图", "StraightSprayer", stepIfPresent}}},
        {counted(bentSprayers), {{"WGPLQ_bjt", "弯管喷淋器部件图", "BentSprayer", stepIfPresent}}},
        {counted(notchedSprayers), {{"QKPLQ_bjt", "缺口喷淋器部件图", "NotchedSprayer", stepIfPresent}}},
        distributorPlateDrawings(),
        {counted(holdDownPlates),
         {{"Tlyb_bjt", "填料压板部件图", "HoldDownAssembly", holdDownStep},
          {"Tlyb_Ljt", "填料压板零件图", "HoldDownParts", stepIfPresent}},
         "TLYB_lbjt",
         "填料压板零部件图"},
        {counted(supportGrids),
         {{"Tlsb_bjt", "填料栅板部件图", "", supportGridStep},
          {"Tlsb_Ljt", "填料栅板零件图", "LargeGridParts", gridPartsStep}},
         "Tlsb_lbjt",
         "填料栅板零部件图"},
        {counted(gasInjectionPlates),
         {{"Bwb_Bjt", "气体喷射填料支承板 (波纹板)部件图", "InjectionPlateAssembly", injectionAssemblyStep},
          {"BWB_Ljt1", "气体喷射填料支承板 (波纹板)展开图", "", developedViewStep},
          {"BWB_Ljt2", "波纹填料支撑工字钢", "InjectionPlateBeam"},
          {"BWB_Ljt3", "气体喷射填料支承板 (波纹板)耳架", "InjectionPlateLug"}},
         "Bwb_lbjt",
         "气体喷射填料支承板(波纹板)"},
        {counted(cones), {{"ZFPZ_Ljt", "再分配锥零件图", "RedistributionCone", stepIfPresent}}},
        {counted(vortexBreakers), {{"FWLDB_Ljt", "防涡流挡板零件图", "VortexBreaker", stepIfPresent}}},
        {counted(gasBaffles), {{"QTCKDB_Ljt", "气体出口挡板零件图", "GasBaffle", stepIfPresent}}},
    };
}

} // namespace korvex::towers
