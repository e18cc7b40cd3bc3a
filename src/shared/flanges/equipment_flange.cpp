#include "shared/flanges/equipment_flange.h"

namespace korvex::flanges {
namespace {

const FlangeLabels vesselLabels{.standard = "法兰标准号:",
                                .pressure = "公称压力(MPa):",
                                .facing = "密封面型式:",
                                .gasketStandard = "垫片标准号:",
                                .gasketThickness = "垫片厚度(mm):",
                                .gasketMaterial = "垫片材料:",
                                .flangeMaterial = "法兰材料:",
                                .ringMaterial = "衬环材料:",
                                .studStandard = "螺柱标准号:",
                                .nutStandard = "螺母标准号:",
                                .studMaterial = "螺柱材料:",
                                .nutMaterial = "螺母材料:"};

bool isMissing(std::string_view text) {
    return text.empty() || text.starts_with("  ");
}

} // namespace

std::optional<std::string> Flange_Check_Data(const FlangeData& flange) {
    const FlangeJoint& joint = flange.joint;
    const std::pair<bool, std::string> checks[] = {
        {flange.StdIndex == 0, "设备法兰标准没有输入；"},
        {flange.PN == 0, "设备法兰公称压力没有输入；"},
        {flange.DN == 0, "设备法兰公称直径没有输入；"},
        {flange.FacingCode == 0, "设备法兰密封面形式没有输入；"},
        {isMissing(joint.FlangeMat), "设备法兰材料没有输入；"},
        {isMissing(joint.RingMat), "衬环材料没有输入；"},
        {isMissing(joint.StudStd), "螺栓标准没有输入；"},
        {isMissing(joint.StudMat), "螺栓材料没有输入；"},
        {isMissing(joint.NutStd), "螺母标准没有输入；"},
        {isMissing(joint.NutMat), "螺母材料没有输入；"},
        {isMissing(joint.GasketStd), "垫片标准没有输入；"},
        {isMissing(joint.GasketMat), "垫片材料没有输入；"},
        {joint.GasketThick == 0, "垫片厚度没有输入；"},
    };
    std::string faults;
    for (const auto& [missing, text] : checks)
        if (missing) faults += text + '\n';
    if (faults.empty()) return std::nullopt;
    return "设备法兰数据输入错误: \n" + faults;
}

FlangeForm towerFlangeForm() {
    return {.caption = "设备法兰",
            .labels = {.standard = "法兰标准",
                       .pressure = "公称压力(MPa)",
                       .facing = "密封面型式",
                       .gasketStandard = "垫片标准",
                       .gasketThickness = "垫片厚度(mm)",
                       .gasketMaterial = "垫片材料",
                       .flangeMaterial = "法兰材料",
                       .ringMaterial = "衬环材料",
                       .studStandard = "螺柱标准",
                       .nutStandard = "螺母标准",
                       .studMaterial = "螺柱材料",
                       .nutMaterial = "螺母材料",
                       .count = "法兰对数",
                       .angle = "安装角度"},
            .typed = {.standard = true, .fastenerStandards = true},
            .offers = {.gasketMaterials = {"石棉橡胶", "特制石棉", "柔性石墨", "聚四氟乙烯", "08F", "0Cr18Ni9",
                                           "0Cr17Ni12Mo2", "0Cr17Ni14Mo2", "0Cr13", "0Cr18Ni10Ti",
                                           "0Cr18Ni12Mo2Ti", "00Cr19Ni10", "镀锡薄钢板", "镀锌薄钢板", "铜T2",
                                           "1060 (铝L2)", "低碳钢"},
                       .materialsFromTable = true},
            .pairLimit = 10,
            .checksCompleteness = true};
}

FlangeForm agitatedVesselFlangeForm() {
    FlangeForm form{.labels = vesselLabels,
                    .facings = FacingScheme::Plain,
                    .thickness = GasketThickness::AlwaysThree,
                    .helpFile = "夹套容器.HLP"};
    form.labels.diameter = "公称直径(mm):";
    form.labels.count = "法兰个数:";
    form.labels.angle = "安装角度:";
    return form;
}

FlangeForm verticalVesselFlangeForm() {
    FlangeForm form{.labels = vesselLabels,
                    .typed = {.standard = true, .fastenerStandards = true},
                    .facings = FacingScheme::Plain,
                    .offers = {.materialsFromTable = true},
                    .thickness = GasketThickness::AsStored,
                    .helpFile = "立式容器.HLP"};
    form.offers.gasketMaterials.front() = "石棉橡胶板";
    return form;
}

FlangeForm horizontalVesselFlangeForm() {
    return {.labels = {.standard = "法兰标准:",
                       .pressure = "公称压力(MPa) ",
                       .facing = "密封面型式:",
                       .gasketStandard = "垫片标准:",
                       .gasketThickness = "垫片厚度(mm) :",
                       .gasketMaterial = "垫片材料:",
                       .flangeMaterial = "法兰材料:",
                       .ringMaterial = "衬环材料:",
                       .studStandard = "螺柱标准:",
                       .nutStandard = "螺母标准:",
                       .studMaterial = "螺柱材料:",
                       .nutMaterial = "螺母材料:",
                       .diameter = "公称直径(mm) "},
            .typed = {.facing = true, .fastenerStandards = true},
            .showsDiameter = true,
            .helpFile = "卧式容器.HLP"};
}

} // namespace korvex::flanges
