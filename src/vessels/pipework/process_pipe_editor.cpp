#include "vessels/pipework/process_pipe_editor.h"

#include "forms/desktop.h"
#include "vessels/editing/showing.h"
#include "vessels/editing/sketching.h"
#include "vessels/pipework/pipe_panels.h"
#include "vessels/pipework/pipe_sketches.h"

namespace korvex::vessels {
namespace {

/// What sets the feed pipe's dialog and the press-discharge pipe's apart.
struct PipeKind {
    std::string name, window, caption, verticalCaption, firstPage;
    std::string numberLabel, purposeLabel, azimuthLabel, projectionLabel, sleeveDnLabel;
    std::string sideCaption, leftCaption, rightCaption;
    std::string cutName, cutHint, verticalCutHint;
    int cutHintDelay;
    std::string formsPicture, planPicture, grooveLabelName;
    Texts purposes;
    void (*drawForms)(PictureBox&);
    std::optional<std::string> (*check)(const ProcPipeRec&);
    bool isFeed;
};

const PipeKind feedPipe{.name = "进料管",
                        .window = "Inlet_Form",
                        .caption = "进料管数据输入",
                        .verticalCaption = "进 料 管 数 据 输 入",
                        .firstPage = "进料管结构数据输入",
                        .numberLabel = "进料管编号 :",
                        .purposeLabel = "进料管用途 :",
                        .azimuthLabel = "安装方位角 β:",
                        .projectionLabel = "接管外伸长度 a (mm) :",
                        .sleeveDnLabel = "公称直径 (mm) :",
                        .sideCaption = "图面布置方式 :",
                        .leftCaption = "  筒体轴线左面",
                        .rightCaption = "  筒体轴线右面",
                        .cutName = "CutInlet",
                        .cutHint = "单击该按钮将删除进料管数据",
                        .verticalCutHint = "单击该按钮将删除进料管",
                        .cutHintDelay = 1000,
                        .formsPicture = "Picture3",
                        .planPicture = "Picture4",
                        .grooveLabelName = "Label22",
                        .purposes = {"进料口"},
                        .drawForms = drawFeedPipes,
                        .check = CheckPipeData,
                        .isFeed = true};

const PipeKind dischargePipe{.name = "压料管",
                             .window = "DisNozzle_Form",
                             .caption = "压料管数据输入",
                             .verticalCaption = "压料管数据输入",
                             .firstPage = "压料管结构数据输入",
                             .numberLabel = "压料管编号 :",
                             .purposeLabel = "压料管用途 :",
                             .azimuthLabel = "安装方位角 :",
                             .projectionLabel = "接管伸出长度 a (mm) :",
                             .sleeveDnLabel = "法兰公称直径 :",
                             .sideCaption = "图面布置位置:",
                             .leftCaption = "轴线左面",
                             .rightCaption = "轴线右面",
                             .cutName = "CutDis",
                             .cutHint = "单击该按钮将删除压料管数据",
                             .verticalCutHint = "单击该按钮将删除压料管",
                             .cutHintDelay = 500,
                             .formsPicture = "Picture1",
                             .planPicture = "Picture2",
                             .grooveLabelName = "Label21",
                             .purposes = {"出料口", "取样口"},
                             .drawForms = drawDischargePipes,
                             .check = checkDischargePipe,
                             .isFeed = false};

PipePanelOptions panelOptions(const PipeKind& kind, bool vertical) {
    const FacingChoice ofFeedPipe = vertical ? FacingChoice::RefillsDiameters : FacingChoice::RefillsPressures;
    return {.grooveLabelName = kind.grooveLabelName,
            .pressuresAtOnce = !vertical,
            .facingAfterPressure = vertical,
            .facingChoice = kind.isFeed ? ofFeedPipe : FacingChoice::Nothing};
}

class ProcessPipeEditor : public Dialog {
public:
    ProcessPipeEditor(const Installation& installation, PipeSeries series, const ProcPipeRec& pipe,
                      const PipeKind& kind, PipeworkOf vessel)
        : Dialog(kind.window, vessel == PipeworkOf::VerticalVessel ? kind.verticalCaption : kind.caption),
          installation(installation), kind(kind), vertical(vessel == PipeworkOf::VerticalVessel), pipe(pipe),
          panels(this, installation, series, panelOptions(kind, vertical)) {
        layout(Column{tabs.holding({{kind.firstPage, structurePage()}, {"接管、法兰数据输入", flangePage()}}),
                      Buttons{ok, cancel, remove, help}});
        kind.drawForms(forms);
        drawAzimuthPlan(plan);

        structure.onClick = [this] { followStructure(); };
        showShape();
        panels.show(pipe);
        if (kind.isFeed) panels.addPipeMaterials(tableItems(installation, "Com\\tubem"));
        showSleeve();

        sleeveDn.onClick = [this] { proposeSleeve(); };
        tabs.onPointer = [this] { cut.hideHint(); };
        if (!kind.isFeed) onPointer = tabs.onPointer;
        ok.onClick = [this] { confirm(); };
        cancel.onClick = [this] { close(); };
        remove.onClick = cut.button.onClick = [this] {
            this->pipe = {};
            accept();
        };
        help.onClick = [this] {
            showHelp(this->installation.help(vertical ? "立式容器.HLP" : "夹套容器.HLP"));
        };
    }

    ProcPipeRec entered() const { return pipe; }

private:
    Item structurePage() {
        return Column{Row{Column{structure.across(), forms}, plan},
                      Row{Fields{{kind.numberLabel, number},
                                 {kind.purposeLabel, purpose},
                                 {kind.azimuthLabel, azimuth},
                                 {"装配尺寸 c (mm) :", position}},
                          Column{Fields{{named("Label4", "弯曲半径 R (mm) :"), bendRadius},
                                        {kind.projectionLabel, projection},
                                        {named("Label21", "接管内伸长度 b (mm) :"),
                                         Item{innerLength}.onlyIf(kind.isFeed)}},
                                 stretch()},
                          Group{kind.sideCaption, Column{side[1], side[0]}, "Frame5"}},
                      cut.row()};
    }

    Item flangePage() {
        const Item sleeve = sleeveFrame.holding(Fields{{named("Label20", kind.sleeveDnLabel), sleeveDn},
                                                       {named("Label12", "外径 (mm) :"), sleeveDiameter},
                                                       {named("Label14", "壁厚 (mm) :"), sleeveWall}});
        return Table{{Group{"法兰数据 :", panels.flangeFields(), "Frame2"},
                      Group{"接管数据 :", panels.pipeFields(), "Frame1"}},
                     {sleeve, panels.padFrames()}};
    }

    void showShape() {
        structure.select(pipe.Structure - 1);
        number.setText(trim(pipe.Number));
        purpose.setText(trim(pipe.Purpose));
        azimuth.setText(unlessZero(pipe.Angle));
        position.setText(ifPositive(pipe.SizeC));
        projection.setText(ifPositive(pipe.LengthA));
        innerLength.setText(ifPositive(pipe.LengthB));
        bendRadius.setText(unlessZero(pipe.RadiusR));
        side.select(pipe.Side - 1);
    }

    void showSleeve() {
        for (const std::string& line : sleeveSizes) sleeveDn.add(column(line, 1, 5));
        showStored(sleeveDn, unlessZero(pipe.SleeveDN));
        sleeveDiameter.setText(ifPositive(pipe.SleeveOD));
        sleeveWall.setText(ifPositive(pipe.SleeveThick));
    }

    void followStructure() {
        const int form = structure.index() + 1;
        if (form == sleevedStructure)
            sleeveFrame.setEnabled(true);
        else
            HideTtube();
        if (!kind.isFeed) return;
        innerLength.setVisible(form != 2);
        bendRadius.setVisible(form != sleevedStructure);
    }

    void HideTtube() {
        if (!kind.isFeed || (!vertical && pipe.SleeveDN != 0)) sleeveDn.select(-1);
        sleeveDiameter.setText("");
        sleeveWall.setText("");
        sleeveFrame.setEnabled(false);
    }

    void proposeSleeve() {
        if (kind.isFeed) {
            const float diameter = panels.catalogue().outsideDiameter(sleeveDn.text());
            sleeveDiameter.setText(FormatNumberText(diameter));
            sleeveWall.setText(FormatNumberText(panels.catalogue().GetPipeThick(diameter)));
        } else if (const std::string line = entryAt(sleeveSizes, sleeveDn.find(sleeveDn.text()));
                   !line.empty()) {
            sleeveDiameter.setText(column(line, 6, 5));
        }
    }

    ProcPipeRec gathered() const {
        ProcPipeRec edited = pipe;
        static_cast<FlangedPipe&>(edited) = panels.entered();
        if (structure.index() >= 0) edited.Structure = toInt16(structure.index() + 1);
        if (side.index() >= 0) edited.Side = toInt16(side.index() + 1);
        edited.Number = vertical ? number.trimmed() : number.text();
        edited.Purpose = purpose.text();
        edited.Angle = singleValue(azimuth.text());
        edited.SizeC = singleValue(position.text());
        edited.LengthA = singleValue(projection.text());
        if (kind.isFeed) edited.LengthB = singleValue(innerLength.text());
        edited.RadiusR = singleValue(bendRadius.text());
        edited.SleeveOD = singleValue(sleeveDiameter.text());
        edited.SleeveThick = singleValue(sleeveWall.text());
        edited.SleeveDN = toInt16(sleeveDn.text());
        return edited;
    }

    void confirm() {
        const bool unnumbered = number.text().empty();
        if (unnumbered && goesBackForNumber(kind.name)) return;
        const ProcPipeRec edited = gathered();
        const auto report = kind.check(edited);
        // Without a number the designer has agreed to have no such pipe, even one that was stored so.
        if (!report) pipe = unnumbered ? ProcPipeRec{} : edited;
        acceptOrAsk(*this, report);
    }

    const Installation& installation;
    const PipeKind& kind;
    const bool vertical;
    ProcPipeRec pipe;
    const Texts sleeveSizes = installation.lines("Com\\diameter.txt");

    Tabs tabs{this, "SSTab1"};
    Options structure{this, {{"Option1", "形式1"}, {"Option2", "形式2"}, {"Option3", "形式3"}}};
    PictureBox forms{this, kind.formsPicture, 540, 230}, plan{this, kind.planPicture, 190, 190};
    TextBox number{this, "Sign"}, azimuth{this, "DisAngle"}, position{this, "Position"};
    TextBox bendRadius{this, "NRadius"}, projection{this, "OLength"}, innerLength{this, "inlength"};
    ComboBox purpose{this, "DisNApp", kind.purposes};
    Options side{this, {{"leftside", kind.leftCaption}, {"rightside", kind.rightCaption}}};
    CutButton cut{this, kind.cutName, "CutPrompt1", vertical ? kind.verticalCutHint : kind.cutHint,
                  kind.cutHintDelay};

    PipePanels panels;
    Frame sleeveFrame{this, "Frame4", "套管数据 :"};
    PickList sleeveDn{this, "TMat"};
    TextBox sleeveDiameter{this, "Tdiameter"}, sleeveWall{this, "Tthick"};
    Button ok{this, "CmOk", "确  认"}, cancel{this, "CmCancel", "取  消"};
    Button remove{this, "Command1", "删  除"}, help{this, "CmHelp", "帮  助"};
};

} // namespace

std::optional<ProcPipeRec> editFeedPipe(const Installation& installation, PipeSeries series,
                                        const ProcPipeRec& pipe, PipeworkOf vessel) {
    return runEditor<ProcessPipeEditor>(installation, series, pipe, feedPipe, vessel);
}

std::optional<ProcPipeRec> editDischargePipe(const Installation& installation, PipeSeries series,
                                             const ProcPipeRec& pipe, PipeworkOf vessel) {
    return runEditor<ProcessPipeEditor>(installation, series, pipe, dischargePipe, vessel);
}

} // namespace korvex::vessels
