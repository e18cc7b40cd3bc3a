#include "vessels/pipework/coil_editor.h"

#include "forms/forms.h"
#include "vessels/editing/showing.h"
#include "vessels/pipework/pipe_sketches.h"
#include "vessels/pipework/small_nozzles.h"

namespace korvex::vessels {
namespace {

constexpr int shortText = 10, longText = 20;

/// The code of a facing is its position plus 1.
const Texts coilFacings{"突面", "全平面", "凹凸面", "榫槽面", "环连接面"};
const std::vector<Texts> facingsOfStandards{{"突面", "全平面"},
                                            {"突面", "凹凸面", "榫槽面", "全平面"},
                                            {"突面", "凹凸面", "榫槽面", "全平面", "环连接面"}};
const Texts uses{"进口", "出口"};

bool isComplete(const CoilRec& coil) {
    return coil.CoilPN != 0 && coil.CoilTubeThick != 0 && coil.CoilFacing != 0 && coil.CoilDN != 0 &&
           coil.CoilPitch != 0 && coil.CoilTurns != 0 && coil.CoilDiameter != 0 && coil.CoilHeight != 0 &&
           coil.CoilExtension != 0 && !isBlank(coil.CoilFlangeStd);
}

class CoilEditor : public Dialog {
public:
    CoilEditor(const Installation& installation, const CoilRec& coil)
        : Dialog("Snake2_Form", "螺旋形蛇管输入数据"), storedFacing(coil.CoilFacing),
          storedGroove(coil.CoilGroove) {
        arrange();
        drawCoil(sketch);
        hint.setWidth(28);
        padMaterial.setItems(installation.lines("Com\\matname1.txt"));
        tubeMaterial.setItems(installation.lines("Com\\matname2.txt"));
        flangeMaterial.setItems(installation.lines("Com\\matname3.txt"));
        fill(coil);
        if (!isBlank(coil.CoilFlangeStd)) showFlange(coil);

        standard.onClick = [this] { DnPn(); };
        dn.onClick = [this] {
            const SmallNozzle nozzle = smallNozzle(dn.index());
            tubeDiameter.setText(unlessZero(nozzle.pipeDiameter));
            padDiameter.setText(unlessZero(nozzle.padDiameter));
        };
        hintWhileFocused(hint, {{azimuth, azimuthHint}});
        // Without its first number the vessel has no coil, whatever the other boxes hold.
        ok.onClick = [this] {
            const CoilRec coil = entered();
            if (!isBlank(coil.CoilNo1) && !isComplete(coil)) return tellIncomplete();
            accept();
        };
        cancel.onClick = [this] { close(); };
    }

    CoilRec entered() const {
        return {.CoilNo1 = left(firstNumber.text(), shortText),
                .CoilNo2 = left(secondNumber.text(), shortText),
                .CoilAzimuth = toInt16(azimuth.text()),
                .CoilRadius = toInt16(radius.text()),
                .CoilTubeOD = toSingle(tubeDiameter.text()),
                .CoilTubeThick = toSingle(tubeWall.text()),
                .CoilExtension = toInt16(extension.text()),
                .CoilHeight = toInt16(height.text()),
                .CoilDiameter = toInt16(diameter.text()),
                .CoilTurns = toInt16(turns.text()),
                .CoilPitch = toInt16(pitch.text()),
                .CoilFlangeStd = left(standard.text(), longText),
                .CoilDN = toInt16(dn.text()),
                .CoilPN = toSingle(pressure.text()),
                .CoilFacing = facingCode(),
                .CoilPadOD = toSingle(padDiameter.text()),
                .CoilPadThick = toSingle(padThickness.text()),
                .CoilPadMat = left(padMaterial.text(), longText),
                .CoilTubeMat = left(tubeMaterial.text(), longText),
                .CoilFlangeMat = left(flangeMaterial.text(), longText),
                .CoilUse1 = left(firstUse.text(), shortText),
                .CoilUse2 = left(secondUse.text(), shortText),
                .CoilGroove = chosenCode(groove, storedGroove)};
    }

private:
    void arrange() {
        const Column coil{Fields{{named("Label5", "管口编号a1"), firstNumber},
                                 {named("Label6", "管口编号a2"), secondNumber},
                                 {named("Label28", "安装方位角"), azimuth},
                                 {named("Label18", "安装半径R"), radius},
                                 {named("Label30", "伸出长度L1"), extension},
                                 {named("Label2", "安装高度H"), height},
                                 {named("Label3", "螺旋直径D"), diameter},
                                 {named("Label4", "螺旋圈数"), turns},
                                 {named("Label29", "螺旋间距t"), pitch},
                                 {named("Label7", "接管a1用途"), firstUse},
                                 {named("Label8", "接管a2用途"), secondUse}},
                          stretch(), Group{"提 示：", hint, "Frame4"}};
        const Group flange{"法兰数据：",
                           Fields{{named("Label11", "标准"), standard},
                                  {named("Label12", "公称直径"), dn},
                                  {named("Label13", "公称压力"), pressure},
                                  {named("Label14", "密封面型式"), facing},
                                  {named("Label19", "材料"), flangeMaterial}},
                           "Frame1"};
        const Group tube{"换热管数据：",
                         Fields{{named("Label16", "外径 d"), tubeDiameter},
                                {named("Label17", "厚度 s"), tubeWall},
                                {named("Label23", "材料"), tubeMaterial}},
                         "Frame3"};
        const Group pad{"补强圈数据：",
                        Fields{{named("Label26", "外径"), padDiameter},
                               {named("Label27", "厚度"), padThickness},
                               {named("Label25", "坡口型式"), groove},
                               {named("Label24", "材料"), padMaterial}},
                        "Frame2"};
        layout(Column{Row{coil, Column{flange, tube, pad}, sketch}, Buttons{ok, cancel}});
    }

    void fill(const CoilRec& coil) {
        firstNumber.setText(trim(coil.CoilNo1));
        secondNumber.setText(trim(coil.CoilNo2));
        azimuth.setText(unlessZero(coil.CoilAzimuth));
        radius.setText(unlessZero(coil.CoilRadius));
        extension.setText(unlessZero(coil.CoilExtension));
        height.setText(unlessZero(coil.CoilHeight));
        diameter.setText(unlessZero(coil.CoilDiameter));
        turns.setText(unlessZero(coil.CoilTurns));
        pitch.setText(unlessZero(coil.CoilPitch));
        firstUse.setText(coil.CoilUse1);
        secondUse.setText(coil.CoilUse2);
        flangeMaterial.setText(coil.CoilFlangeMat);
        tubeDiameter.setText(unlessZero(coil.CoilTubeOD));
        tubeWall.setText(unlessZero(coil.CoilTubeThick));
        tubeMaterial.setText(coil.CoilTubeMat);
        padDiameter.setText(unlessZero(coil.CoilPadOD));
        padThickness.setText(unlessZero(coil.CoilPadThick));
        groove.select(coil.CoilGroove - 1);
        padMaterial.setText(coil.CoilPadMat);
    }

    void showFlange(const CoilRec& coil) {
        facing.setItems(coilFacings);
        offerPressures(smallFlangePressures);
        standard.setText(trim(coil.CoilFlangeStd));
        dn.setText(numberText(coil.CoilDN));
        pressure.setText(numberText(coil.CoilPN));
        facing.setText(entryAt(coilFacings, coil.CoilFacing - 1));
    }

    void offerPressures(const std::vector<float>& pressures) {
        pressure.clear();
        for (const float value : pressures) pressure.add(FormatNumberText(value));
    }

    void DnPn() {
        dn.setItems(smallNozzleDns());
        offerPressures(pressuresOf(standard.text()));
        facing.setItems(entryAt(facingsOfStandards, standard.index()));
        facing.select(0);
    }

    /// A stored facing that the list does not name stays while no facing of the list is chosen.
    std::int16_t facingCode() const {
        const int position = indexOf(coilFacings, facing.text());
        return position < 0 ? storedFacing : toInt16(position + 1);
    }

    const std::int16_t storedFacing, storedGroove;
    TextBox firstNumber{this, "Text1"}, secondNumber{this, "Text2"}, azimuth{this, "Text3"},
        radius{this, "Text4"};
    TextBox extension{this, "Text7"}, height{this, "Text8"}, diameter{this, "Text15"}, turns{this, "Text9"};
    TextBox pitch{this, "Text10"}, tubeDiameter{this, "Text5"}, tubeWall{this, "Text6"};
    TextBox padDiameter{this, "Text13"}, padThickness{this, "Text14"};
    ComboBox firstUse{this, "Combo6", uses}, secondUse{this, "Combo7", uses};
    ComboBox standard{this, "Combo1", smallFlangeStandards}, dn{this, "Combo8", smallNozzleDns()};
    ComboBox pressure{this, "Combo9"}, facing{this, "Combo2"};
    ComboBox padMaterial{this, "Combo3", 14}, tubeMaterial{this, "Combo4", 14},
        flangeMaterial{this, "Combo5", 14};
    ComboBox groove{
        this, "Combo10",
        Texts{"坡口型式A", "坡口型式B", "坡口型式C", "坡口型式D", "坡口型式E", "坡口型式F", "用户定义"}};
    HintPanel hint{this, "Label1", 2};
    PictureBox sketch{this, "Picture1", 270, 400};
    Button ok{this, "Command1", "确认"}, cancel{this, "Command2", "取消"};
};

} // namespace

std::optional<CoilRec> editCoil(const Installation& installation, const CoilRec& coil) {
    return runEditor<CoilEditor>(installation, coil);
}

} // namespace korvex::vessels
