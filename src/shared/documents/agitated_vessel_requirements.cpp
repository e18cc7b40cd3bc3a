#include "shared/documents/requirement_forms.h"
#include "shared/documents/requirement_sections.h"

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

std::vector<Form::DesignRow> designRows() {
    return {{"设计压力             MPa", {1, 1}, {2, 1}},
            {"最高工作压力         MPa", {1, 2}, {2, 2}},
            {"设计温度              ℃", {1, 3}, {2, 3}},
            {"最高/最低工作温度     ℃", {1, 4}, {2, 4}},
            {"液压试验压力         MPa", {1, 5}, {2, 5}},
            {"气密试验压力         MPa", {1, 6}, {2, 6}},
            {"物料名称", {1, 12}, {2, 7}},
            {"物料特性", {1, 13}, {2, 8}, 15},
            {"腐蚀裕量              mm", {3, 1}, {4, 1}},
            {"A 类焊接接头系数", {3, 2}, {4, 2}},
            {"B 类焊接接头系数", {3, 3}, {4, 3}}};
}

Form::Page generalPage() {
    return {.left = {{"",
                      {{{1, 7}, "Te1_7", "全容积   m^3"},
                       {{1, 8}, "Te1_8", "充装系数"},
                       {{1, 9}, "Te1_9", "换热面积 m^2"},
                       {{1, 10}, "Te1_10", "主要受压元件材料"},
                       {{1, 11}, "Co1_11", "容器类别", 16},
                       {{1, 18}, "Co1_18", "法规", 17},
                       {{1, 19}, "Co1_19", "设计标准", 18}}},
                     {"保   温", {{{3, 5}, "Co3_5", "材     料", 1}, {{3, 6}, "Te3_6", "厚   度  mm"}}}},
            .right = {{"重量 kg",
                       {{{1, 14}, "Te1_14", "空     重"},
                        {{1, 15}, "Te1_15", "其中不锈钢"},
                        {{1, 16}, "Te1_16", "充 满 水 时"},
                        {{1, 17}, "Te1_17", "操  作   时"}}},
                      painting({3, 7}, {"Co3_7", "Co3_6", "Co3_8"})}};
}

Form::Page drivePage() {
    return {.left = {{"",
                      {{{3, 4}, "Te3_4", "爆破片爆破压力  MPa"},
                       {{3, 9}, "Te3_9", "封头各部位实测厚度不小于 mm"},
                       {{3, 10}, "Co3_10", "减速机型号", 26},
                       {{3, 11}, "Co3_11", "搅拌器型式", 27},
                       {{3, 12}, "Te3_12", "搅拌器转速 rpm"},
                       {{3, 13}, "Co3_13", "电动机型号", 28},
                       {{3, 14}, "Te3_14", "电动机功率   kW"}}}},
            .right = {{"",
                       {{{5, 1}, "Co5_1", "标准，规范", 4},
                        {{5, 2}, "Co5_2", "材 料 要 求", 5},
                        {{5, 3}, "Co5_3", "材料无损检测", 6},
                        {{5, 4}, "Co5_4", "焊接规程", 7}}},
                      weldTesting("容器焊接接头无损检测", {5, 5}, {"Co5_5", "Co5_6", "Co5_7", "Co5_8"})}};
}

Form::Page fabricationPage() {
    return {.left = {weldTesting("夹套焊接接头无损检测", {5, 9}, {"Co5_9", "Co5_10", "Co5_11", "Co5_12"}),
                     {"",
                      {{{5, 13}, "Co5_13", "产品焊接试板", 8},
                       {{5, 14}, "Co5_14", "热 处 理", 9},
                       {{5, 15}, "Co5_15", "表 面 处 理", 10},
                       {{5, 16}, "Co5_16", "管口及支座方位", 11},
                       {{5, 17}, "Co5_17", "包装\n运输", 12}}}},
            .right = {{"搅  拌  轴",
                       {{{5, 19}, "Te5_18", "密封处径向摆动  mm"},
                        {{5, 20}, "Te5_19", "轴向串动   mm"},
                        {{5, 21}, "Te5_20", "下端摆动量 mm"},
                        {{5, 22}, "Co5_21", "视向旋\n转方向", 29},
                        {{5, 23}, "Co5_22", "搅 拌 器\n平衡要求", 30},
                        {{5, 24}, "Co5_23", "密封要求", 31}}},
                      {"", {{{5, 25}, "Co5_24", "搅拌设备试运转", 32}}}}};
}

} // namespace

Form agitatedVesselRequirements(const Path& workDir) {
    return {.window = "Gjishu3_Form",
            .pageCaptions = inputPages(5),
            .designHeadings = {"   容    器", "   夹    套"},
            .designRows = designRows(),
            .pages = {generalPage(), drivePage(), fabricationPage()},
            .prepare =
                [](Requirements& requirements) {
                    requirements[{5, 18}].clear();
                },
            .trimsPaint = true,
            .requirementsFile = workDir / "sb8.yq"};
}

} // namespace korvex::documents
