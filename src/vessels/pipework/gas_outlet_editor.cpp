#include "vessels/pipework/gas_outlet_editor.h"

#include "forms/forms.h"
#include "vessels/editing/showing.h"
#include "vessels/pipework/pipe_sketches.h"
#include "vessels/pipework/small_nozzles.h"

namespace korvex::vessels {
namespace {

class GasOutletEditor : public Dialog {
public:
    GasOutletEditor(const Installation& installation, const GasOutletRec& outlet)
        : Dialog("OutPipe_Form", "夹套排气管输入数据"), storedType(outlet.PipeType) {
        layout(Column{
            Row{Fields{{"接管编号", number}, {"接管类型", type}, {"安装方位", azimuth}, {"接管材料", material}},
                sketch},
            Group{"提示：", hint}, Buttons{ok, cancel, remove}});
        drawGasOutlets(sketch);

        number.setText(trim(outlet.PipeNo));
        type.select(outlet.PipeType - 1);
        azimuth.setText(outlet.Azimuth == 0 ? " " : numberText(outlet.Azimuth));
        material.setItems(installation.lines("Com\\matname3.txt"));
        material.setText(trim(outlet.PipeMat));

        azimuth.onClick = [this] { showHint(azimuthHint); };
        number.onClick = type.onClick = material.onClick = [this] { showHint(""); };
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
        remove.onClick = [this] { accept(); };
    }

    GasOutletRec entered() const { return GasOutletData; }

private:
    void showHint(std::string_view text) {
        hint.setText(text);
        hint.setVisible(!text.empty());
    }

    void confirm() {
        const GasOutletRec outlet{number.trimmed(), chosenCode(type, storedType), singleValue(azimuth.text()),
                                  material.trimmed()};
        if (!outlet.PipeNo.empty() && (outlet.PipeMat.empty() || outlet.PipeType == 0)) return tellIncomplete();
        GasOutletData = outlet;
        accept();
    }

    const std::int16_t storedType;
    GasOutletRec GasOutletData;
    TextBox number{this, "Text1"}, azimuth{this, "Text3"};
    PickList type{this, "Combo2", Texts{"图 a", "图 b"}};
    ComboBox material{this, "Combo1", 14};
    PictureBox sketch{this, "Picture1", 280, 160};
    HintPanel hint{this, "Label5", 1};
    Button ok{this, "Command1", "确认"}, cancel{this, "Command2", "取消"}, remove{this, "Command3", "删除"};
};

} // namespace

std::optional<GasOutletRec> editGasOutlet(const Installation& installation, const GasOutletRec& outlet) {
    return runEditor<GasOutletEditor>(installation, outlet);
}

} // namespace korvex::vessels
