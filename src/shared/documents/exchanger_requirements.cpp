#include "formats/numbers.h"
#include "shared/documents/requirement_forms.h"
#include "shared/documents/requirement_sections.h"
#include "shared/suite/item_marks.h"

#include <algorithm>

namespace korvex::documents {
namespace {

using Form = RequirementsForm;

constexpr int shell = ShellDesignTexts, extra = ExtraDesignTexts, work = RequirementTexts,
              tube = TubeDesignTexts;

std::vector<Form::DesignRow> designRows() {
    return {{"设计压力             MPa", {shell, 1}, {tube, 1}},
            {"最高工作压力         MPa", {shell, 2}, {tube, 2}},
            {"设计温度              ℃", {shell, 3}, {tube, 3}},
            {"进口最高/最低工作温度 ℃", {shell, 4}, {tube, 4}},
            {"出口最高/最低工作温度 ℃", {shell, 5}, {tube, 5}},
            {"液压试验压力         MPa", {shell, 6}, {tube, 6}},
            {"气密试验压力         MPa", {shell, 7}, {tube, 7}},
            {"物料名称", {shell, 12}, {tube, 9}},
            {"物料特性", {shell, 13}, {tube, 10}, 15},
            {"腐蚀裕量             mm", {extra, 1}, {extra, 2}},
            {"A 类焊接接头系数", {extra, 3}, {extra, 4}},
            {"B 类焊接接头系数", {extra, 5}, {extra, 6}},
            {"程      数", {extra, 7}, {extra, 8}}};
}

Form::Page generalPage() {
    return {
        .left = {{"",
                  {{{shell, 11}, "Combo22", "容器类别", 16},
                   {{tube, 8}, "Text1", "换热面积 m^2"},
                   {{shell, 9}, "Text2", "换热器型号"},
                   {{shell, 18}, "Combo23", "法规", 17},
                   {{shell, 19}, "Combo24", "设计标准", 18},
                   {{shell, 10}, "Text8", "主要受压元件材料"},
                   {{extra, 14}, "Text9", "封头各部位实测厚度不小于 mm"},
                   {{work, 1}, "Combo4", "标准，规范", 4}}},
                 {"保   温", {{{extra, 10}, "Combo1", "材   料", 1}, {{extra, 11}, "Text7", "厚    度  mm"}}}},
        .right = {weights({shell, 14}, {"Text3", "Text4", "Text5", "Text6"}),
                  painting({extra, 12}, {"Combo3", "Combo2", "Combo25"})}};
}

Form::Page fabricationPage() {
    return {
        .left = {{"",
                  {{{work, 2}, "Combo5", "材 料 要 求", 5},
                   {{work, 3}, "Combo6", "材料无损检测", 6},
                   {{work, 4}, "Combo7", "焊接规程", 7},
                   {{work, 5}, "Combo8", "产品焊接试板", 8}}},
                 weldTesting("壳程焊接接头无损检测", {work, 6}, {"Combo13", "Combo14", "Combo15", "Combo16"})},
        .right = {
            {"",
             {{{work, 14}, "Combo9", "热 处 理", 9},
              {{work, 15}, "Combo10", "表 面 处 理", 10},
              {{work, 16}, "Combo11", "管口及支座方位", 11},
              {{work, 17}, "Combo12", "包装及运输", 12}}},
            weldTesting("管程焊接接头无损检测", {work, 10}, {"Combo17", "Combo18", "Combo19", "Combo20"})}};
}

/// `number` counts from 1.
void relabelRow(Form& form, int number, std::string label) {
    form.designRows.at(number - 1).label = std::move(label);
}

/// Only the fields that are stored as numbers: a temperature such as "0/40" is a text.
void hideZeros(Requirements& requirements) {
    const auto hide = [&](int group, std::initializer_list<int> fields) {
        for (const int field : fields)
            if (numberValue(requirements.text({group, field})) == 0) requirements[{group, field}].clear();
    };
    hide(shell, {1, 2, 3, 6, 7, 14, 15, 16, 17});
    hide(tube, {1, 2, 3, 6, 7, 8});
    hide(extra, {1, 2, 3, 4, 5, 6, 7, 8});
}

void presetWeldRods(WeldRods& table) {
    if (std::ranges::any_of(table.materials, [](const std::string& material) { return !isBlank(material); }))
        return;
    table.materials[0] = "Q235-A";
    table.materials[1] = "0Cr19Ni9";
    table.rods[0][0] = "J422";
}

} // namespace

Form exchangerRequirements() {
    return {.window = "ghjishu_form",
            .pageCaptions = inputPages(4),
            .designHeadings = {"     壳       程", "     管       程"},
            .designRows = designRows(),
            .pages = {generalPage(), fabricationPage()},
            .copies = {{.from = {tube, 8}, .to = {shell, 8}}},
            .trimsTexts = true,
            .trimsPaint = true,
            .refusedMarks = std::string{endedTextMarks}};
}

Form horizontalUTubeRequirements() {
    Form form = exchangerRequirements();
    relabelRow(form, 7, "气密试验压           MPa");
    return form;
}

Form floatingHeadRequirements(const Path& tempDrive) {
    Form form = exchangerRequirements();
    form.designHeadings = {"       壳       程", "       管       程"};
    relabelRow(form, 1, "设计压力  MPa");
    relabelRow(form, 2, "最高工作压力 MPa");
    relabelRow(form, 3, "设计温度  ℃");
    relabelRow(form, 6, "液压试验压力    MPa");
    relabelRow(form, 7, "气密试验压力    MPa");
    relabelRow(form, 10, "腐蚀裕量   mm");
    relabel(form, {{"Text7", "厚 度  mm"}});
    form.prepare = [](Requirements& requirements) {
        hideZeros(requirements);
        presetWeldRods(requirements.weldRods);
    };
    form.trimsTexts = false;
    form.requirementsFile = tempDrive / "sb1.yq";
    return form;
}

} // namespace korvex::documents
