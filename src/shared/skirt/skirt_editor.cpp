#include "shared/skirt/skirt_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"

namespace korvex::skirt {
namespace {

using enum Skirt::Field;

/// The fields that are typed into a plain box.
constexpr struct {
    Skirt::Field field;
    const char *name, *label, *hint = "";
} boxRows[] = {
    {ConeDiameter, "ztxdnzj", "锥体下端内直径φ2 mm", "圆筒形填0"},
    {Wall, "quzobh", "裙座壁厚S    mm"},
    {Height, "quzogd", "裙座高度 H   mm", "裙座要安装检查孔、出气管等附件，需要一定高度才能安装。"},
    {RingInside, "jzhnj", "基础环内径φ1     mm"},
    {BoltCircle, "lszxyzj", "螺栓中心圆直径φ3 mm"},
    {RingOutside, "jxhwj", "基础环外径 φ4    mm"},
    {RingThickness, "jzhhd", "基础环厚度b  mm"},
    {BoltDiameter, "djlszj", "地脚螺栓直径 mm", "取值范围: (24 27 30 36 42 48 56 64 72 76 80 90)"},
    {BoltCount, "djlssl", "地脚螺栓数量"},
    {InnerInsulation, "nbwhd", "内保温层厚度 mm"},
    {OuterInsulation, "wbwhd", "外保温层厚度 mm"},
    {ExtraRibs, "jzjbs", "地脚螺栓之间增设筋板数"},
    {HoleAzimuth, "jckfwj", "检查孔安装方位角 a2"},
    {BoltStartAngle, "lsqsj", "地脚螺栓安装起始角 a1"},
    {HoleNumber, "jckbh", "检查孔编号"},
    {HoleHeight, "jckgd", "检查孔安装高度h   mm", "h>=500"},
    {HolePipeLength, "jckgc", "检查孔加强管总长L mm"},
    {HolePipeWall, "jqgbh", "检查孔加强管壁厚d mm"},
    {CoverThickness, "gbhd", "盖板厚度c    mm"},
};

/// Whether a box holds a number of the skirt. The bolt diameter is stored from its list, not from its box, and
/// the inspection hole's number is a name.
bool holdsANumber(Skirt::Field field) {
    return field != BoltDiameter && field != HoleNumber;
}

class SkirtEditor : public Dialog {
public:
    SkirtEditor(const Installation& installation, const Skirt& skirt)
        : Dialog("Dquzoa", "裙座"), installation(installation), stored(skirt) {
        for (const auto& row : boxRows) boxes[row.field].emplace(this, row.name);
        arrange();
        connectHints();

        boltSizes.onClick = [this] { boxes[BoltDiameter]->setText(boltSizes.text()); };
        ok.onClick = [this] {
            refuseBeyondRange();
            accept();
        };
        cancel.onClick = [this] { close(); };

        overview.load(installation.picture("DQuzo.Bmp"));
        material.setItems(installation.list("Com\\MatName1.Txt"));
        showStored();
    }

    Skirt entered() const {
        Skirt skirt;
        auto& fields = skirt.fields;
        for (const auto& row : boxRows) fields[row.field] = boxes[row.field]->trimmed();
        fields[ConeDiameter] = numberText(numberValue(fields[ConeDiameter]));
        fields[Material] = material.trimmed();
        fields[BoltDiameter] = boltSizes.index() < 0 ? trim(stored.fields[BoltDiameter]) : boltSizes.text();
        fields[BoltPosition] = boltPosition.trimmed() == "裙座壁中心" ? "2" : "1";
        fields[HoleType] = holeType.trimmed() == "长圆形孔" ? "2" : "1";
        fields[CoverType] = coverType.trimmed() == "分块式" ? "1" : "2";
        return skirt;
    }

private:
    /// A number that a single cannot hold fails with its message, and nothing is handed back.
    void refuseBeyondRange() const {
        for (const auto& row : boxRows)
            if (holdsANumber(row.field)) toSingle(boxes[row.field]->trimmed());
    }

    Field box(Skirt::Field field) {
        for (const auto& row : boxRows)
            if (row.field == field) return {row.label, *boxes[field]};
        return {};
    }

    void arrange() {
        boxes[BoltDiameter]->setWidth(4);
        const Fields left{
            box(ConeDiameter),         box(Wall),           box(Height),          {"裙座材料", material},
            box(RingInside),           box(BoltCircle),     box(RingOutside),     box(RingThickness),
            {"盖板型式  ", coverType}, box(CoverThickness), box(OuterInsulation), box(InnerInsulation)};
        const Fields right{{"地脚螺栓结构型式", boltPosition},
                           {box(BoltDiameter).label, Row{boltSizes, *boxes[BoltDiameter]}},
                           box(BoltCount),
                           box(ExtraRibs),
                           box(BoltStartAngle),
                           box(HoleAzimuth),
                           box(HoleHeight),
                           box(HolePipeLength),
                           box(HolePipeWall),
                           box(HoleNumber),
                           {"检查孔类型", holeType}};
        layout(Column{Row{left, right, overview}, Group{"", Row{hint, hintPicture}, "Frame1"},
                      Buttons{ok, cancel}});
        moveToEndOfTabOrder(boltSizes);
    }

    void connectHints() {
        for (const auto& row : boxRows) {
            hint.showOnFocus({{*boxes[row.field], row.hint}});
            boxes[row.field]->onGotFocus = [this] { hintPicture.setVisible(false); };
        }
        hint.showOnFocus({{material, ""}, {coverType, ""}, {holeType, ""}, {boltPosition, ""}});
        material.onGotFocus = coverType.onGotFocus =
            holeType.onGotFocus = [this] { hintPicture.setVisible(false); };
        boxes[BoltStartAngle]->onGotFocus = [this] { illustrate("dlsfwj.Bmp"); };
        boxes[HoleAzimuth]->onGotFocus = [this] { illustrate("djckfwj.Bmp"); };

        boltPosition.onChange = boltPosition.onClick = [this] {
            if (boltPosition.text() == "裙座壁外") illustrate("dlslx1.Bmp");
            if (boltPosition.text() == "裙座壁中心") illustrate("dlslx2.Bmp");
        };
        holeType.onChange = holeType.onClick = [this] {
            if (holeType.trimmed() == "圆形孔") holePicture = "djcklx1.Bmp";
            if (holeType.trimmed() == "长圆形孔") holePicture = "djcklx2.Bmp";
            illustrate(holePicture);
        };
    }

    void illustrate(std::string_view picture) {
        hintPicture.load(installation.picture(picture));
        hintPicture.setVisible(true);
    }

    void showStored() {
        const auto isSecond = [&](Skirt::Field field) { return trim(stored.fields[field]) == "2"; };
        for (const auto& row : boxRows) boxes[row.field]->setText(trim(stored.fields[row.field]));
        material.setText(trim(stored.fields[Material]));
        coverType.setText(isSecond(CoverType) ? "整块式" : "分块式");
        boltPosition.setText(isSecond(BoltPosition) ? "裙座壁中心" : "裙座壁外");
        holeType.setText(isSecond(HoleType) ? "长圆形孔" : "圆形孔");
        boltSizes.selectText(numberText(numberValue(stored.fields[BoltDiameter])));
    }

    const Installation& installation;
    const Skirt stored;
    std::string holePicture;

    std::array<std::optional<TextBox>, Skirt::FieldCount> boxes;
    ComboBox material{this, "quzocl"};
    ComboBox boltPosition{this, "djgxs", {"裙座壁中心", "裙座壁外"}};
    ComboBox holeType{this, "jcklx", {"圆形孔", "长圆形孔"}};
    ComboBox coverType{this, "gbxs", {"分块式", "整体式"}};
    PickList boltSizes{
        this, "Djlszj0", {"24", "27", "30", "36", "42", "48", "56", "64", "72", "76", "80", "90"}};
    PictureBox overview{this, "Picture1", 280, 340}, hintPicture{this, "TsnrP", 240, 120};
    HintPanel hint{this, "TsnrT", 7};
    Button ok{this, "Quzo_ok", "确  认"}, cancel{this, "Quzo_X", "取  消"};
};

} // namespace

std::optional<Skirt> editSkirt(const Installation& installation, const Skirt& skirt) {
    return runEditor<SkirtEditor>(installation, skirt);
}

} // namespace korvex::skirt
