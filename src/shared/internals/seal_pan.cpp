#include "shared/internals/seal_pan.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/internals/choices.h"

namespace korvex::internals {
namespace {

class SealPanEditor : public Dialog {
public:
    SealPanEditor(const Installation& installation, const SealPanRec& pan, const SealPanOptions& options)
        : Dialog("Amfp_F", "密封盘") {
        layout(Column{
            Row{Column{Fields{{"安装方位", side},
                              {"安装高度", height},
                              {"系    数", coefficient},
                              {"密封盘深度", depth},
                              {"密封盘厚度", thickness},
                              {"密封盘材料", material}},
                       Row{structureFrame.holding(structure.down()), clampFrame.holding(clampType.down())}},
                picture},
            hint, Buttons{ok, cancel, remove}});

        material.setItems(filledEntries(installation, plateMaterials));
        picture.load(installation.picture("CLbj57.Bmp"));
        showTexts(pan);
        structure.select(numberValue(pan.structure) == 2 ? 1 : 0);
        clampType.select(numberValue(pan.clampType) == 2 ? 1 : 0);
        giveHints();

        remove.setEnabled(options.canDelete);
        remove.onClick = [this] { showTexts({}); };
        ok.onClick = [this] {
            refuseBeyondRange();
            accept();
        };
        cancel.onClick = [this] { close(); };
    }

    SealPanRec entered() const {
        return {side.text(),  height.text(),    coefficient.text(), numberText(structure.index() + 1),
                depth.text(), thickness.text(), material.text(),    numberText(clampType.index() + 1)};
    }

private:
    /// A number that a single cannot hold fails with its message, and nothing is handed back.
    void refuseBeyondRange() const {
        for (const Input* number :
             std::initializer_list<const Input*>{&side, &height, &coefficient, &depth, &thickness})
            toSingle(number->text());
    }

    void showTexts(const SealPanRec& pan) {
        side.setText(pan.side);
        height.setText(pan.height);
        coefficient.setText(pan.coefficient);
        depth.setText(pan.depth);
        thickness.setText(pan.thickness);
        material.setText(pan.material);
    }

    void giveHints() {
        hint.showOnFocus({{side, "画主视图左面时选1，画主视图右面时选2，两面都画选3。"},
                          {coefficient, "系数C = 出口堰长/塔盘圈内径 "},
                          {depth, "由工艺定，一般取50, 100，120，140"},
                          {height, " 从裙座或塔釜底（无裙座时）到密封盘的距离"},
                          {thickness, "一般取塔盘板厚度"},
                          {material, ""},
                          {clampType[0], ""},
                          {clampType[1], ""}});
        structure.onClick = [this] { hint.setText("密封盘的结构与相应的塔盘支承件结构一致"); };
        structureFrame.onClick = structure.onClick;
        clampFrame.onClick = [this] { hint.setText(""); };
    }

    ComboBox side{this, "Combo1", counts(1, 3)}, coefficient{this, "Combo2", weirCoefficients(800)};
    ComboBox depth{this, "Combo3", Texts{"50", "100", "120", "140"}}, material{this, "Combo4"};
    TextBox height{this, "Text1"}, thickness{this, "Text2"};
    Frame structureFrame{this, "Frame1", "结构形式"}, clampFrame{this, "Frame2", "卡子型号"};
    Options structure{this, {{"Option1", "焊接式"}, {"Option2", "可拆式"}}};
    Options clampType{this, {{"Option3", "K10A"}, {"Option4", "K10B"}}};
    PictureBox picture{this, "Picture1", 280, 240};
    HintPanel hint{this, "Label7", 1};
    Button ok{this, "Command1", "确  认"}, cancel{this, "Command2", "取  消"},
        remove{this, "Command4", "删  除"};
};

} // namespace

int SealPanN(const SealPanRec& pan) {
    for (const std::string& number : {pan.side, pan.height, pan.coefficient, pan.depth, pan.thickness})
        if (numberValue(number) != 0) return 1;
    return 0;
}

std::optional<SealPanRec> editSealPan(const Installation& installation, const SealPanRec& pan,
                                      const SealPanOptions& options) {
    return runEditor<SealPanEditor>(installation, pan, options);
}

} // namespace korvex::internals
