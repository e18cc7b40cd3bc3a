#include "vessels/pipework/outlet_pipe_editor.h"

#include "forms/desktop.h"
#include "vessels/editing/showing.h"
#include "vessels/editing/sketching.h"
#include "vessels/pipework/pipe_panels.h"
#include "vessels/pipework/pipe_sketches.h"

namespace korvex::vessels {
namespace {

class OutletPipeEditor : public Dialog {
public:
    OutletPipeEditor(const Installation& installation, PipeSeries series, const OutletRec& pipe)
        : Dialog("Voutlet_Form", "出料管数据输入"), OutletData(pipe),
          panels(this, installation, series,
                 {.standardName = "fstandard",
                  .wallName = "nthick",
                  .materialName = "NMat",
                  .pipeLabelNames = {"Label12", "label14", "label15"},
                  .flangeLabelNames = {"Label7", "Label8", "Label9", "Label10", "Label11"},
                  .facingAfterPressure = true,
                  .facingLast = true}) {
        layout(Column{Row{Column{cut.row(), Fields{{named("Label1", "出料管编号 :"), number},
                                                   {named("Label2", "出料管用途 :"), usage},
                                                   {named("Label3", "安装方位角β:"), azimuth},
                                                   {named("Label4", "安装半径 c (mm) :"), radius},
                                                   {named("Label5", "安装高度 b (mm) :"), height},
                                                   {named("Label6", "出料管长度 a (mm) :"), length}}},
                          plan, elevation},
                      Row{Column{Group{"图面布置方式 :", side.down(), "Frame4"},
                                 Group{"接管数据 :", panels.pipeFields(), "Frame2"}},
                          Group{"管法兰数据 :", panels.flangeFields(), "Frame1"}, panels.padFrames()},
                      Buttons{ok, cancel, help}});
        drawAzimuthPlan(plan);
        drawOutletPipe(elevation);

        number.setText(trim(pipe.Number));
        usage.setText(trim(pipe.Usage));
        azimuth.setText(numberText(pipe.Azimuth));
        radius.setText(ifPositive(pipe.Radius));
        height.setText(ifPositive(pipe.Height));
        length.setText(ifPositive(pipe.Length));
        side.select(pipe.Side - 1);
        panels.show(pipe);
        panels.addPadMaterials(installation.list("Com\\matname1.txt"));

        onPointer = [this] { cut.hideHint(); };
        cut.button.onClick = [this] {
            OutletData = {};
            accept();
        };
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
        help.onClick = [&installation] { showHelp(installation.help("立式容器.HLP")); };
    }

    OutletRec entered() const { return OutletData; }

private:
    void confirm() {
        const bool unnumbered = number.text().empty();
        if (unnumbered && goesBackForNumber("出料管")) return;
        OutletRec edited = OutletData;
        static_cast<FlangedPipe&>(edited) = panels.entered();
        edited.Number = number.text();
        edited.Usage = usage.text();
        edited.Azimuth = singleValue(azimuth.text());
        edited.Radius = singleValue(radius.text());
        edited.Height = singleValue(height.text());
        edited.Length = singleValue(length.text());
        if (side.index() >= 0) edited.Side = toInt16(side.index() + 1);

        const auto report = CheckOutletData(edited);
        // Without a number the designer has agreed to have no outlet pipe, even one that was stored so.
        if (!report) OutletData = unnumbered ? OutletRec{} : edited;
        acceptOrAsk(*this, report);
    }

    OutletRec OutletData;
    CutButton cut{this, "CutOutlet", "CutPrompt", "单击该按钮将删除出料管", 500};
    TextBox number{this, "sign"}, azimuth{this, "beta"}, radius{this, "Position"}, height{this, "ISb"};
    TextBox length{this, "olength"};
    ComboBox usage{this, "usage", Texts{"出料口"}};
    PictureBox plan{this, "Picture2", 190, 190}, elevation{this, "Picture1", 250, 190};
    Options side{this, {{"leftside", "  筒体轴线左面"}, {"rightside", "  筒体轴线右面"}}};
    PipePanels panels;
    Button ok{this, "CmOk", "确    认"}, cancel{this, "CmCancel", "取   消"}, help{this, "CmHelp", "帮   助"};
};

} // namespace

std::optional<OutletRec> editOutletPipe(const Installation& installation, PipeSeries series,
                                        const OutletRec& pipe) {
    return runEditor<OutletPipeEditor>(installation, series, pipe);
}

} // namespace korvex::vessels
