#include "exchangers/editors/component_dialog.h"
#include "exchangers/editors/count_box.h"

namespace korvex::exchangers {
namespace {

constexpr char assemblyWeldHint[] = "焊接节点为总装图上节点,焊接节点数不得大于 3";

class ShellEditor : public ComponentDialog {
public:
    explicit ShellEditor(EditorHost& host)
        : ComponentDialog(host, {"frm_shell", host.project.hasUTubes() ? "壳侧筒体及封头" : "壳侧筒体",
                                 host.options.shell.refusal}) {
        const Fields cylinder{{"筒体壁厚  mm", thickness}, {"筒体材料", material}, welds.field()};
        const Group head{"U形端封头", Fields{{"封头壁厚  mm", headThickness}, {"封头材料", headMaterial}}};
        const Group vents{"排气排液管结构",
                          Row{ventType.down(), Fields{{"排气管编号", ventMark}, {"排液管编号", drainMark}}}};
        layout(Column{Row{Group{"壳侧筒体", cylinder}, project.hasUTubes() ? head : vents},
                      Group{"提 示", hint}, buttons()});

        ventType.onClick = [this] { setEnabled({ventMark, drainMark}, ventType.index() != 0); };
        showStored(project.shell);
        giveHints();
    }

private:
    void showStored(const ShellData& shell) {
        thickness.setText(numberText(shell.ShellThickness));
        offer(material, table("com\\Matname1.txt"), shell.ShellMaterial.padded());
        welds.box.setText(numberText(project.params.ShellWeldDetailCount));
        headThickness.setText(numberText(shell.HeadThickness));
        offer(headMaterial, material.items(), shell.HeadMaterial.text());
        ventType.select(shell.VentDrainType);
        ventMark.setText(shell.VentPipeMark.padded());
        drainMark.setText(shell.DrainPipeMark.padded());
    }

    void giveHints() {
        const char* countHint = project.hasUTubes() ? channelWeldHint : assemblyWeldHint;
        also(welds.arrows.onDown, [this] { hint.setText(assemblyWeldHint); });
        also(welds.arrows.onUp, [this, countHint] { hint.setText(countHint); });
        hint.showOnFocus(
            {{welds.box, countHint}, {thickness}, {material}, {ventMark}, {drainMark}, {ok}, {cancel}});
        for (Option& option : ventType) hint.showOnFocus({{option}});
        help.onLostFocus = [this] { hint.setText(""); };
    }

    Fault error0() override {
        return lastFault({{typedNumber(thickness.text(), Narrowing::Single) < 2, "筒体壁厚太小"}});
    }

    void store(Project& edited) const override {
        ShellData& shell = edited.shell;
        const std::string oldMaterial = trim(shell.ShellMaterial.text());
        storeIfChanged(shell.ShellThickness, thickness);
        shell.ShellMaterial = material.text();
        edited.params.ShellWeldDetailCount = welds.count();
        if (edited.hasUTubes()) {
            storeIfChanged(shell.HeadThickness, headThickness);
            shell.HeadMaterial = headMaterial.text();
        } else {
            storeChoice(shell.VentDrainType, ventType);
            shell.VentPipeMark = ventMark.text();
            shell.DrainPipeMark = drainMark.text();
        }
        if (edited.isVertical()) return;
        edited.saddles.SaddlePadMaterial = shell.ShellMaterial;
        // A saddle pad of the shell's material follows it; one of another material stays.
        if (trim(edited.saddles.SupportShellMaterial.text()) == oldMaterial)
            edited.saddles.SupportShellMaterial = shell.ShellMaterial;
    }

    void switchMenus(const Project&) override { host.UpdateMenuState(); }

    TextBox thickness{this, "shell_thick"}, headThickness{this, "feng_houdu"};
    ComboBox material{this, "cmd_shell_material", 16}, headMaterial{this, "feng_cailiao", 16};
    WeldCountBox welds{this, "weld_joint_numbers", "spb_weld_numbers"};
    Options ventType{this, "opt_pqyjg", {"接管不靠近管板", "半管结构", "管板钻孔并接接管", "管板钻孔并装螺塞"}};
    TextBox ventMark{this, "pqgbianhao"}, drainMark{this, "pygbianhao"};
    HintPanel hint{this, "Label6", 1};
};

} // namespace

std::unique_ptr<Window> openShell(EditorHost& host) {
    return std::make_unique<ShellEditor>(host);
}

} // namespace korvex::exchangers
