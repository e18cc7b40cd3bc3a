#include "sphere/table_forms.h"

#include "forms/control.h"

#include <fmt/core.h>

namespace korvex::sphere {
namespace {

using enum TableColumn::Editor;

std::vector<TableColumn> extraColumns(const char* xHint, const char* yHint) {
    return {{"图号或标准号", 13},
            {"名称", 14},
            {"材料", 14, Materials, "Combo1", {"matname8.txt"}},
            {.heading = "数量", .width = 7, .number = true},
            {.heading = "单重", .width = 7, .number = true},
            {"备注", 14},
            {.heading = "件号引出点X坐标", .width = 15, .hint = xHint, .number = true},
            {.heading = "件号引出点Y坐标", .width = 15, .hint = yHint, .number = true}};
}

/// The buttons are numbered from the right.
std::vector<PictureChoice> jointForms() {
    constexpr int count = 7;
    std::vector<PictureChoice> forms;
    for (int code = 1; code <= count; ++code)
        forms.push_back({elementName("NodeButton", count - code), fmt::format("形式 {}", code),
                         fmt::format("PipeJoint{}.bmp", code)});
    return forms;
}

} // namespace

TableForm shellWeldsForm() {
    return {
        .name = "ShellNodeTable",
        .caption = "球壳焊缝节点",
        .grid = "ShellNode",
        .records = at::shellWelds,
        .count = at::shellWeldCount,
        .corner = "节点序号",
        .columns = {{"焊接方式", 10, ChoiceCode, "Combo(0)", {"手工焊", "自动焊"}},
                    {"坡口形式", 10, Pictures},
                    {"焊缝名称", 16, Names, "Combo(1)", {"纵焊缝焊接尺寸", "环焊缝焊接尺寸"}}},
        .picturesCaption = "坡口形式",
        .pictures = {{"Groove(0)", "1  根部在内侧", "grv1.bmp"}, {"Groove(1)", "2  根部在外侧", "grv2.bmp"}}};
}

TableForm nozzleWeldsForm() {
    const Texts welds{"人孔颈与法兰对接焊缝", "接管与法兰对接焊缝", "厚壁管与法兰对接焊缝",
                      "接管与厚壁管对接焊缝", "接管与锻件对接焊缝"};
    return {.name = "TubeNode",
            .caption = "管法兰焊接节点",
            .grid = "NodeTable",
            .records = at::nozzleWelds,
            .columns =
                {{"焊缝形式", 9, Pictures},
                 {.heading = "管子壁厚", .width = 9, .number = true},
                 {.heading = "被连接件壁厚", .width = 13, .hint = "指法兰、厚壁管、整体锻件", .number = true},
                 {"所在位置", 9, Choice, "Combo(1)", {"上极板", "下极板"}},
                 {"焊缝名称", 20, Choice, "Combo(0)", welds, "注意: 如果此项不输,则出补强部件图时没有坡口图"}},
            .picturesCaption = "焊缝节点形式",
            .pictures = jointForms()};
}

TableForm shellExtrasForm() {
    return {.name = "NullPart",
            .caption = "球罐空件号",
            .grid = "NullTable",
            .records = at::shellExtras,
            .count = at::shellExtraCount,
            .numberPrefix = " ",
            .columns = extraColumns("以球壳中心为原点, X轴为右向水平轴,点击帮助可查看示意图",
                                    "以球壳中心为原点, Y轴为垂直轴,点击帮助可查看示意图"),
            .hasHelp = true,
            .typesOnClick = true};
}

TableForm columnExtrasForm() {
    return {.name = "NullSup",
            .caption = "支柱空件号",
            .grid = "NullTable",
            .records = at::columnExtras,
            .count = at::columnExtraCount,
            .columns = extraColumns("以底板底部中心为原点, X轴为右向水平轴,点击帮助可查看示意图",
                                    "以底板底部中心为原点, Y轴为垂直轴,点击帮助可查看示意图"),
            .hasHelp = true,
            .typesOnClick = true};
}

} // namespace korvex::sphere
