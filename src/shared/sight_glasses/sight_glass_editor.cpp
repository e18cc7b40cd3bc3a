#include "shared/sight_glasses/sight_glass_editor.h"

#include "formats/numbers.h"
#include "shared/openings/opening_list_dialog.h"
#include "shared/openings/size_table.h"

namespace korvex::sight_glasses {
namespace {

using namespace openings;

const Texts standards{"JB593-64", "JB595-64", "HGJ501-86", "HGJ502-86"};
const CodeTable<float> pressureValues{
    {{"常压", 0}, {"2.5", 2.5}, {"6", 6}, {"10", 10}, {"16", 16}, {"25", 25}, {"40", 40}, {"64", 64}}};

bool takesPad(std::string_view standard) {
    return standard != "JB593-64" && standard != "HGJ501-86";
}

OpeningRow rowOf(const MirrorEntry& glass, const SightGlassOptions& options) {
    return {.number = trim(glass.Number),
            .standard = trim(glass.Standard),
            .pressure = pressureValues.text(glass.PN),
            .diameter = numberText(glass.DN),
            .material = materialCodes.text(glass.GlassMatCode),
            .location = locationCodes.text(glass.LocationCode),
            .view = options.places.viewCodes.text(glass.ViewCode),
            .position = numberText(glass.Position),
            .angle = numberText(glass.Angle),
            .azimuth = numberText(glass.Azimuth),
            .padDiameter = numberText(standardPads.outsideDiameter(glass.PadOD, glass.DN)),
            .padThickness = numberText(glass.PadThick),
            .padMaterial = trim(glass.PadMaterial),
            .groove = grooveOf(glass.PadOD)};
}

/// Where a text of the row has no code, the item stays as `glass` has it.
MirrorEntry entryOf(const OpeningRow& row, const SightGlassOptions& options, MirrorEntry glass) {
    const auto cut = [&](const std::string& text, int width) {
        return options.shortTexts ? left(text, width) : text;
    };
    glass.Number = cut(row.number, 4);
    glass.Standard = cut(row.standard, 20);
    glass.PN = pressureValues.code(row.pressure, glass.PN);
    glass.DN = toInt16(row.diameter);
    glass.GlassMatCode = materialCodes.code(row.material, glass.GlassMatCode);
    glass.Position = enteredSingle(row.position, glass.Position);
    glass.Angle = enteredSingle(row.angle, glass.Angle);
    glass.Azimuth = enteredSingle(row.azimuth, glass.Azimuth);
    glass.BevelCode = grooveCodes.code(row.groove);
    glass.PadOD = storedPadDiameter(row.padDiameter, glass.BevelCode);
    glass.PadThick = enteredSingle(row.padThickness, glass.PadThick);
    glass.PadMaterial = cut(row.padMaterial, 20);
    glass.LocationCode = locationCodes.code(row.location, glass.LocationCode);
    if (glass.LocationCode == onRightHead) glass.LocationCode = onHead; // as the projects store it
    glass.ViewCode = options.places.viewCodes.code(row.view, glass.ViewCode);
    return glass;
}

/// A handed-in entry keeps what the designer has left as it was shown: a text longer than its box, and a groove
/// code that its pad diameter does not carry.
MirrorEntry keptWhereShown(MirrorEntry entered, const OpeningRow& row, const MirrorEntry& stored,
                           const SightGlassOptions& options) {
    const OpeningRow shown = rowOf(stored, options);
    const auto keep = [&](auto cell, auto... items) {
        if (row.*cell == shown.*cell) ((entered.*items = stored.*items), ...);
    };
    keep(&OpeningRow::number, &MirrorEntry::Number);
    keep(&OpeningRow::standard, &MirrorEntry::Standard);
    keep(&OpeningRow::padMaterial, &MirrorEntry::PadMaterial);
    if (row.groove == shown.groove)
        keep(&OpeningRow::padDiameter, &MirrorEntry::BevelCode, &MirrorEntry::PadOD);
    return entered;
}

ListWording listWording(const SightGlassOptions& options) {
    return {.windowName = "YMirror_Form",
            .caption = "视镜输入数据",
            .frameCaption = "视镜",
            .showList = "显示已输入内容",
            .gap = options.listGap,
            .generalPicture = "ymirpic.bmp",
            .tooMany = "视镜安装数量超限",
            .tooManyOnShell = "筒体上视镜不能超限",
            .tooManyOnHeads = "封头上视镜不能超限",
            .startAfresh = "已存的视镜数据将被刷新"};
}

class SightGlassEditor : public OpeningListDialog {
public:
    SightGlassEditor(const Installation& installation, const SightGlasses& glasses,
                     const SightGlassOptions& options)
        : OpeningListDialog(installation, options.places, listWording(options)), options_(options),
          handedIn_(glasses), sizes_(readSizeRows(installation, "com\\ymirror.dat", {4, 5, 3}, 12)) {
        const Fields make{{"编    号", number},
                          {"标 准 号", standard},
                          {"公称压力 kg", pressure},
                          {"公称直径 mm", diameter},
                          {"视镜材料", material}};
        const Fields place{{"视图方式", view},
                           {positionLabel, position},
                           {options.azimuthLabel, azimuth},
                           {options.angleLabel, angle},
                           {"安装部位", location}};
        const Row pad{Fields{{"外    径 mm", padDiameter}, {"厚    度 mm", padThickness}},
                      Fields{{"材    料", padMaterial}, {named("Label12", "坡口形式"), groove}}};
        layout(around(Column{mainFrame.holding(Row{make, place}), padFrame.holding(pad)}));

        standard.addAll(standards);
        fields.bind({{material, &OpeningRow::material}});
        standard.onClick = fields.byDesigner([this] { chooseStandard(); });
        pressure.onClick = fields.byDesigner([this] { choosePressure(); });
        diameter.onClick = fields.byDesigner([this] { chooseDiameter(); });
        padDiameter.onChange = fields.byDesigner([this] { changePad(); });
        material.onLostFocus = [this] { row().material = material.text(); };
        connectPictures();
        connectHints();

        OpeningRows loaded;
        for (int i = 0; i < std::ssize(glasses) && i < mostOpenings; ++i)
            loaded.emplace_back(rowOf(glasses[i], options)).source = i;
        load(loaded);
    }

    SightGlasses entered() const { return entered_; }

private:
    void connectPictures() {
        number.onGotFocus = [this] { showStandardPicture(); };
        standard.onLostFocus = [this] {
            showStandardPicture();
            gather();
        };
        if (options_.picturesLocation) location.onGotFocus = location.onLostFocus = position.onGotFocus;
    }

    void connectHints() {
        const auto event = options_.hintsOnFocus ? &Control::onGotFocus : &Control::onPointer;
        const auto explain = [&](Control& control, const ByPlace<std::string>& texts) {
            also(control.*event, [this, texts] { hint.setText(texts.at(location.text())); });
        };
        explain(position, {.shell = options_.datumHint});
        explain(angle, hints::angle);

        const std::vector<HintPanel::Hint> plain{
            {azimuth, hints::azimuth}, {padDiameter, hints::padDiameter}, {padThickness, hints::padThickness}};
        if (options_.hintsOnFocus) return hint.showOnFocus(plain);
        hint.showOnPointer(plain);
        hint.showOnPointer({{number, hints::number}});
        clearHintUnder({mainFrame, padFrame, commandFrame});
    }

    void showStandardPicture() {
        picture.load(standardPicture(installation_, standard.text(), wording_.generalPicture));
    }

    static bool offers(const SizeRow& size, const OpeningRow& entry) {
        return findPressure(size.pressures, entry.pressure) >= 0;
    }

    Texts diametersFor(const OpeningRow& entry) const {
        return offered(sizes_, entry.standard, &SizeRow::diameters,
                       [&](const SizeRow& size) { return offers(size, entry); });
    }

    Texts materialsFor(const OpeningRow& entry) const {
        return offered(sizes_, entry.standard, &SizeRow::makes, [&](const SizeRow& size) {
            return offers(size, entry) && indexOf(size.diameters, entry.diameter) >= 0;
        });
    }

    void chooseStandard() {
        row().standard = standard.text();
        const bool padded = takesPad(standard.text());
        setEnabled({padDiameter, padThickness, padMaterial}, padded);
        groove.setVisible(padded);
        if (!padded) {
            padDiameter.setText("0");
            padThickness.setText("0");
            padMaterial.setText("");
        }
        pressure.setItems(offered(sizes_, standard.text(), &SizeRow::pressures));
        if (stage() == Stage::Recalled) pressure.selectText(row().pressure);
        showStandardPicture();
    }

    void choosePressure() {
        row().pressure = pressure.text();
        diameter.setItems(diametersFor(row()));
        diameter.select(stage() == Stage::Recalled ? diameter.find(row().diameter) : 0);
    }

    void chooseDiameter() {
        row().diameter = diameter.text();
        if (takesPad(standard.text()) && stage() != Stage::Recalled) {
            if (const auto pad = standardPads.padFor(diameter.text())) padDiameter.setText(*pad);
            proposePad();
            groove.setVisible(true);
        }
        material.setItems(materialsFor(row()));
        if (stage() == Stage::Recalled) material.selectText(row().material);
    }

    bool hasPad() const { return numberValue(padDiameter.text()) > 0; }

    void adaptToPad() {
        groove.setVisible(takesPad(standard.text()) &&
                          standardPads.padFor(row().diameter) == padDiameter.text());
        setEnabled({padThickness, padMaterial, groove}, hasPad());
    }

    void changePad() {
        adaptToPad();
        if (!groove.visible() || !hasPad()) groove.setText("");
        if (hasPad()) return;
        padThickness.setText("");
        padMaterial.setText("");
    }

    // What the list asks of this kind of opening.

    void offerChoicesFor(const OpeningRow& shown) override {
        pressure.setItems(offered(sizes_, shown.standard, &SizeRow::pressures));
        diameter.setItems(diametersFor(shown));
        material.setItems(materialsFor(shown));
    }

    void adaptToShown() override {
        adaptToPad();
        if (!takesPad(standard.text())) setEnabled({padDiameter, padThickness, padMaterial}, false);
        showStandardPicture();
    }

    std::vector<Check> checks() const override {
        const bool padThin = hasPad() && typedNumber(padThickness.text(), Narrowing::Single) <= 0;
        return {{isBlank(number.text()), "请您正确输入编号"},
                {isBlank(standard.text()), "请您正确输入标准号"},
                {isBlank(pressure.text()), "请您正确输入公称压力"},
                {isBlank(diameter.text()), "请您正确输入公称直径"},
                {isBlank(material.text()), "请您正确输入视镜材料"},
                {isBlank(position.text()), "请您正确输入安装位置"},
                {isBlank(view.text()), "请您正确输入视图方式"},
                {padThin, "请您正确输入补强圈厚度"}};
    }

    void count(Tally& tally, const OpeningRow& entry, bool forAdding) const override {
        if (isShell(entry.location) ? entry.live || forAdding : entry.live && !isBlank(entry.number))
            tally.add(entry.location.empty() ? "封头" : entry.location);
    }

    /// They say 2 whatever the limit is.
    std::string crowdedMessage(bool shell, int) const override {
        return shell ? "筒体上视镜不能超过2只" : "封头上视镜不能超过2只";
    }

    void prepareAdded(OpeningRow& copy) const override { copy.number = copy.azimuth = ""; }

    void handBack(const OpeningRows& live) override {
        entered_.clear();
        for (const OpeningRow& entry : live) {
            const MirrorEntry stored = entryAt(handedIn_, entry.source);
            const MirrorEntry glass = entryOf(entry, options_, stored);
            entered_.push_back(entry.source < 0 ? glass : keptWhereShown(glass, entry, stored, options_));
        }
    }

    const SightGlassOptions& options_;
    const SightGlasses& handedIn_;
    const SizeRows sizes_;
    SightGlasses entered_;

    PickList material{this, "Cmb4"};
};

} // namespace

std::optional<SightGlasses> editSightGlasses(const Installation& installation, const SightGlasses& glasses,
                                             const SightGlassOptions& options) {
    return runEditor<SightGlassEditor>(installation, glasses, options);
}

} // namespace korvex::sight_glasses
