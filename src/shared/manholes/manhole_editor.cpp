#include "shared/manholes/manhole_editor.h"

#include "formats/numbers.h"
#include "forms/desktop.h"
#include "shared/manholes/manhole_rows.h"
#include "shared/openings/opening_list_dialog.h"
#include "shared/suite/item_marks.h"

#include <fmt/core.h>

namespace korvex::manholes {
namespace {

using namespace openings;

struct KindWording {
    std::string standardsFile, caption, frame, material, heightHint, numberMissing;
};

const KindWording manholeWords{
    "com\\ymanst.txt",     "人孔输入数据", "人孔", "人孔材料", "标准人孔高度填0，非标人孔填具体值",
    "请您正确输入人孔编号"};
const KindWording handholeWords{
    "com\\yhandst.txt",    "手孔输入数据", "手孔", "手孔材料", "标准手孔高度填0，非标手孔填具体值",
    "请您正确输入手孔编号"};

const KindWording& wordsFor(ManHoleKind kind) {
    return kind == ManHoleKind::Manhole ? manholeWords : handholeWords;
}

/// The standards whose cover has no side to open to.
const Texts fixedCovers{"JB577-79",   "JB2557-79",  "HG21515-95", "HG21525-95",    "JB588-79",
                        "JB589-79",   "JB590-79",   "JB591-79",   "HG 21602-1999", "HG 21604-1999",
                        "HG21528-95", "HG21529-95", "HG21530-95", "HG21531-95",    "HG21534-95"};

ListWording listWording(const ManholeOptions& options) {
    return {.windowName = options.wording.windowName,
            .caption = wordsFor(options.kind).caption,
            .frameCaption = wordsFor(options.kind).frame,
            .listPrefix = options.wording.listPrefix,
            .showList = options.wording.showList,
            .heading = options.wording.heading,
            .generalPicture = "ymanpic.bmp",
            .tooMany = "人孔安装数量超限",
            .tooManyOnShell = "筒体上人孔不能超限",
            .tooManyOnHeads = "封头上人孔不能超限",
            .startAfresh = "已存的人孔数据将被刷新"};
}

void selectSoleItem(List& list) {
    if (list.count() == 1) list.select(0);
}

class ManholeEditor : public OpeningListDialog {
public:
    ManholeEditor(const Installation& installation, const Manholes& manholes, const ManholeOptions& options)
        : OpeningListDialog(installation, options.places, listWording(options)), options_(options),
          handedIn_(manholes), sizes_(installation, options.standards) {
        arrange();
        standard.addAll(readNames(installation, words_.standardsFile));
        fields.bind({{facing, &OpeningRow::facing},
                     {material, &OpeningRow::material},
                     {openingMode, &OpeningRow::openingMode},
                     {height, &OpeningRow::height},
                     {gasketName, &OpeningRow::gasketName},
                     {gasketType, &OpeningRow::gasketType},
                     {gasketMaterial, &OpeningRow::gasketMaterial},
                     {coverType, &OpeningRow::coverType}});
        connectChoices();
        connectPictures();
        connectHints();
        also(number.onLostFocus, [this] { warnOfRepeatedNumber(); });
        help.onClick = [this] { showHelp(installation_.help(options_.helpFile)); };

        OpeningRows loaded;
        for (const ManHoleRec& record : manholes) {
            const int count = static_cast<int>(loaded.size());
            if (count == mostOpenings) break;
            loaded.emplace_back(rowOf(record, options, sizes_)).source = count;
        }
        load(loaded);
    }

    Manholes entered() const { return entered_; }

private:
    void arrange() {
        const ManholeWording& words = options_.wording;
        const Fields make{{"编      号", number},
                          {"标  准  号", standard},
                          {pressureLabel, pressure},
                          {"公称直径 mm", diameter},
                          {words.facing, facing},
                          {materialLabel, material},
                          {named("Label16", "轴耳类型"), coverType}};
        const Fields place{{"安装部位", location},
                           {"视图方式", view},
                           {positionLabel, position},
                           {"安装角度 A", angle},
                           {"安装方位角 B", azimuth},
                           {named("Label5", isManhole() ? words.manholeHeight : "手孔高度 mm"), height},
                           {"开启方式", openingMode}};
        const Fields pad{{"外 径 mm", padDiameter},
                         {"厚 度 mm", padThickness},
                         {words.padMaterial, padMaterial},
                         {named("Label12", "坡口形式"), groove}};
        const Fields gasket{
            {words.gasketName, gasketName}, {words.gasketType, gasketType}, {"材质代号", gasketMaterial}};
        layout(around(Column{mainFrame.holding(Row{make, place}),
                             Row{gasketFrame.holding(gasket), padFrame.holding(pad)}},
                      Item{help}.onlyIf(!options_.helpFile.empty())));
    }

    void connectChoices() {
        standard.onClick = fields.byDesigner([this] { chooseStandard(); });
        pressure.onClick = fields.byDesigner([this] { choosePressure(); });
        diameter.onClick = fields.byDesigner([this] { chooseDiameter(); });
        padDiameter.onChange = fields.byDesigner([this] { changePad(); });
        gasketType.onClick = fields.byDesigner([this] { chooseGasketType(); });

        // A choice further up refills these lists and then looks in the row for what they held.
        facing.onClick = fields.byDesigner([this] { row().facing = facing.text(); });
        material.onLostFocus = [this] { row().material = material.text(); };
        gasketName.onChange = fields.byDesigner([this] { row().gasketName = gasketName.text(); });
        gasketName.onClick = fields.byDesigner([this] {
            row().gasketName = gasketName.text();
            if (hasGasket(standard.text()))
                gasketType.setItems(gaskets.types(standard.text(), gasketName.text()));
        });
    }

    void connectPictures() {
        onActivate = number.onGotFocus = [this] { showStandardPicture(standard.text()); };
        openingMode.onGotFocus = [this] { showPlacePicture({"ywpic3.bmp", "ywpic3.bmp"}); };
    }

    void connectHints() {
        const ManholeHints& own = options_.hints;
        const std::vector<HintPanel::Hint> plain{{number, hints::number},
                                                 {height, words_.heightHint},
                                                 {padDiameter, hints::padDiameter},
                                                 {padThickness, hints::padThickness}};
        own.onFocus ? hint.showOnFocus(plain) : hint.showOnPointer(plain);
        hint.showOnFocus({{azimuth, hints::azimuth}});
        also(position.onGotFocus, [this] { showHint(options_.hints.position); });
        also(angle.onGotFocus, [this] { showHint(options_.hints.angle); });

        switch (own.clearing) {
        case ManholeHints::Clearing::Nothing: onPointer = {}; break;
        case ManholeHints::Clearing::BackgroundAndCommands: clearHintUnder({commandFrame}); break;
        case ManholeHints::Clearing::BackgroundAndFrames:
            clearHintUnder({mainFrame, padFrame, commandFrame});
            break;
        }
    }

    void showHint(const ByPlace<std::string>& texts) {
        if (const std::string& text = texts.at(location.text()); !text.empty()) hint.setText(text);
    }

    void showStandardPicture(std::string_view chosen) {
        picture.load(StandardPicture(installation_, chosen, options_.standards));
    }

    bool isManhole() const { return options_.kind == ManHoleKind::Manhole; }
    bool isSingle() const { return places_.limits.shell == 1 && places_.limits.heads == 1; }

    void warnOfRepeatedNumber() {
        constexpr int compared = 9;
        int equal = 0;
        for (int i = 0; i < compared; ++i) equal += entryAt(rows(), i).number == number.text() ? 1 : 0;
        if (equal > 1 && !isBlank(number.text())) tell("人孔编号重复");
    }

    // The cascade. Each choice selects the entry's own value in the next list, which runs the next choice.

    void chooseStandard() {
        row().standard = standard.text();
        pressure.setItems(sizes_.pressures(standard.text()));
        pressure.select(findPressure(pressure.items(), row().pressure));
        selectSoleItem(pressure);

        adaptToStandard(standard.text());
        offerGaskets(standard.text(), row().gasketName, stage() != Stage::Editing);
        if (options_.keepsMaterial) material.selectText(row().material);
    }

    void choosePressure() {
        row().pressure = pressure.text();
        diameter.setItems(sizes_.diameters(standard.text(), pressure.text()));
        diameter.selectText(row().diameter);

        const Texts fixed = fixedDiameters(standard.text());
        if (fixed.empty() || options_.picksSoleDiameterFirst) selectSoleItem(diameter);
        if (fixed.empty()) return;
        diameter.setItems(fixed);
        diameter.selectText(row().diameter);
    }

    void chooseDiameter() {
        row().diameter = diameter.text();
        if (standard.text().starts_with("HG 21600") || standard.text().starts_with("HG 21602"))
            padDiameter.setText("");
        if (stage() != Stage::Recalled) {
            if (const auto pad = ManHolePadTable.padFor(diameter.text())) padDiameter.setText(*pad);
            padThickness.setText("");
            padMaterial.setText("");
        }
        facing.setItems(sizes_.facings(standard.text(), pressure.text(), diameter.text()));
        facing.selectText(row().facing);
        selectSoleItem(facing);
    }

    void adaptToStandard(const std::string& chosen) {
        const bool plain = isPlain(chosen, options_.standards);
        const MaterialClasses classes = materialClasses(chosen, options_.standards);
        const bool fixed = plain || classes.assembly;
        material.setItems(plain || chosen.empty() ? plainMaterials : classes.items);
        material.setEnabled(!fixed);
        if (fixed) material.select(0);

        materialLabel.setText(chosen.empty() ? words_.material : plain ? "人孔材料" : "材料类别代号");
        pressureLabel.setText(pressureCaption(chosen));
        openingMode.setEnabled(indexOf(fixedCovers, chosen) < 0 && chosen != options_.extraFixedCover);
        gasketFrame.setEnabled(row().live && !plain);
        if (plain || hasGasket(chosen)) coverType.setVisible(hasCoverType(chosen));
        showStandardPicture(chosen);
    }

    void offerGaskets(const std::string& chosen, const std::string& name, bool dropsTypes) {
        if (isPlain(chosen, options_.standards)) {
            gasketName.clear();
            gasketType.clear();
            gasketMaterial.setText("");
        } else if (hasGasket(chosen)) {
            if (dropsTypes) gasketType.clear();
            gasketType.addAll(gaskets.types(chosen, name));
            gasketName.setItems(gaskets.names(chosen));
            gasketName.setText(name);
            coverType.select(0);
        }
    }

    void chooseGasketType() {
        const auto code = materialCodeFor(standard.text(), gasketType.text(), gasketMaterial.text());
        if (!code) return;
        gasketMaterial.setText(code->text);
        gasketMaterial.setEnabled(code->enabled);
    }

    bool hasPad() const { return numberValue(padDiameter.text()) > 0; }

    void changePad() {
        if (ManHolePadTable.padFor(row().diameter) != padDiameter.text()) groove.setText("");
        setEnabled({padThickness, padMaterial}, hasPad());
        if (hasPad()) return;
        padThickness.setText("0");
        padMaterial.setText("");
    }

    // What the list asks of this kind of opening.

    void offerChoicesFor(const OpeningRow& shown) override {
        const Texts fixed = fixedDiameters(shown.standard);
        pressure.setItems(sizes_.pressures(shown.standard));
        diameter.setItems(fixed.empty() ? sizes_.diameters(shown.standard, shown.pressure) : fixed);
        facing.setItems(sizes_.facings(shown.standard, shown.pressure, shown.diameter));
        adaptToStandard(shown.standard);
        offerGaskets(shown.standard, shown.gasketName, true);
    }

    void adaptToShown() override {
        // The designer could not fill in these lists, which are locked or never asked for.
        if (!material.enabled() && material.index() < 0) material.select(0);
        if (coverType.index() < 0) coverType.select(0);

        if (!hasGasket(standard.text())) {
            gasketName.clear();
            gasketType.clear();
        }
        setEnabled({padThickness, padMaterial}, hasPad());
        if (isSingle()) add.setEnabled(false);
    }

    void beginFirstEntry() override {
        openingMode.select(0);
        if (isManhole()) standard.select(0);
        material.select(0);
    }

    std::vector<Check> checks() const override {
        const bool gasketed = hasGasket(standard.text());
        // The code goes into the gasket's designation, which ends with it.
        static const std::string endInCode = markRefusal("垫片材质代号", endedTextMarks.front());
        const bool padThin = hasPad() && typedNumber(padThickness.text(), Narrowing::Single) == 0;
        return {{isBlank(number.text()), words_.numberMissing},
                {isBlank(standard.text()), "请您正确输入标准号"},
                {isBlank(pressure.text()), "请您正确输入公称压力"},
                {isBlank(diameter.text()), "请您正确输入公称直径"},
                {isBlank(facing.text()), "请您正确输入密封面形式"},
                {isBlank(material.text()), "请您正确输入人孔材料"},
                {isBlank(position.text()), "请您正确输入安装位置"},
                {isBlank(view.text()), "请您正确输入视图方式"},
                {padThin, "请您正确输入补强圈厚度"},
                {gasketed && isBlank(gasketType.text()), "请您正确输入垫片型式"},
                {gasketed && isBlank(gasketMaterial.text()), "请您正确输入垫片材质代号"},
                {markIn(gasketMaterial.text(), endedTextMarks) != 0, endInCode}};
    }

    void count(Tally& tally, const OpeningRow& entry, bool forAdding) const override {
        if (entry.live || forAdding) tally.add(entry.location);
    }

    std::string crowdedMessage(bool shell, int limit) const override {
        return fmt::format("{}上{}不能超过{}只", shell ? "筒体" : "封头",
                           isManhole() ? "人孔" : options_.wording.crowdedHandhole, limit);
    }

    void prepareAdded(OpeningRow& copy) const override { copy.number = copy.position = ""; }
    void prepareCopied(OpeningRow& copy) const override {
        copy.gasketName = copy.gasketType = copy.gasketMaterial = copy.coverType = "";
    }
    bool mayToggleDeleted() override { return !refused(); }
    void addEntry() override { isSingle() ? confirm() : OpeningListDialog::addEntry(); }

    /// At a location that the list does not offer, the caller keeps an opening only where it comes back as it
    /// was handed in. No view is offered there, so the checks ask for one.
    bool placeable(const OpeningRow& entry) const override {
        if (!options_.placesOfferedOnly || location.find(entry.location) >= 0) return true;
        const ManHoleRec handed = entryAt(handedIn_, entry.source);
        return entry.source >= 0 && recordOf(entry, options_, handed) == handed;
    }

    void handBack(const OpeningRows& live) override {
        entered_.clear();
        for (const OpeningRow& entry : live)
            entered_.push_back(recordOf(entry, options_, entryAt(handedIn_, entry.source)));
    }

    static constexpr GasketCatalogue gaskets{};

    const ManholeOptions& options_;
    const KindWording& words_ = wordsFor(options_.kind);
    const Manholes& handedIn_;
    ManholeSizes sizes_;
    Manholes entered_;

    Label pressureLabel{this, "Label1(1)"}, materialLabel{this, "Label1(5)"};
    PickList facing{this, "Cmb4"}, material{this, "Cmb5"}, coverType{this, "Combo4", coverTypes};
    PickList openingMode{this, wording_.listPrefix + "9", openingModes.texts()};
    TextBox height{this, "Text4"}, gasketMaterial{this, "Text12"};
    Frame gasketFrame{this, "Frame5", options_.wording.gasketFrame};
    ComboBox gasketName{this, "Combo3", 18}, gasketType{this, "Combo2"};
    Button help{this, "Command1", "帮助"};
};

} // namespace

std::optional<Manholes> editManholes(const Installation& installation, const Manholes& manholes,
                                     const ManholeOptions& options) {
    return runEditor<ManholeEditor>(installation, manholes, options);
}

} // namespace korvex::manholes
