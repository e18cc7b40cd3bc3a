#include "formats/numbers.h"
#include "forms/desktop.h"
#include "forms/forms.h"
#include "shared/documents/title_block.h"
#include "shared/suite/item_marks.h"

namespace korvex::documents {
namespace {

using Store = std::function<void(const TitleBlock&)>;

constexpr int textCount = 6;

const Texts scales = {"0",      "1:2",   "1:2.5", "1:3",   "1:4",   "1:5",   "1:6",  "1:10",
                      "1:12.5", "1:15",  "1:20",  "1:25",  "1:30",  "1:40",  "1:50", "1:60",
                      "1:100",  "1:120", "1:125", "1:150", "1:200", "1:250", "1:300"};

const Texts textHints[textCount] = {
    {"用户输入所画设备的名称", "如: 用户可输入某某贮罐, 某某换热器, 某某塔", "可不填"},
    {"用户输入所画设备的规格", "如: 用户可输入PN1.0 DN1000 L=3000", "可不填"},
    {"在图签设备名称, 设备规格栏下填写此设备的", "附加说明文字, 无此内容可不填"},
    {"用户输入所画设备的工程号", "可不填"},
    {"用户输入所画设备的图号", "只要填入图号, 图号后拖的图纸第几张数不要", "可不填"},
    {"用户输入所画设备的图纸张数", "可不填"},
};

/// Double-spaced, in the middle of the panel.
std::string panelHint(const Texts& lines) {
    return (lines.size() == 2 ? "\n\n" : "\n") + join(lines, "\n\n");
}

class TitleBlockEditor : public Dialog {
public:
    TitleBlockEditor(const Installation& installation, const TitleBlock& block,
                     const TitleBlockOptions& options, Store store = {})
        : Dialog(options.window, options.caption), options_(options), store_(std::move(store)) {
        layout(Column{Fields{{labels_[0], texts[0]},
                             {labels_[1], texts[1]},
                             {labels_[2], texts[2]},
                             {labels_[3], texts[3]},
                             {labels_[4], texts[4]},
                             {labels_[5], texts[5]},
                             {options.sheetLabel, Row{sheet, gap(), options.scaleLabel, scale, stretch()}}},
                      options.hints == TitleBlockOptions::PanelOnFocus ? hintPanel() : hintLines(),
                      Buttons{ok, cancel, Item{help}.onlyIf(!options.help.empty())}});
        fill(block);

        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
        if (!options.helpFile.empty())
            help.onClick = [file = installation.help(options.helpFile)] { showHelp(file); };
    }

    TitleBlock entered() const {
        // A stored text that is longer than the field stays whole until it is edited.
        const auto text = [this](int i) {
            const std::string typed = texts[i].text();
            return typed == shownTexts_[i] ? typed : left(typed, options_.textWidth);
        };
        return {text(0),
                text(1),
                text(2),
                text(3),
                text(4),
                text(5),
                entryAt(sheets_, sheet.index()).code,
                parseScale(scale.text()).value_or(0)};
    }

private:
    void fill(const TitleBlock& block) {
        const Texts fields = titleFields(block);
        for (int i = 0; i < textCount; ++i) {
            texts[i].setWidth(44);
            texts[i].setText(trim(fields[i]));
            shownTexts_.push_back(texts[i].text());
        }
        if (block.sheetCode > 0 && sheetPosition(options_, block.sheetCode) == 0)
            sheets_.push_back({std::to_string(block.sheetCode), block.sheetCode});
        for (const SheetSize& size : sheets_) sheet.add(size.name);
        sheet.selectText("A1");
        for (int position = 0; position < std::ssize(sheets_); ++position)
            if (sheets_[position].code == block.sheetCode) sheet.select(position);
        scale.setText(block.scale > 0 ? "1:" + FormatNumberText(block.scale) : "0");
    }

    Item hintPanel() {
        HintPanel& hint = panel.emplace(this, "Label3", 7);
        for (int i = 0; i < textCount; ++i) hint.showOnFocus({{texts[i], panelHint(textHints[i])}});
        hint.showOnFocus(
            {{sheet, panelHint({"默认值为A1", "用户也可通过下拉方式选择图纸的大小", "如A0或A1加长"})},
             {scale, panelHint({"默认值为0, 程序自动计算比例, 绘制装配图",
                                "用户也可通过下拉方式选择比例或直接输入比例", "直接输入比例请输入1:X, 如1:7"})},
             {ok, ""},
             {cancel, ""}});
        return Group{"", hint, "Frame1"};
    }

    Item hintLines() {
        for (const char* name : {"Label3", "Label4", "Label5"}) lines.emplace_back(this, name).setHeight(1);
        const auto showing = [this](const Texts& hint) -> Handler {
            return [this, hint] {
                for (int i = 0; i < std::ssize(lines); ++i) lines[i].setText(entryAt(hint, i));
            };
        };

        const bool byPointer = options_.hints == TitleBlockOptions::LinesOnPointer;
        for (int i = 0; i < textCount; ++i)
            (byPointer ? texts[i].onPointer : texts[i].onGotFocus) = showing(textHints[i]);
        if (byPointer) onPointer = showing({});
        sheet.onGotFocus = showing({"默认值为A1, 用户也可通过下拉方式选择图", "纸的大小, 如A0或A1加长"});
        scale.onGotFocus =
            showing({"默认值为0, 程序自动计算比例, 绘制装配图", "用户也可通过下拉方式选择比例或直接输入比例,",
                     "直接输入比例请输入1:X, 如1:7"});
        return Group{"提  示  栏", Column{lines[0], lines[1], lines[2]}};
    }

    void confirm() {
        for (int i = 0; i < textCount; ++i) refuseMarks(labels_[i], texts[i].text(), options_.refusedMarks);
        if (sheet.index() < 0) return tell("图副项不能为空");
        if (!parseScale(scale.text()))
            return tell("用户输入比例数据有误.\n应输入1:X或下拉框中选或输入 0",
                        {.title = "比例数据输入错误", .icon = Icon::Warning});
        if (store_) store_(entered());
        accept();
    }

    const TitleBlockOptions options_;
    const Store store_;
    const std::string labels_[textCount] = {
        "设 备 名 称", "设 备 规 格", "附 加 说 明", "工  程  号", options_.drawingNumberLabel, "图 纸 张 数"};
    /// Those on offer, and a stored code that none of them has.
    std::vector<SheetSize> sheets_ = options_.sheets;
    Texts shownTexts_;

    Controls<TextBox> texts{this, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}};
    PickList sheet{this, "Combo1", 12};
    ComboBox scale{this, "Combo2", scales};
    std::optional<HintPanel> panel;
    std::deque<Label> lines;
    Button ok{this, "Command1", options_.ok}, cancel{this, "Command2", options_.cancel},
        help{this, "Command3", options_.help};
};

} // namespace

std::optional<TitleBlock> editTitleBlock(const Installation& installation, const TitleBlock& block,
                                         const TitleBlockOptions& options) {
    return runEditor<TitleBlockEditor>(installation, block, options);
}

std::unique_ptr<Window> makeTitleBlockWindow(const Installation& installation, const TitleBlock& block,
                                             const TitleBlockOptions& options, Store store) {
    return std::make_unique<TitleBlockEditor>(installation, block, options, std::move(store));
}

} // namespace korvex::documents
