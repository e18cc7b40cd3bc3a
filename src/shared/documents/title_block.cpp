#include "shared/documents/title_block.h"

#include "formats/numbers.h"
#include "shared/suite/item_marks.h"

namespace korvex::documents {

TitleBlock titleBlockOf(const Texts& fields) {
    const auto field = [&](int position) { return trim(entryAt(fields, position)); };
    return {field(0),
            field(1),
            field(2),
            field(3),
            field(4),
            field(5),
            roundedValue(field(6)),
            singleValue(field(7))};
}

Texts titleFields(const TitleBlock& block) {
    return {block.equipmentName,
            block.specification,
            block.note,
            block.projectNumber,
            block.drawingNumber,
            block.sheetCount,
            BasicNumberText(block.sheetCode),
            BasicNumberText(block.scale)};
}

std::optional<float> parseScale(std::string_view text) {
    if (text == "0" || text == " ") return 0.0F;
    if (text.starts_with("1:")) return singleValue(text.substr(2));
    return std::nullopt;
}

TitleBlockOptions towerTitleBlock() {
    return {.window = "GTuQian_Form",
            .caption = "图签数据",
            .ok = "确  认",
            .cancel = "取  消",
            .help = "",
            .hints = TitleBlockOptions::PanelOnFocus};
}

TitleBlockOptions commonTitleBlock(std::string helpFile) {
    return {.drawingNumberLabel = "图      号",
            .sheetLabel = "图 幅",
            .scaleLabel = "比 例",
            .helpFile = std::move(helpFile)};
}

TitleBlockOptions verticalVesselTitleBlock() {
    TitleBlockOptions options = commonTitleBlock("立式容器.HLP");
    int code = 0;
    for (SheetSize& sheet : options.sheets) sheet.code = ++code;
    return options;
}

TitleBlockOptions horizontalVesselTitleBlock() {
    return {.helpFile = "卧式容器.HLP", .hints = TitleBlockOptions::LinesOnPointer, .textWidth = 40};
}

TitleBlockOptions sphereTitleBlock() {
    TitleBlockOptions options = commonTitleBlock("");
    options.ok = "确  定";
    options.help = "";
    return options;
}

TitleBlockOptions floatingHeadTitleBlock() {
    TitleBlockOptions options = commonTitleBlock("浮头.HLP");
    options.sheets.resize(2);
    return forExchangerTitle(options);
}

TitleBlockOptions exchangerTitleBlock(std::string helpFile) {
    return forExchangerTitle(
        {.ok = "确    认", .cancel = "取    消", .help = "帮    助", .helpFile = std::move(helpFile)});
}

TitleBlockOptions forExchangerTitle(TitleBlockOptions options) {
    options.refusedMarks = endedTextMarks;
    return options;
}

int sheetPosition(const TitleBlockOptions& options, int sheetCode) {
    for (int i = 0; i < std::ssize(options.sheets); ++i)
        if (options.sheets[i].code == sheetCode) return i + 1;
    return 0;
}

} // namespace korvex::documents
