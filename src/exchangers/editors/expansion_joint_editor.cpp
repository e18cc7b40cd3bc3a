#include "exchangers/editors/component_dialog.h"
#include "exchangers/editors/count_box.h"

namespace korvex::exchangers {
namespace {

class ExpansionJointEditor : public ComponentDialog {
public:
    explicit ExpansionJointEditor(EditorHost& host)
        : ComponentDialog(host, {"efrm_pengzhengjie", "膨胀节", host.options.expansionJoint.refusal}) {
        arrange();
        showStored(project.expansionJoint);
        followFittings();
        showGeneralSketch();

        sleeve.onClick = drain.onClick = flow.onClick = [this] {
            followFittings();
            showFittings();
        };
        watchTicks({sleeve, drain, flow});
        for (Control& control : ControlRefs{sleeveMaterial, plugMaterial, bossMaterial, gasketMaterial})
            control.onGotFocus = [this] { showFittings(); };
        for (Control& control : ControlRefs{location, thickness, waveHeight, straightLength, radius, waves.box,
                                            standard, material})
            control.onGotFocus = [this] { showGeneralSketch(); };
    }

private:
    void arrange() {
        const Fields sizes{{"定位尺寸 L mm", location},  {"壁  厚 t  mm", thickness},
                           {"波 高 h   mm", waveHeight}, {"直边段长度 L1  mm", straightLength},
                           {"园弧半径  r   mm", radius}, {"波       数", waves.item()}};
        const Fields materials{{"膨胀节材料", material},
                               {"衬筒材料", sleeveMaterial},
                               {"凸缘材料", bossMaterial},
                               {"螺塞材料", plugMaterial},
                               {"放净口处垫片材料", gasketMaterial}};
        layout(Column{
            Row{Column{Group{"尺 寸", sizes}, Group{"", Fields{{"标准号", standard}, {"型式代号", typeCode}}}},
                Column{Group{"", Column{sleeve, flow, drain}}, Group{"材料", materials}}, sketch},
            Group{"提示", hint}, buttons()});
    }

    void showStored(const ExpansionJointData& joint) {
        location.setText(numberText(joint.ExpansionJointLocation));
        thickness.setText(numberText(joint.ExpansionJointThickness));
        waveHeight.setText(numberText(joint.ExpansionJointWaveHeight));
        straightLength.setText(numberText(joint.ExpansionJointStraightLength));
        radius.setText(numberText(joint.ExpansionJointArcRadius));
        waves.box.setText(numberText(joint.ExpansionJointWaveCount));
        offer(standard, {"GB16749-1997"}, joint.ExpansionJointStandard.text());
        typeCode.setText(joint.ExpansionJointTypeCode.text());
        sleeve.setChecked(joint.LiningSleeveFlag == 1);
        drain.setChecked(joint.DrainPortFlag == 1);
        flow.setChecked(joint.ShellFlowRightToLeftFlag == 1);
        offer(material, table("com\\Matname1.txt"), joint.ExpansionJointMaterial.text());
        offer(sleeveMaterial, material.items(), joint.LiningSleeveMaterial.text());
        offer(plugMaterial, table("com\\Matname4.txt"), joint.DrainPlugMaterial.text());
        offer(bossMaterial, table("com\\Matname6.txt"), joint.DrainBossMaterial.text());
        offer(gasketMaterial, plugMaterial.items(), joint.DrainGasketMaterial.text());
    }

    void followFittings() {
        setEnabled({sleeveMaterial, flow}, sleeve.checked());
        setEnabled({plugMaterial, bossMaterial, gasketMaterial}, drain.checked());
    }

    void showGeneralSketch() { showSketch(sketch, options.sketches.general); }

    void showFittings() {
        const ExpansionJointSketches& sketches = options.sketches;
        if (!sleeve.checked()) return showSketch(sketch, drain.checked() ? sketches.drainOnly : "");
        showSketch(sketch,
                   (drain.checked() ? sketches.sleeveAndDrain : sketches.sleeveOnly).at(flow.checked()));
    }

    Fault error0() override {
        const double height = typedNumber(waveHeight.text(), Narrowing::Int16);
        const double arc = typedNumber(radius.text(), Narrowing::Single);
        return lastFault(
            {{typedNumber(location.text(), Narrowing::Int16) < 10, "膨胀节定位尺寸太小"},
             {typedNumber(thickness.text(), Narrowing::Single) <= 0, "膨胀节厚度错"},
             {roundedValue(height) <= 0, "膨胀节波高错"},
             {roundedValue(typedNumber(straightLength.text(), Narrowing::Int16)) <= 0, "直边短长度错"},
             {arc <= 0, "圆弧半径太小"},
             {height / 2 < arc, "圆弧半径太大或波高太小"}});
    }

    void store(Project& edited) const override {
        const ExpansionJointData& stored = edited.expansionJoint;
        const float jointThickness = enteredSingle(thickness.text(), stored.ExpansionJointThickness);
        const float arcRadius = enteredSingle(radius.text(), stored.ExpansionJointArcRadius);
        std::int16_t sleeveFlag = stored.LiningSleeveFlag, drainFlag = stored.DrainPortFlag,
                     flowFlag = stored.ShellFlowRightToLeftFlag;
        storeTick(sleeveFlag, sleeve, sleeveFlag == 1);
        storeTick(drainFlag, drain, drainFlag == 1);
        storeTick(flowFlag, flow, flowFlag == 1);
        edited.expansionJoint = {.ExpansionJointLocation = toInt16(location.text()),
                                 .ExpansionJointThickness = jointThickness,
                                 .ExpansionJointWaveHeight = toInt16(waveHeight.text()),
                                 .ExpansionJointStraightLength = toInt16(straightLength.text()),
                                 .ExpansionJointArcRadius = arcRadius,
                                 .ExpansionJointWaveCount = toInt16(waves.box.text()),
                                 .ExpansionJointStandard = standard.trimmed(),
                                 .ExpansionJointTypeCode = typeCode.trimmed(),
                                 .LiningSleeveFlag = sleeveFlag,
                                 .DrainPortFlag = drainFlag,
                                 .ShellFlowRightToLeftFlag = flowFlag,
                                 .ExpansionJointMaterial = material.trimmed(),
                                 .DrainPlugMaterial = plugMaterial.trimmed(),
                                 .LiningSleeveMaterial = sleeveMaterial.trimmed(),
                                 .DrainBossMaterial = bossMaterial.trimmed(),
                                 .DrainGasketMaterial = gasketMaterial.trimmed()};
    }

    const ExpansionJointOptions& options = host.options.expansionJoint;

    TextBox location{this, "pzj_posi_size"}, thickness{this, "pzj_thick"}, waveHeight{this, "pzj_height"};
    TextBox straightLength{this, "pzj_str_lenght"}, radius{this, "pzj_arc_raidus"};
    CountBox waves{this, "pzj_number", "spb_pzj_number", 1, 10};
    ComboBox standard{this, "pzj_std_number"};
    TextBox typeCode{this, "pzj_style_number"};
    CheckBox sleeve{this, "chk_pzj_ctsz", "设置衬筒"}, drain{this, "chk_pzj_fjksz", "设置放净口"};
    CheckBox flow{this, "chk_pzj_wllx", options.flowCaption};
    ComboBox material{this, "cmb_pzj_material", 14}, sleeveMaterial{this, "cmb_ct_material"};
    ComboBox plugMaterial{this, "cmb_lsai_material"}, bossMaterial{this, "cmb_ty_material"};
    ComboBox gasketMaterial{this, "cmb_dp_material"};
    PictureBox sketch{this, "pic_pzj", 260, 240};
    HintPanel hint{this, "hint", 1};
};

} // namespace

std::unique_ptr<Window> openExpansionJoint(EditorHost& host) {
    return std::make_unique<ExpansionJointEditor>(host);
}

} // namespace korvex::exchangers
