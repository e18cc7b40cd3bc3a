#include "shared/supports/saddle_editor.h"

#include "formats/numbers.h"
#include "forms/desktop.h"
#include "forms/forms.h"
#include "shared/suite/item_marks.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::supports {
namespace {

struct SaddleType {
    std::string name, duty, picture;
    int leastDN = 0, greatestDN = 0;
    /// As the hint tells them.
    std::string diameters;
    bool hasPad = true;

    bool serves(int dn) const { return leastDN <= dn && dn <= greatestDN; }
};

const SaddleType saddleTypes[] = {
    {"A", "轻型", "gsupa.bmp", 901, 4000, "1000~4000"},
    {"BI", "重型", "gsupb1.bmp", 159, 4000, "159~426或300~4000"},
    {"BII", "重型", "gsupb2.bmp", 1500, 4000, "1500~4000"},
    {"BIII", "重型", "gsupb3.bmp", 159, 900, "159~426或300~900", false},
    {"BIV", "重型", "gsupb4.bmp", 159, 900, "159~426或300~900"},
    {"BV", "重型", "gsupb5.bmp", 159, 900, "159~426或300~900", false},
};

/// The codes of the section options.
constexpr std::int16_t unsectionedCodes[] = {1, 2, 0};

/// With no type stored, the first that serves the diameter; -1 if the stored one does not.
int preselectedType(int stored, int dn) {
    for (int position = 0; position < std::ssize(saddleTypes); ++position)
        if (saddleTypes[position].serves(dn) && (stored == 0 || stored == position + 1)) return position;
    return -1;
}

/// The diameters of the standard's saddles. A table that holds none is reported, so that the designer is not
/// sent to correct a diameter that no table could match.
std::vector<double> standardDiameters(const Installation& installation) {
    constexpr auto table = "com\\gsupdat";
    std::vector<double> diameters;
    const bool read = installation.readRows(table, [&](ItemReader& reader) {
        if (const double dn = numberValue(trim(reader.line())); dn > 0) diameters.push_back(dn);
    });
    if (read && diameters.empty())
        installation.report(
            {.table = installation.file(table),
             .message = fmt::format("文件 {} 中没有鞍式支座的直径数据。", installation.file(table).text())});
    return diameters;
}

std::vector<Options::Entry> typeOptions(const std::string& indent) {
    std::vector<Options::Entry> options;
    for (const SaddleType& type : saddleTypes)
        options.push_back({fmt::format("Op{}", options.size() + 1), indent + type.name + "型"});
    return options;
}

std::string typeHint(const SaddleType& type, const SaddleTexts& texts) {
    return fmt::format("用户所选 {} {} 图样见{},直径范围{} ,{}", type.duty, type.name, texts.pictureIs,
                       replaceAll(type.diameters, "~", texts.rangeSign), type.hasPad ? "带垫板" : "不带垫板");
}

std::string positiveOr(float value, const std::string& otherwise) {
    return value > 0 ? numberText(value) : otherwise;
}

class SaddleEditor : public Dialog {
public:
    SaddleEditor(const Installation& installation, const Saddles& saddles, const SaddledShell& shell,
                 const SaddleForm& form, std::function<void(const Saddles&)> store)
        : Dialog("gsupport_form", form.texts.caption), installation(installation), stored(saddles),
          shell(shell), form(form) {
        if (form.needsStandardDiameter) {
            const std::vector<double> diameters = standardDiameters(installation);
            const bool listed = std::ranges::find(diameters, shell.dn) != diameters.end();
            if (!listed && !diameters.empty())
                tell("用户输入筒体公称直径数据有误.\n标准鞍式支座无此直径数据, 请在主体参数中重新输入",
                     {"筒体公称直径数据输入错误", Icon::Warning});
            if (!listed) {
                close();
                return;
            }
        }
        arrange();
        giveHints();
        type.onClick = [this] { showType(); };
        showStored();

        if (form.proposesSpacing) leftPosition.onLostFocus = [this] { proposeSpacing(); };
        ok.onClick = [this, store = std::move(store)] {
            if (!positionsFit()) return;
            store(entered());
            accept();
        };
        refuseMarksAt(*this, ok, form.refusedMarks);
        cancel.onClick = [this] { close(); };
        help.onClick = [this] { showHelp(this->installation.help(this->form.helpFile)); };
    }

private:
    void arrange() {
        const Item diameter = named("Lab", fmt::format("(DN={})", shell.dn)).onlyIf(form.hintLine);
        const Row pad{Fields{{named("Label5", "材料"), padMaterial}},
                      Fields{{named("Label6", "宽度 mm"), padWidth}},
                      Fields{{named("Label7", "厚度 mm"), padThickness}}};
        const Fields sizes{{named("Label1", "支座材料"), material},
                           {named("Label3", "左支座位置 mm"), leftPosition},
                           {named("Label2", "支座高度 mm"), height},
                           {named("Label4", "两支座间距 mm"), spacing}};
        const Item explanation =
            form.hintLine ? Item{Column{picture, hint}} : Row{Group{"提  示", hint, "Frame5"}, picture};
        layout(Column{typeFrame.holding(Row{type.across(), diameter}), padFrame.holding(pad),
                      Row{sizes, fixedFrame.holding(fixed.down()), sectionFrame.holding(unsectioned.down())},
                      explanation, Buttons{ok, cancel, Item{help}.onlyIf(!form.helpFile.empty())}});
    }

    void giveHints() {
        std::vector<HintPanel::Hint> hints{
            {height, "若输入的支座高度小于 JB/T4712-92 规定值, 程序将自动取规定值"},
            {leftPosition, "左端环缝线或法兰密封面至支座中心线的距离"},
            {padWidth, "若输入的垫板宽度小于 JB/T4712-92 规定值, 程序将自动取规定值"},
            {padThickness, "若输入的垫板厚度小于 JB/T4712-92 规定值, 程序将自动取规定值"}};
        for (int i = 0; i < type.count(); ++i) hints.push_back({type[i], typeHint(saddleTypes[i], form.texts)});
        if (form.proposesSpacing)
            hints.push_back({spacing, "此值是系统根据左支座位置计算值，用户可根据需要修改 "});

        if (form.hintsFollowFocus) {
            hint.showOnFocus({{spacing, ""}, {material, ""}, {padMaterial, ""}});
            for (Options* group : {&fixed, &unsectioned})
                for (Option& option : *group) hints.push_back({option, ""});
            return hint.showOnFocus(hints);
        }
        hint.showOnPointer({{typeFrame, ""}, {fixedFrame, ""}, {padFrame, ""}, {sectionFrame, ""}});
        hint.showOnPointer(hints);
        onPointer = [this] { hint.setText(""); };
    }

    void showStored() {
        for (int i = 0; i < type.count(); ++i) type[i].setEnabled(saddleTypes[i].serves(shell.dn));
        type.select(preselectedType(stored.type, shell.dn));

        showMaterial(material, form.materialTable, stored.material);
        showMaterial(padMaterial, "com\\MATNAME1.TXT", stored.padMaterial);
        height.setText(stored.height != 0 ? numberText(stored.height) : shell.dn >= 1500 ? "250" : "200");
        leftPosition.setText(positiveOr(stored.leftPosition, ""));
        spacing.setText(positiveOr(stored.spacing, ""));
        padWidth.setText(positiveOr(stored.padWidth, form.texts.noPadSize));
        padThickness.setText(positiveOr(stored.padThickness, form.texts.noPadSize));

        // Every fixing shows one option: 1 or less (-1, none chosen yet, among them) the left saddle, 2 the
        // right one, any other neither.
        fixed.select(stored.fixed <= 1 ? 0 : stored.fixed == 2 ? 1 : 2);
        const int section = indexOf(unsectionedCodes, stored.unsectioned);
        unsectioned.select(section < 0 && form.unnamedSectionIsLeft ? 0 : section);
    }

    void showMaterial(ComboBox& box, std::string_view table, std::string_view name) const {
        box.addAll(installation.lines(table));
        box.setText(isBlank(name) ? "Q235-A" : trim(name));
    }

    SaddleType shownType() const { return entryAt(saddleTypes, type.index()); }

    void showType() {
        padFrame.setEnabled(shownType().hasPad);
        picture.load(installation.picture(shownType().picture));
    }

    void proposeSpacing() { spacing.setText(numberText(shell.length - 2 * singleValue(leftPosition.text()))); }

    bool positionsFit() const {
        return liesOnShell(leftPosition, "左支座位置数据输入错误",
                           "用户输入左支座位置数据有误.\n左支座位置尺寸应在壳体长度范围内") &&
               liesOnShell(spacing, "两支座间距数据输入错误",
                           "用户输入两支座间距数据有误.\n两支座间距应在壳体长度范围内");
    }

    /// Tells the fault if not.
    bool liesOnShell(const TextBox& box, const std::string& title, std::string_view fault) const {
        const float distance = singleValue(box.text());
        if (distance > 0 && distance < shell.length) return true;
        tell(fmt::format("{}\n壳体长度用户输入为 {}  mm", fault, BasicNumberText(shell.length)),
             {title, Icon::Warning});
        return false;
    }

    /// Fails for a length that a project which keeps whole millimetres could not hold.
    static float lengthIn(const TextBox& box) {
        toInt16(box.text());
        return singleValue(box.text());
    }

    Saddles entered() const {
        Saddles saddles = stored;
        if (type.index() >= 0) saddles.type = toInt16(type.index() + 1);
        if (fixed.index() >= 0) saddles.fixed = toInt16(fixed.index() + 1);
        if (unsectioned.index() >= 0) saddles.unsectioned = unsectionedCodes[unsectioned.index()];
        saddles.material = material.text();
        saddles.padMaterial = padMaterial.text();
        if (const float typed = lengthIn(height); typed > 0) saddles.height = typed;
        saddles.leftPosition = lengthIn(leftPosition);
        saddles.spacing = lengthIn(spacing);
        if (shownType().hasPad) {
            saddles.padWidth = lengthIn(padWidth);
            saddles.padThickness = lengthIn(padThickness);
        }
        return saddles;
    }

    const Installation& installation;
    const Saddles stored;
    const SaddledShell shell;
    const SaddleForm form;
    const std::string indent = form.texts.indent + form.texts.indent;

    Frame typeFrame{this, "Frame1", "支座类型"}, fixedFrame{this, "Frame2", "支座安装方式"},
        padFrame{this, "Frame3", "支座垫板数据"}, sectionFrame{this, "Frame4", "支座剖视情况"};
    Options type{this, typeOptions(form.texts.indent)};
    Options fixed{
        this,
        {{"Op8", indent + "左支座固定"}, {"Op9", indent + "右支座固定"}, {"Op13", indent + "左右不固定"}}};
    Options unsectioned{
        this,
        {{"Op10", indent + "左支座不剖"}, {"Op11", indent + "右支座不剖"}, {"Op12", indent + "左右都不剖"}}};
    ComboBox material{this, "Combo1"}, padMaterial{this, "Combo2"};
    TextBox height{this, "Text1"}, leftPosition{this, "Text2"}, spacing{this, "Text3"};
    TextBox padWidth{this, "Text4", 7}, padThickness{this, "Text5", 7};
    PictureBox picture{this, "GsupPic", 280, 160};
    HintPanel hint{this, "Text6", form.hintLine ? 2 : 7};
    Button ok{this, "Command1", form.texts.ok}, cancel{this, "Command2", form.texts.cancel},
        help{this, "Command3", "帮   助"};
};

} // namespace

SaddleForm vesselSaddleForm() {
    return {.texts = {.caption = "鞍式支座",
                      .ok = "确   认",
                      .cancel = "取   消",
                      .pictureIs = "上图",
                      .rangeSign = "～",
                      .noPadSize = "0"},
            .hintLine = true,
            .proposesSpacing = true,
            .unnamedSectionIsLeft = true,
            .helpFile = "卧式容器.HLP"};
}

SaddleForm exchangerSaddleForm(std::string materialTable) {
    return {.texts = {.caption = "              鞍  式  支  座  输  入  菜  单",
                      .ok = "确     认",
                      .cancel = "取     消",
                      .indent = " ",
                      .pictureIs = "右图",
                      .rangeSign = "~"},
            .materialTable = std::move(materialTable),
            .needsStandardDiameter = true,
            .refusedMarks = std::string{endedTextMarks}};
}

SaddleForm floatingHeadSaddleForm() {
    SaddleForm form = exchangerSaddleForm("com\\MATNAME1.TXT");
    form.hintsFollowFocus = true;
    return form;
}

std::optional<Saddles> editSaddles(const Installation& installation, const Saddles& saddles,
                                   const SaddledShell& shell, const SaddleForm& form) {
    std::optional<Saddles> edited;
    openSaddles(installation, saddles, shell, form, [&](const Saddles& entered) {
        edited = entered;
    })->showModal();
    return edited;
}

std::unique_ptr<Window> openSaddles(const Installation& installation, const Saddles& saddles,
                                    const SaddledShell& shell, const SaddleForm& form,
                                    std::function<void(const Saddles&)> store) {
    return std::make_unique<SaddleEditor>(installation, saddles, shell, form, std::move(store));
}

} // namespace korvex::supports
