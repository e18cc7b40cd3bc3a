#include "sphere/manhole_dialog.h"

#include "platform/files.h"
#include "shared/manholes/manhole_rows.h"
#include "sphere/data_dialog.h"
#include "sphere/manhole_record.h"
#include "sphere/slope.h"

namespace korvex::sphere {
namespace {

using namespace manholes;
using openings::OpeningRow;

char ratioSeparator(std::string_view text) {
    return contains(text, ":") ? ':' : '/';
}

void normaliseSlope(TextBox& box) {
    const std::string text = box.text();
    if (contains(text, ":") || contains(text, "/")) {
        box.setText(slopeOnLeaving(text, ratioSeparator(text)).value_or(text));
    } else if (numberValue(text) > 1) {
        tell("斜度应小于1.0!");
        box.setText("");
    }
}

class ManholeDialog : public Dialog {
public:
    explicit ManholeDialog(Host program) : Dialog("ymanhole_Form", "人孔"), host(std::move(program)) {
        arrange();
        standard.addAll(openings::readNames(host.installation, "com\\ytmanst.txt"));
        padMaterial.addAll(openings::readPadMaterials(host.installation));
        neckMaterial.addAll(host.list("matname3.txt"));
        wireChoices();
        wireHints();
        wirePictures();

        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
        help.onClick = showDialogHelp;
        if (host.startsEmpty)
            startBlank();
        else
            startStored();
        showPicture("ymanpic.bmp");
    }

private:
    void arrange() {
        const Fields manholeFields{{"上人孔编号", number},
                                   {"下人孔编号", lowerNumber},
                                   {"标  准  号", standard},
                                   {pressureLabel, pressure},
                                   {"公称直径 mm", diameter},
                                   {"密 封  面 ", facing},
                                   {"人孔材料", material},
                                   {radiusLabel, radius},
                                   {"安装方位角 B", azimuth},
                                   {"人孔高度 mm", height},
                                   {named("Label16", "轴耳类型"), coverType}};
        const Fields padFields{{"外 径 mm", padDiameter},
                               {"厚 度 mm", padThickness},
                               {"材    料", padMaterial},
                               {named("Label12", "坡口形式"), groove}};
        const Fields neckFields{{"颈部外径d0 mm", neck[0]},   {"人孔颈内径di mm", neck[1]},
                                {"人孔颈中径dm mm", neck[2]}, {"人孔颈外径d mm", neck[3]},
                                {"人孔径高度H mm", neck[4]},  {"坡度z1", neck[5]},
                                {"坡度z2", neck[6]},          {"材料", neckMaterial}};
        const Fields gasketFields{{named("Label13", "名称"), gasketName},
                                  {named("Label14", "型式"), gasketType},
                                  {named("Label15", "材质代号"), gasketMaterial}};
        pressureLabel.setWidth(12);
        standard.setWidth(14);
        layout(Column{Row{Column{Group{"人孔补强形式", reinforcement.across(), "Frame6"},
                                 manholeFrame.holding(manholeFields)},
                          Column{padFrame.holding(padFields), neckFrame.holding(neckFields)},
                          Column{gasketFrame.holding(gasketFields), picture,
                                 named("Label8", "编号 标准号 压力 直径"), entries}},
                      Row{Group{"提 示", hint, "Frame2"}, commandFrame.holding(Buttons{ok, cancel, help})}});
        hint.setWidth(50);
    }

    void wireChoices() {
        reinforcement.onClick = [this] {
            padFrame.setEnabled(hasPad());
            neckFrame.setEnabled(!hasPad());
        };
        standard.onClick = [this] { standardPicked(); };
        pressure.onClick = [this] { pressurePicked(); };
        diameter.onClick = [this] { diameterPicked(); };
        facing.onClick = [this] { row.facing = facing.text(); };
        padDiameter.onChange = [this] { offerGroove(); };

        gasketName.onChange = [this] { row.gasketName = gasketName.text(); };
        gasketName.onClick = [this] {
            row.gasketName = gasketName.text();
            offerGasketTypes();
        };
        gasketType.onChange = [this] { row.gasketType = gasketType.text(); };
        gasketType.onClick = [this] { gasketTypePicked(); };

        number.onLostFocus = pressure.onLostFocus = diameter.onLostFocus = [this] { CaptureManholeRow(); };
        for (TextBox* slope : {&neck[5], &neck[6]}) slope->onLostFocus = [slope] { normaliseSlope(*slope); };
        entries.onClick = [this] {
            if (!CheckManholeEntry()) return;
            ShowManholeRow(gathered());
            proposesPad = true;
        };
    }

    void wireHints() {
        const std::string slopeHint = "输入形式为比例、小数和分数,如1:3、0.33和1/3";
        hint.showOnFocus({{neck[5], slopeHint}, {neck[6], slopeHint}, {azimuth, "北为0度，顺时针方向为正"}});
        hint.showOnPointer({{padDiameter, "0 无补强圈"},
                            {number, "两个字符"},
                            {lowerNumber, "两个字符"},
                            {radius, "确定下人孔的安装位置"},
                            {height, "标准人孔高度填0，非标人孔填具体值"},
                            {manholeFrame, ""},
                            {commandFrame, ""}});
        onPointer = [this] { hint.setText(""); };
        reinforcement[0].onPointer = [this] { radiusLabel.setText("安装半径"); };
    }

    void wirePictures() {
        reinforcement[0].onGotFocus = [this] { showPicture("blockman.bmp"); };
        reinforcement[1].onGotFocus = [this] { showPicture("reinfman.bmp"); };
        neckFrame.onPointer = [this] { showPicture("block.bmp"); };
        number.onGotFocus = [this] { showStandardPicture(); };
        radius.onGotFocus = azimuth.onGotFocus = [this] {
            if (const Path plan = host.installation.picture("ylpic2.bmp"); fileExists(plan)) picture.load(plan);
        };
        number.setFocus();
    }

    void showPicture(std::string_view name) { picture.load(host.installation.picture(name)); }
    void showStandardPicture() {
        picture.load(StandardPicture(host.installation, standard.text(), sphereStandards));
    }
    bool hasPad() const { return reinforcement.index() == 1; }

    void startBlank() {
        reinforcement.select(0);
        for (List* list : std::initializer_list<List*>{&standard, &material, &groove, &padMaterial})
            list->select(0);
        padThickness.setText("0");
        radiusLabel.setText("安装半径 R");
        CaptureManholeRow();
    }

    void startStored() {
        const ManHoleRecord stored = loadManhole(host.records, opened);
        opened = stored;
        reinforcement.select(stored.hasPad ? 1 : 0);
        lowerNumber.setText(stored.lowerNumber);
        for (std::size_t i = 0; i < neck.size(); ++i) neck[i].setText(stored.neck.at(i));
        neckMaterial.setText(stored.neckMaterial);

        OpeningRow shown = rowOf(stored, options, sizes);
        if (shown.standard.empty()) shown.pressure.clear(); // a blank record, not an atmospheric manhole
        if (stored.DN == 0) shown.diameter.clear();
        proposesPad = false;
        ShowManholeRow(shown);
        RefreshManholeList();
    }

    void ShowManholeRow(const OpeningRow& shown) {
        row = shown;
        setEnabled({gasketFrame, gasketMaterial, material}, true);
        number.setText(shown.number);
        radius.setText(shown.position);
        height.setText(shown.height);
        azimuth.setText(shown.azimuth);
        padDiameter.setText(shown.padDiameter);
        padThickness.setText(shown.padThickness);

        standard.selectText(shown.standard); // selects the pressure, the diameter and the facing in turn
        material.selectText(shown.material);
        padMaterial.setText(shown.padMaterial);
        groove.setText(shown.groove);
        if (!shown.groove.empty()) groove.setVisible(true);
        if (hasGasket(standard.text())) {
            gasketType.selectText(shown.gasketType);
            coverType.selectText(shown.coverType);
        }
        gasketMaterial.setText(shown.gasketMaterial);
    }

    void standardPicked() {
        row.standard = standard.text();
        pressure.setItems(sizes.pressures(row.standard));
        pressure.select(openings::findPressure(pressure.items(), row.pressure));
        showStandardPicture();
        pressureLabel.setText(pressureCaption(row.standard));

        const bool plain = isPlain(row.standard, sphereStandards);
        const MaterialClasses classes = materialClasses(row.standard, sphereStandards);
        material.setItems(plain ? plainMaterials : classes.items);
        material.setEnabled(!classes.assembly);
        if (classes.assembly) material.selectText("组合件");
        offerGaskets(plain);
    }

    void offerGaskets(bool plain) {
        gasketFrame.setEnabled(!plain);
        if (plain) {
            gasketMaterial.setText("");
            gasketName.clear();
            gasketType.clear();
            coverType.setVisible(false);
        } else if (hasGasket(row.standard)) {
            coverType.select(0);
            coverType.setVisible(hasCoverType(row.standard));
            gasketName.setItems(sphereGaskets.names(row.standard));
            gasketName.setText(row.gasketName);
            offerGasketTypes();
        }
        if (!isBlank(row.gasketType)) gasketType.setText(row.gasketType);
    }

    void offerGasketTypes() {
        if (hasGasket(row.standard)) gasketType.setItems(sphereGaskets.types(row.standard, gasketName.text()));
    }

    void gasketTypePicked() {
        row.gasketType = gasketType.text();
        const auto code = materialCodeFor(row.standard, row.gasketType, gasketMaterial.text());
        if (!code) return;
        gasketMaterial.setText(code->text);
        gasketMaterial.setEnabled(code->enabled);
    }

    void pressurePicked() {
        row.pressure = pressure.text();
        diameter.setItems(sizes.diameters(row.standard, row.pressure));
        diameter.selectText(row.diameter);
        if (diameter.count() == 1) diameter.select(0);

        if (const Texts fixed = fixedDiameters(row.standard); !fixed.empty()) {
            diameter.setItems(fixed);
            diameter.selectText(row.diameter);
        }
    }

    void diameterPicked() {
        row.diameter = diameter.text();
        if (proposesPad) {
            if (const auto pad = ManHolePadTable.padFor(row.diameter)) padDiameter.setText(*pad);
            padThickness.setText("0");
            padMaterial.setText("");
            groove.setVisible(true);
        }
        facing.setItems(sizes.facings(row.standard, pressure.text(), row.diameter));
        facing.selectText(row.facing);
    }

    /// Only a standard pad has a groove form.
    void offerGroove() {
        const bool isStandard = ManHolePadTable.padFor(row.diameter) == padDiameter.text();
        groove.setVisible(isStandard);
        if (!isStandard) groove.setText("");
    }

    OpeningRow gathered() const {
        return {.number = number.text(),
                .standard = standard.text(),
                .pressure = pressure.text(),
                .diameter = diameter.text(),
                .material = material.text(),
                .position = radius.text(),
                .azimuth = azimuth.text(),
                .padDiameter = padDiameter.text(),
                .padThickness = padThickness.text(),
                .padMaterial = padMaterial.text(),
                .groove = groove.text(),
                .facing = facing.text(),
                .height = height.text(),
                .gasketName = gasketName.text(),
                .gasketType = gasketType.text(),
                .gasketMaterial = gasketMaterial.text(),
                .coverType = coverType.text()};
    }

    void CaptureManholeRow() {
        row = gathered();
        RefreshManholeList();
    }

    void RefreshManholeList() {
        entries.setItems({join({trim(row.number), row.standard, row.pressure, row.diameter}, "   ")});
    }

    bool CheckManholeEntry() const {
        const auto blank = [](const Input& input) { return isBlank(input.text()); };
        const bool gasketed = hasGasket(standard.text());
        const std::pair<bool, const char*> checks[] = {
            {blank(number), "请您正确输入人孔编号"},
            {blank(standard), "请您正确输入标准号"},
            {blank(pressure), "请您正确输入公称压力"},
            {blank(diameter), "请您正确输入公称直径"},
            {blank(facing), "请您正确输入密封面形式"},
            {blank(material), "请您正确输入人孔材料"},
            {blank(radius), "请您正确输入安装位置"},
            {hasPad() && typedNumber(padDiameter.text(), Narrowing::Single) > 0 &&
                 typedNumber(padThickness.text(), Narrowing::Single) == 0,
             "请您正确输入补强圈厚度"},
            {gasketed && blank(gasketType), "请您正确输入垫片型式"},
            {gasketed && blank(gasketMaterial), "请您正确输入垫片材质代号"}};
        for (const auto& [fails, message] : checks) {
            if (!fails) continue;
            tell(message, {"警告信息", Icon::Critical});
            return false;
        }
        return true;
    }

    void confirm() {
        if (!CheckManholeEntry()) return;
        if (!hasPad())
            for (const TextBox* slope : {&neck[5], &neck[6]})
                refuseSlopeBeyondRange(slope->text(), ratioSeparator(slope->text()));
        ManHoleRecord manhole{recordOf(gathered(), options, opened), lowerNumber.text(), hasPad()};
        if (!hasGasket(manhole.StdNo)) manhole.GasketDesig = manhole.DesigEnd = "000";
        for (std::size_t i = 0; i < neck.size(); ++i) manhole.neck.at(i) = neck[i].text();
        manhole.neckMaterial = neckMaterial.text();

        host.store(manholeRecords(host.records, manhole));
        host.ManHoleData = manhole;
        accept();
    }

    const Host host;
    const ManholeOptions options{.standards = sphereStandards, .designation = sphereDesignation};
    ManholeSizes sizes{host.installation, sphereStandards};
    /// What the dialog opened on.
    ManHoleRec opened = host.ManHoleData;
    /// The last choices, which a refilled list selects again.
    OpeningRow row;
    /// A stored manhole keeps its pad, whatever the diameter, until its line in the list has been picked.
    bool proposesPad = true;

    Options reinforcement{this, {{"Option1", "整体锻件补强"}, {"Option2", "补强板补强"}}};
    Frame manholeFrame{this, "Frame1", "人孔"}, padFrame{this, "Frame3(10)", "补强圈"},
        neckFrame{this, "Frame3(0)", "补强锻件"}, gasketFrame{this, "Frame5", "垫  片"},
        commandFrame{this, "Frame4", "操 作"};
    Label pressureLabel{this, "Label1(1)", "公称压力 kg"}, radiusLabel{this, "Label4", "安装半径r mm"};
    TextBox number{this, "Text1"}, lowerNumber{this, "Text2"}, radius{this, "Text3"}, height{this, "Text4"},
        azimuth{this, "Text6"};
    PickList standard{this, "Cmb1"}, pressure{this, "Cmb2"}, diameter{this, "Cmb3"}, facing{this, "Cmb4"},
        material{this, "Cmb5", plainMaterials}, coverType{this, "Combo4", coverTypes};
    TextBox padDiameter{this, "Text10"}, padThickness{this, "Text11"};
    ComboBox padMaterial{this, "Cmb10"}, groove{this, "Cmb8", Texts{"坡口形式C", "坡口形式E"}};
    Controls<TextBox> neck{this, Texts{"Text7", "Text8", "Text9", "Text13", "Text14", "Text15", "Text16"}};
    ComboBox neckMaterial{this, "Combo5"}, gasketName{this, "Combo3", 22}, gasketType{this, "Combo2"};
    TextBox gasketMaterial{this, "Text12"};
    PictureBox picture{this, "Pix2"};
    ListBox entries{this, "List1", 32, 2};
    HintPanel hint{this, "Label9", 1};
    Button ok{this, "Command3", "确认"}, cancel{this, "Command2", "取消"}, help{this, "Command1", "帮助"};
};

} // namespace

DialogPtr makeManholeDialog(const Host& host) {
    return std::make_unique<ManholeDialog>(host);
}

} // namespace korvex::sphere
