#include "exchangers/editors/component_dialog.h"

namespace korvex::exchangers {
namespace {

class ImpingementPlateEditor : public ComponentDialog {
public:
    explicit ImpingementPlateEditor(EditorHost& host)
        : ComponentDialog(host, {"efrm_fcban", "防冲挡板", host.options.impingementPlate.refusal}) {
        cancel.setCaption("取 消");
        layout(Column{Fields{{"设置防冲板的管口编号", nozzle},
                             {"防冲板距壳体内壁之距离  mm", distance},
                             {"防冲板厚度      mm", thickness}},
                      Buttons{ok, cancel}});

        const ImpingementPlateData& plate = project.impingementPlate;
        offer(nozzle, ListShellNozzles(project), plate.ImpingementNozzleMark.text());
        distance.setText(numberText(plate.ImpingementPlateDistance));
        thickness.setText(numberText(plate.ImpingementPlateThickness));
    }

private:
    Fault error0() override {
        return lastFault(
            {{typedNumber(distance.text(), Narrowing::Single) <= 0, "距壳体内壁之距离应大于0"},
             {roundedValue(typedNumber(thickness.text(), Narrowing::Int16)) <= 0, "防冲板厚应大于0"}});
    }

    void store(Project& edited) const override {
        const ImpingementPlateData& stored = edited.impingementPlate;
        edited.impingementPlate = {nozzle.text(),
                                   enteredSingle(distance.text(), stored.ImpingementPlateDistance),
                                   toInt16(thickness.text())};
    }

    ComboBox nozzle{this, "cmb_fcb_gkbh"};
    TextBox distance{this, "fcb_dist_chb"}, thickness{this, "fcb_fcb_thickth"};
};

} // namespace

std::unique_ptr<Window> openImpingementPlate(EditorHost& host) {
    return std::make_unique<ImpingementPlateEditor>(host);
}

} // namespace korvex::exchangers
