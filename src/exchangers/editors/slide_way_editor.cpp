#include "exchangers/editors/component_dialog.h"

namespace korvex::exchangers {
namespace {

class SlideWayEditor : public ComponentDialog {
public:
    explicit SlideWayEditor(EditorHost& host)
        : ComponentDialog(host,
                          {"efrm_hd", "滑道带肩双头螺柱防松支耳", plainBox, "hd_OK", "hd_cancel", "hd_help"}) {
        layout(Column{
            Row{Group{"滑道",
                      Fields{{"滑道宽度  mm", width}, {"滑道厚度  mm", thickness}, {"滑道材料", material}}},
                Column{Group{"带肩双头螺柱", Fields{{"带肩双头螺柱材料", studMaterial}}},
                       Group{"防松支耳", Fields{{"防松支耳材料", lugMaterial}}}}},
            Buttons{ok, cancel}});
        showStored(project.slideWays);

        followSwitch();
        host.slideWays.onSwitched = [this] { followSwitch(); };
        onClosed = [&host] { host.slideWays = {}; };
    }

private:
    void showStored(const SlideWayData& ways) {
        width.setText(numberText(ways.SlideWayWidth));
        thickness.setText(numberText(ways.SlideWayThickness));
        offer(material, table("com\\Matname1.txt"), trimRight(ways.SlideWayMaterial.padded()));
        offer(lugMaterial, material.items(), trimRight(ways.LugMaterial.padded()));
        offer(studMaterial, table("com\\hlsmat"), trimRight(ways.StudMaterial.padded()));
    }

    void followSwitch() {
        if (host.slideWays.cleared) {
            width.setText("0");
            thickness.setText("0");
            host.slideWays.cleared = false;
        }
        const bool locked = host.options.slideWays.lockedWithoutWidth && numberValue(width.text()) == 0;
        setEnabled({width, thickness, material}, host.slideWays.wanted.value_or(!locked));
    }

    void store(Project& edited) const override {
        const SlideWayData& stored = edited.slideWays;
        edited.slideWays = {enteredSingle(width.text(), stored.SlideWayWidth),
                            enteredSingle(thickness.text(), stored.SlideWayThickness), material.text(),
                            studMaterial.text(), lugMaterial.text()};
    }

    TextBox width{this, "hd_kuandu"}, thickness{this, "hd_houdu"};
    ComboBox material{this, "hd_cailiao", 14}, studMaterial{this, "Hd_lzcailiao", 14};
    ComboBox lugMaterial{this, "hd_zrcailiao", 14};
};

} // namespace

std::unique_ptr<Window> openSlideWays(EditorHost& host) {
    return std::make_unique<SlideWayEditor>(host);
}

} // namespace korvex::exchangers
