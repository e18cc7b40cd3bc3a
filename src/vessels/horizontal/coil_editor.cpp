#include "vessels/horizontal/coil_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/catalogue/catalogue.h"
#include "vessels/editing/showing.h"
#include "vessels/horizontal/bound_boxes.h"
#include "vessels/horizontal/help.h"
#include "vessels/horizontal/pipe_fields.h"
#include "vessels/horizontal/sketches.h"

namespace korvex::dovi {
namespace {

enum Head { LeftHead, RightHead };

class CoilEditor : public Dialog {
public:
    CoilEditor(const Installation& installation, const std::optional<Coil>& stored, PipeSeries series)
        : Dialog("Snake_Frm", "封头上蛇管加热器输入数据"),
          seriesName(this, "JGType", series == PipeSeries::Imperial ? "英制接管" : "公制接管"),
          joint(this, {"Cmb1", "cmb2", "Cmb4", "Cmb5", "Cmb10", "Text11", "Text12", "Cmb6"}, installation,
                series, {&dn}, padType) {
        arrange();
        giveHints();
        fillLists(vessels::tableItems(installation, "COM\\JGYT"));
        if (stored) showCoil(*stored);

        ok.onClick = [this] {
            refuseBeyondRange();
            accept();
        };
        cancel.onClick = [this] { close(); };
        help.onClick = [&installation] { showVesselHelp(installation); };
    }

    Coil entered() const {
        Coil coil;
        boxes.store(coil);
        joint.storeFlange(coil);
        joint.storePad(coil);
        coil.dn = dn.text();
        coil.onRightHead = head.index() == RightHead;
        return coil;
    }

private:
    /// A size or count that a single cannot hold fails with its message, and nothing is handed back. The
    /// pad's diameter counts only where it is stored: for a pad of no standard.
    void refuseBeyondRange() const {
        for (const TextBox* number : {&position, &projection, &diameter, &wall, &straightLength, &turns,
                                      &bendRadius, &supports, &joint.padWall})
            toSingle(number->text());
        if (padType.index() == catalogue::nonStandardPad) toSingle(joint.padDiameter.text());
    }

    void arrange() {
        const Fields pipe{{"管口 1 编号", number1},          {"管口 2 编号", number2},
                          {"管口 1 安装位置L", position},    {"伸出长度H(mm)", projection},
                          {"换热管外径 mm", diameter},       {"换热管厚度 mm", wall},
                          {"直管长度 mm", straightLength},   {"螺旋圈数", turns},
                          {"弯管半径 mm", bendRadius},       {"支柱数目", supports},
                          {"管口 1 用途", purpose1},         {"管口 2 用途", purpose2},
                          {"换热管材料", joint.pipeMaterial}};
        const Fields flange{{"标准号", joint.standard},
                            {"密封面形式", joint.facing},
                            {"公称压力", joint.pressure},
                            {"公称直径", dn},
                            {"法兰材料", joint.flangeMaterial}};
        layout(Column{Row{pipeFrame.holding(pipe),
                          Column{Row{Group{"法兰", flange}, Group{"补强圈", joint.padItem()}},
                                 Row{Column{Group{"安装部位", head.down()}, seriesName, stretch()}, sketch}}},
                      prompt, Buttons{ok, cancel, help}});
        seriesName.setColour(colours::blue);
        drawCoil(sketch);
    }

    void giveHints() {
        prompt.showOnPointer({{position, "如图 管口1在筒体中心线上方 L值输入负值（如－200),否则L值输入>0值"},
                              {turns, "螺旋圈数为单数,如:1,3,5,7.."},
                              {bendRadius, "弯管最小半径与换热管外径有关,请按规定输入"},
                              {pipeFrame, ""}});
        onPointer = [this] { prompt.setText(""); };
    }

    void fillLists(const Texts& purposes) {
        for (ComboBox* purpose : {&purpose1, &purpose2}) {
            purpose->addAll(purposes);
            purpose->select(0);
        }
        joint.onStandardChosen = [this] {
            joint.flangeMaterial.select(0);
            joint.facing.select(0);
        };
        joint.onChoice(dn, [this] {
            joint.proposePipe(dn, diameter, wall);
            joint.proposePad();
        });
        joint.start();
    }

    void showCoil(const Coil& coil) {
        boxes.show(coil);
        joint.showFlange(coil, {coil.dn});
        joint.showPad(coil);
        head.select(coil.onRightHead ? RightHead : LeftHead);
    }

    Frame pipeFrame{this, "Frame1", "接管"};
    TextBox number1{this, "Text1"}, number2{this, "Text2"}, position{this, "Text3"}, projection{this, "Text4"},
        diameter{this, "Text5"}, wall{this, "Text6"}, straightLength{this, "Text7"}, turns{this, "Text8"},
        bendRadius{this, "Text9"}, supports{this, "Text10"};
    ComboBox purpose1{this, "Cmb8", 14}, purpose2{this, "Cmb9", 14};
    PickList dn{this, "Cmb3"}, padType{this, "Cmb7", 16};
    Options head{this, {{"Option1", "左封头"}, {"Option2", "右封头"}}};
    PictureBox sketch{this, "Picture1", sketchWidth, sketchHeight};
    HintPanel prompt{this, "Prompt", 1};
    Button ok{this, "cmd4", "确   认"}, cancel{this, "Cmd5", "取   消"}, help{this, "Cmd6", "帮  助"};
    const BoundBoxes<Coil> boxes{{number1, &Coil::number1},
                                 {number2, &Coil::number2},
                                 {position, &Coil::position},
                                 {projection, &Coil::projection},
                                 {diameter, &Coil::diameter},
                                 {wall, &Coil::wall},
                                 {straightLength, &Coil::straightLength},
                                 {turns, &Coil::turns},
                                 {bendRadius, &Coil::bendRadius},
                                 {supports, &Coil::supports},
                                 {purpose1, &Coil::purpose1},
                                 {purpose2, &Coil::purpose2}};
    Label seriesName;
    PipeFields joint;
};

} // namespace

std::optional<Coil> editCoil(const Installation& installation, const std::optional<Coil>& stored,
                             PipeSeries series) {
    return runEditor<CoilEditor>(installation, stored, series);
}

} // namespace korvex::dovi
