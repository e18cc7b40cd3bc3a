#include "exchangers/floating_head/dialogs/layout_instructions.h"

#include "formats/numbers.h"
#include "forms/forms.h"

#include <fmt/core.h>

namespace korvex::floating_head {
namespace {

class LayoutInstructions : public Dialog {
public:
    explicit LayoutInstructions(int tieRodDiameter) : Dialog("BeforeSheet", "布管图生成") {
        layout(Column{
            heading,
            Group{"",
                  Column{lead, boundaries, named("Label4", "2. 表示布管中心的网格线位于\"1\"层"), tieRods,
                         named("Label6", "4. 进入后，已将当前层设为2层，圆的半径默认为拉杆的半径"), ending},
                  "Frame1"},
            Buttons{ok, cancel}});

        heading.enlarge(1.4);
        heading.setBold(true);
        heading.centre();
        lead.setColour(colours::red);
        boundaries.setColour({0, 0, 192});
        tieRods.setColour({0, 0, 255});
        ending.setColour({0, 0, 128});
        tieRods.setText(fmt::format("3. 表示拉杆的圆,其直径必须与拉杆的实际直径相等(d={},画圆时r={})",
                                    tieRodDiameter, numberText(tieRodDiameter / 2.0)));

        setDefaultButton(ok);
        setCancelButton(cancel);
        ok.onClick = [this] { accept(); };
        cancel.onClick = [this] { close(); };
    }

private:
    Label heading{this, "Label1", "提  示"};
    Label lead{this, "Label2", "用户可以在AutoCAD中修改布管图,但必须符合以下条件:"};
    Label boundaries{this, "Label3", "1. 表示<布管区边界>和<拉杆圆>的线用\"红线\",或位于\"2\"层"};
    Label tieRods{this, "Label5"};
    Label ending{this, "Label7", "5. 修改结束后,执行 \"SHEET\" 命令退出AutoCAD"};
    Button ok{this, "Command1", "确定"}, cancel{this, "Command2", "取消"};
};

} // namespace

bool confirmLayoutEdit(int tieRodDiameter) {
    return LayoutInstructions{tieRodDiameter}.run();
}

} // namespace korvex::floating_head
