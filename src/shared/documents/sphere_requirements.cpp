#include "shared/documents/requirement_forms.h"
#include "shared/documents/requirement_sections.h"

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

Form::Page designPage() {
    return {.left = {{"",
                      {{{1, 1}, "Tx1", "设计压力      MPa"},
                       {{1, 2}, "Tx2", "最高工作压力     MPa"},
                       {{1, 3}, "Tx3", "设计温度      ℃"},
                       {{1, 4}, "Tx4", "最高/最低工作温度 ℃"},
                       {{1, 5}, "Tx5", "液压试验压力  MPa"},
                       {{1, 6}, "Tx6", "气密试验压力     MPa"},
                       {{1, 7}, "Tx7", "基本风压      MPa"},
                       {{1, 8}, "Tx8", "雪             压       Pa"},
                       {{1, 9}, "Co9", "地震烈度  (里氏度)", 22},
                       {{1, 10}, "Co10", "场  地  土  类  别", 23, Form::Coded},
                       {{1, 11}, "Tx11", "主要受压元件材料"}}}},
            .right = {{"",
                       {{{1, 12}, "Co12", "容器类别", 16},
                        {{1, 13}, "Tx13", "物料名称"},
                        {{1, 14}, "Co14", "物  料  特  性", 15},
                        {{1, 15}, "Tx15", "物料重度  kgf/m^3"},
                        {{1, 16}, "Tx16", "全    容    积     m^3"},
                        {{1, 17}, "Tx17", "充装系数"},
                        {{1, 18}, "Tx18", "空  重  kg"},
                        {{1, 19}, "Tx19", "充满水总重 kg"},
                        {{1, 20}, "Co20", "法     规", 17},
                        {{1, 21}, "Co22", "设计标准", 18}}}}};
}

Form::Page servicePage() {
    return {.left = {{"",
                      {{{2, 1}, "Tex1", "腐  蚀  裕  量   mm"},
                       {{2, 2}, "Tex2", "焊 接 接 头 系 数"},
                       {{2, 3}, "Tex3", "安全阀开启压力 MPa"}}},
                     {"保   温", {{{2, 4}, "Com4", "材 料", 1}, {{2, 5}, "Tex5", "厚  度  mm"}}}},
            .right = {painting({2, 6}, {"Com7", "Com6", "Com8"}),
                      {"", {{{3, 1}, "Comb1", "标准，规范", 4}, {{3, 2}, "Comb2", "材 料 要 求", 5}}}}};
}

Form::Page fabricationPage() {
    return {
        .left = {{"", {{{3, 3}, "Comb3", "材料无损检测", 6}, {{3, 4}, "Comb4", "焊接规程", 7}}},
                 {"焊接接头无损检测", {{{3, 5}, "Comb5", "类  别", 13}, {{3, 6}, "Comb6", "标  准", 14}}},
                 {"焊缝磁粉渗透探伤", {{{3, 7}, "Comb7", "部  位", 24}, {{3, 8}, "Comb8", "标  准", 25}}}},
        .right = {{"", {{{3, 9}, "Comb9", "包装及运输", 12}, {{3, 10}, "Comb10", "产品焊接试板", 8}}},
                  {"焊缝探伤复验类别", {{{3, 11}, "Comb11", "类  别", 13}, {{3, 12}, "Comb12", "标  准", 14}}},
                  {"", {{{3, 13}, "Comb13", "管口及支座方位", 11}, {{3, 14}, "Comb14", "热 处 理", 9}}}}};
}

} // namespace

Form sphereRequirements(const Path& workDir) {
    return {.window = "gjishu2_form",
            .pageCaptions = inputPages(4),
            .pages = {designPage(), servicePage(), fabricationPage()},
            .answersKeys = true,
            .requirementsFile = workDir / "sb10.yq"};
}

} // namespace korvex::documents
