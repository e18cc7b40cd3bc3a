#include "vessels/stirring/jacket_editor.h"

#include "forms/forms.h"
#include "vessels/editing/showing.h"

namespace korvex::vessels {
namespace {

class JacketEditor : public Dialog {
public:
    JacketEditor(const Installation& installation, const JacketVars& jacket, const StirredVessel& vessel)
        : Dialog("Jacket_Form", "夹套数据") {
        layout(Column{Row{Fields{{named("Label1", "夹套公称直径(mm)："), diameter},
                                 {named("Label2", "夹套顶位置(mm)："), top},
                                 {named("Label3", "筒体夹套壁厚(mm)："), shellWall},
                                 {named("Label4", "封头夹套壁厚(mm)："), headWall},
                                 {named("Label5", "下封头夹套高度(mm)："), headHeight},
                                 {named("Label6", "下封头夹套翻边直径(mm)："), flanging}},
                          Column{Fields{{named("Label7", "筒体夹套材料："), shellMaterial},
                                        {named("Label8", "下封头夹套材料："), headMaterial}},
                                 stretch()}},
                      Group{"提  示：", hint, "Frame1"}, Buttons{ok, cancel}});
        FocusRing::join({diameter, top, shellWall, headWall, headHeight, flanging});

        diameter.setText(unlessZero(jacket.JacketDN));
        top.setText(unlessZero(jacket.JacketTop));
        shellWall.setText(unlessZero(jacket.JacketShellThick));
        headWall.setText(unlessZero(jacket.JacketHeadThick));
        headHeight.setText(unlessZero(jacket.JacketHeadHeight));
        flanging.setText(unlessZero(jacket.JacketFlangingDia));
        shellMaterial.setItems(installation.lines("Com\\MATNAME8.TXT"));
        shellMaterial.setText(trim(jacket.JacketShellMat));
        headMaterial.setItems(shellMaterial.items());
        headMaterial.setText(trim(jacket.JacketHeadMat));
        (vessel.hasDishedBottom() ? headHeight : flanging).setEnabled(false);

        hintWhileFocused(hint, {{top, "指夹套顶部到设备法兰密封面或上环焊缝的距离。"},
                                {headHeight, "下封头为锥形封头时，指封头夹套上、下两条环焊缝之间的垂直距离。"},
                                {flanging, "下封头为椭圆封头时，指夹套封头底部翻边直径。"}});
        ok.onClick = [this] {
            entered(); // refuses a number that cannot be stored
            accept();
        };
        cancel.onClick = [this] { close(); };
    }

    JacketVars entered() const {
        return {.JacketDN = toInt16(diameter.text()),
                .JacketTop = toInt16(top.text()),
                .JacketShellThick = toSingle(shellWall.text()),
                .JacketShellMat = shellMaterial.text(),
                .JacketHeadThick = toSingle(headWall.text()),
                .JacketHeadMat = headMaterial.text(),
                .JacketHeadHeight = toSingle(headHeight.text()),
                .JacketFlangingDia = toSingle(flanging.text())};
    }

private:
    TextBox diameter{this, "Text1"}, top{this, "Text2"}, shellWall{this, "Text3"}, headWall{this, "Text4"};
    TextBox headHeight{this, "Text5"}, flanging{this, "Text6"};
    ComboBox shellMaterial{this, "Combo1", 14}, headMaterial{this, "Combo2", 14};
    HintPanel hint{this, "Label9", 1};
    Button ok{this, "Command1", "确   认"}, cancel{this, "Command2", "取   消"};
};

} // namespace

std::optional<JacketVars> editJacket(const Installation& installation, const JacketVars& jacket,
                                     const StirredVessel& vessel) {
    return runEditor<JacketEditor>(installation, jacket, vessel);
}

} // namespace korvex::vessels
