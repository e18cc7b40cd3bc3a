#include "exchangers/editors/component_dialog.h"

namespace korvex::exchangers {
namespace {

class TieRodEditor : public ComponentDialog {
public:
    explicit TieRodEditor(EditorHost& host)
        : ComponentDialog(host, {"efrm_lg", "拉杆定距管", host.options.tieRods.refusal, "cmd_ok", "cmd_cannal",
                                 "cmd_hlep"}) {
        const Fields rods{{"拉杆数量", count},
                          {"拉杆直径   mm", diameter},
                          {"折流板上拉杆孔数", holes},
                          {"拉杆材料    ", material},
                          {"定距管材料    ", spacerMaterial}};
        const Fields nuts{{"拉杆上螺母标准号", nutStandard}, {"拉杆上螺母材料或等级", nutMaterial}};
        layout(Column{Row{Group{"", rods}, Column{Group{"拉杆结构", type.across()}, Group{"拉杆上螺母", nuts}}},
                      Group{"提示", hint}, buttons()});

        holes.setEnabled(false);
        type.onClick = [this] { setEnabled({nutStandard, nutMaterial, spacerMaterial}, type.index() == 0); };
        showStored(project.tieRods);
    }

private:
    void showStored(const TieRodData& rods) {
        count.setText(numberText(rods.TieRodCount));
        diameter.setText(numberText(rods.TieRodDiameter));
        holes.setText(numberText(rods.BaffleTieRodHoleCount));
        if (rods.BaffleTieRodHoleCount > rods.TieRodCount)
            tell("折流板上拉杆数有误,折流板上拉杆数不得于大拉杆数", {"错误信息", Icon::Warning});

        type.select(rods.TieRodType);
        offer(material, table("com\\Matname1.txt"), rods.TieRodMaterial.padded());
        offer(spacerMaterial, table("com\\Matname2.txt"), rods.SpacerTubeMaterial.padded());
        offer(nutMaterial, table("com\\hlmmat"), rods.TieRodNutMaterial.padded());
        offer(nutStandard, table("com\\hlmbzh"), rods.TieRodNutStandard.padded());
    }

    Fault error0() override {
        return lastFault({{typedNumber(diameter.text(), Narrowing::Int16) < 10, "拉杆直径不应小于10"}});
    }

    /// The number of holes is the tube layout's, and may be newer than the one shown.
    void store(Project& edited) const override {
        TieRodData& rods = edited.tieRods;
        rods.TieRodCount = toInt16(count.text());
        rods.TieRodDiameter = toInt16(diameter.text());
        rods.TieRodMaterial = material.text();
        storeChoice(rods.TieRodType, type);
        rods.TieRodNutStandard = nutStandard.text();
        rods.TieRodNutMaterial = nutMaterial.text();
        rods.SpacerTubeMaterial = spacerMaterial.text();
    }

    void switchMenus(const Project& before) override {
        if (numberValue(count.text()) != before.tieRods.TieRodCount ||
            numberValue(diameter.text()) != before.tieRods.TieRodDiameter)
            withdrawRuns();
        host.UpdateMenuState();
    }

    TextBox count{this, "lg_number"}, diameter{this, "lg_dia"}, holes{this, "lg_zlk"};
    ComboBox material{this, "lg_materical", 16}, spacerMaterial{this, "djg_material", 16};
    Options type{this, "lg_type", {"螺纹拉杆", "焊接拉杆"}};
    ComboBox nutStandard{this, "lg_nut_standard", 16}, nutMaterial{this, "lg_nut_materical", 16};
    HintPanel hint{this, "hint", 1};
};

} // namespace

std::unique_ptr<Window> openTieRods(EditorHost& host) {
    return std::make_unique<TieRodEditor>(host);
}

} // namespace korvex::exchangers
