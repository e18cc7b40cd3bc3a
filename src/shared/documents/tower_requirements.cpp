#include "shared/documents/requirement_forms.h"
#include "shared/documents/requirement_sections.h"

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

Form::Page designPage() {
    return {.left = {{"",
                      {{{1, 1}, "Tx1", "设计压力 MPa"},
                       {{1, 2}, "Tx2", "最高工作压力     MPa"},
                       {{1, 3}, "Tx3", "设计温度   ℃"},
                       {{1, 4}, "Tx4", "最高/最低工作温度 ℃"}}},
                     {"液压试验压力 MPa", {{{1, 5}, "Tx5", "立试"}, {{1, 6}, "Tx6", "卧试"}}},
                     {"",
                      {{{1, 7}, "Tx7", "气密试验压力 MPa"},
                       {{1, 8}, "Tx8", "换热面积  m^2"},
                       {{1, 9}, "Tx9", "全 容 积  m^3"},
                       {{1, 10}, "Co10", "塔盘型式", 33},
                       {{1, 11}, "Tx11", "填料规格"}}}},
            .right = {{"",
                       {{{1, 12}, "Tx12", "主要受压元件材料"},
                        {{1, 13}, "Co13", "容器类别", 16},
                        {{1, 14}, "Tx14", "物料名称"},
                        {{1, 15}, "Co15", "物料特性", 15}}},
                      weights({1, 16}, {"Tx16", "Tx17", "Tx18", "Tx19"}),
                      {"", {{{1, 20}, "Co20", "法    规", 17}, {{1, 21}, "Co21", "设计标准", 18}}}}};
}

Form::Page servicePage() {
    return {.left = {{"", {{{2, 1}, "Tex1", "腐蚀裕量    mm"}}},
                     {"焊接接头系数", {{{2, 2}, "Tex2", "A 类"}, {{2, 3}, "Tex3", "B 类"}}},
                     {"",
                      {{{2, 4}, "Tex4", "塔板数或填料高 mm"},
                       {{2, 5}, "Tex5", "设计基本风压 MPa"},
                       {{2, 6}, "Com6", "地震烈度(里氏度)", 22}}},
                     {"保温", {{{2, 7}, "Com7", "材料", 1}, {{2, 8}, "Tex8", "厚度  mm"}}}},
            .right = {{"油漆",
                       {{{2, 9}, "Com9", "部位", 3, Form::PaintLocation},
                        {{2, 9}, "Com8", "材料", 2, Form::PaintMaterial},
                        {{2, 10}, "Com10", "标准", 19}}},
                      {"",
                       {{{2, 11}, "Tex11", "安全阀开启压力 MPa"},
                        {{2, 12}, "Tex12", "爆破片爆破压力 MPa"},
                        {{2, 13}, "Tex13", "封头各部位实测厚度不小于 mm"},
                        {{3, 5}, "Combo5", "塔盘制造安装标准", 34},
                        {{3, 11}, "Text11", "塔体直线度允差      mm"},
                        {{3, 13}, "Text12", "安装垂直度允差     mm"}}}}};
}

Form::Page fabricationPage() {
    return {
        .left = {{"",
                  {{{3, 1}, "Comb1", "标准，规范", 4},
                   {{3, 2}, "Comb2", "材料要求", 5},
                   {{3, 3}, "Comb3", "材料无损检测", 6},
                   {{3, 4}, "Comb4", "焊接规程", 7},
                   {{3, 6}, "Comb5", "产品焊接试板", 8},
                   {{3, 12}, "Comb10", "热处理", 9},
                   {{3, 14}, "Comb11", "表面处理", 10}}}},
        .right = {weldTesting("焊接接头无损检测", {3, 7}, {"Comb6", "Comb7", "Comb8", "Comb9"}),
                  {"", {{{3, 15}, "Comb12", "管口及支座方位", 11}, {{3, 16}, "Comb13", "包装及运输", 12}}}}};
}

} // namespace

Form towerRequirements() {
    return {.window = "GJiShu4_form",
            .pageCaptions = inputPages(4),
            .pages = {designPage(), servicePage(), fabricationPage()}};
}

} // namespace korvex::documents
