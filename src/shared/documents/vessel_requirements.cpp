#include "shared/documents/requirement_forms.h"
#include "shared/documents/requirement_sections.h"

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

Form::Page designPage() {
    return {.left = {{"",
                      {{{1, 1}, "Tx1", "设计压力 MPa"},
                       {{1, 2}, "Tx2", "最高工作压力     MPa"},
                       {{1, 3}, "Tx3", "设计温度  ℃"},
                       {{1, 4}, "Tx4", "最高/最低工作温度 ℃"},
                       {{1, 5}, "Tx5", "液压试验压力     MPa"},
                       {{1, 6}, "Tx6", "气密试验压力     Mpa"},
                       {{1, 7}, "Tx7", "全 容 积 m^3"},
                       {{1, 8}, "Tx8", "充装系数"},
                       {{1, 9}, "Tx9", "换热面积  m^2"},
                       {{1, 10}, "Tx10", "主要受压元件材料"}}}},
            .right = {{"",
                       {{{1, 11}, "Co11", "容器类别", 16},
                        {{1, 12}, "Tx12", "物料名称"},
                        {{1, 13}, "Co13", "物料特性", 15}}},
                      weights({1, 14}, {"Tx14", "Tx15", "Tx16", "Tx17"}),
                      {"", {{{1, 18}, "Co18", "法    规", 17}, {{1, 19}, "Co19", "设计标准", 18}}}}};
}

Form::Page servicePage() {
    return {.left = {{"", {{{2, 1}, "Tex1", "腐蚀裕量       mm"}}},
                     {"焊接接头系数", {{{2, 2}, "Tex2", "A 类"}, {{2, 3}, "Tex3", "B 类"}}},
                     {"",
                      {{{2, 4}, "Tex4", "安全阀开启压力 MPa"},
                       {{2, 5}, "Tex5", "爆破片爆破压力 MPa"},
                       {{2, 10}, "Tex11", "封头各部位实测厚度不小于 mm"}}}},
            .right = {{"保   温", {{{2, 6}, "Com6", "材       料", 1}, {{2, 7}, "Tex7", "厚        度  mm"}}},
                      painting({2, 8}, {"Com9", "Com8", "Com10"})}};
}

Form::Page fabricationPage() {
    return {
        .left = {{"",
                  {{{3, 1}, "Comb1", "标准，规范", 4},
                   {{3, 2}, "Comb2", "材 料 要 求", 5},
                   {{3, 3}, "Comb3", "材料无损检测", 6},
                   {{3, 4}, "Comb4", "焊接规程", 7},
                   {{3, 5}, "Comb5", "产品焊接试板", 8},
                   {{3, 10}, "Comb10", "热 处 理", 9},
                   {{3, 11}, "Comb11", "表 面 处 理", 10}}}},
        .right = {weldTesting("焊接接头无损检测", {3, 6}, {"Comb6", "Comb7", "Comb8", "Comb9"}),
                  {"", {{{3, 12}, "Comb12", "管口及支座方位", 11}, {{3, 13}, "Comb13", "包装及运输", 12}}}}};
}

} // namespace

Form verticalVesselRequirements(const Path& workDir) {
    return {.window = "Gjishu1_Form",
            .pageCaptions = inputPages(4),
            .pages = {designPage(), servicePage(), fabricationPage()},
            .requirementsFile = workDir / "sb2.yq"};
}

Form horizontalVesselRequirements(const Path& workDir) {
    Form form{.window = "gjishu1_form",
              .pageCaptions = {"表格一", "表格二", "表格三", "表格四"},
              .pages = {designPage(), servicePage(), fabricationPage()},
              .textWidth = 40,
              .requirementsFile = workDir / "sb1.yq"};
    relabel(form, {{"Tx2", "最高工作压力   MPa"},
                   {"Tx3", "设计温度 ℃"},
                   {"Tx5", "液压试验压力   MPa"},
                   {"Tx6", "气密试验压力   MPa"},
                   {"Tx7", "全容积 mm^3"},
                   {"Tx9", "换热面积 m^2"},
                   {"Com6", "材  料"},
                   {"Tex7", "厚 度  mm"},
                   {"Comb2", "材料要求"},
                   {"Comb11", "表面处理"}});
    return form;
}

} // namespace korvex::documents
