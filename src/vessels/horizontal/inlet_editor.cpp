#include "vessels/horizontal/inlet_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "forms/menus.h"
#include "shared/record_bar/record_bar.h"
#include "vessels/horizontal/bound_boxes.h"
#include "vessels/horizontal/help.h"
#include "vessels/horizontal/pipe_fields.h"
#include "vessels/horizontal/sketches.h"

namespace korvex::dovi {
namespace {

const std::string smallProjectionLabel = "小管伸出长度H mm", smallLengthLabel = "小管总长度 L mm";

class InletEditor : public Dialog {
public:
    InletEditor(const Installation& installation, const InletPipes& pipes, PipeSeries series, int room)
        : Dialog("Tjliao", "筒体上进料管输入数据"), bar(*this, prompt, installation,
                                                        {.texts = record_bar::inletPipeTexts,
                                                         .series = series,
                                                         .deleted = record_bar::brightRed,
                                                         .mostRecords = room},
                                                        pipes),
          joint(this, {"Cmb1", "Cmb2", "Cmb5", "Cmb6", "Cmb7", "Text10", "Text11", "Cmb8"}, installation,
                series, {&smallDn, &largeDn}, padType) {
        menu.add({command("HELP5", "帮助", [&installation] { showVesselHelp(installation); })});
        arrange();
        giveHints();
        chainLists();

        bar.colourWithRecord(boxes.with(joint.controls()));
        bar.onShow = [this](const InletPipe& pipe) { showPipe(pipe); };
        bar.onStore = [this](InletPipe& pipe) { store(pipe); };
        bar.check = [this] {
            InletPipe shown;
            store(shown);
            const auto fault = checkInletPipe(shown);
            if (fault) tell(*fault);
            return !fault;
        };
        bar.start();
    }

    InletPipes entered() const { return bar.kept(); }

private:
    void arrange() {
        const Fields flange{{"标准号", joint.standard},   {"密封面形式", joint.facing},
                            {"公称压力", joint.pressure}, {"小法兰公称直径", smallDn},
                            {"大法兰公称直径", largeDn},  {"法兰材料", joint.flangeMaterial}};
        const Item pad = joint.padItem({"出料管材料", joint.pipeMaterial});
        const Fields sizes{{"出料管编号", number},
                           {"小管外径 mm", smallDiameter},
                           {"小管厚度mm", smallWall},
                           {named("Label1(9)", smallProjectionLabel), smallProjection},
                           {named("Label1(8)", smallLengthLabel), smallLength},
                           {"大管外径 mm", largeDiameter},
                           {"大管厚度mm", largeWall},
                           {"大管伸出长度T mm", largeProjection},
                           {"安装位置 C mm", position}};
        layout(Column{bar.item(),
                      tabs.holding({{"法兰和补强圈", Row{Group{"法兰", flange}, Group{"补强圈", pad}}},
                                    {"接管安装尺寸", Row{sizes, sketch}}}),
                      prompt});
        drawInlet(sketch);
        tabs.setFocus();
    }

    void giveHints() {
        const char* wallHint = "接管的壁厚是参考值,按设计需要输入";
        prompt.showOnPointer({{number, "接管工艺管口编号"},
                              {smallWall, wallHint},
                              {largeWall, wallHint},
                              {smallProjection, "小管法兰密封面至大管法兰密封面距离"},
                              {position, "以左焊缝线或左法兰密封面为基准"}});
        for (Control& plain : ControlRefs{smallDiameter, largeProjection, smallLength, largeDiameter,
                                          joint.padDiameter, joint.padWall, tabs})
            prompt.showOnPointer({{plain, ""}});
        onPointer = [this] { prompt.setText(""); };
    }

    void chainLists() {
        joint.choosesFirst = [this] { return isBlank(bar.storedAt(0).smallLength); };
        joint.onStandardChosen = [this] {
            joint.flangeMaterial.select(0);
            joint.facing.select(0);
        };
        joint.onChoice(smallDn, [this] { joint.proposePipe(smallDn, smallDiameter, smallWall); });
        joint.onChoice(largeDn, [this] {
            joint.proposePipe(largeDn, largeDiameter, largeWall);
            joint.proposePad();
        });
        joint.start();
    }

    void showPipe(const InletPipe& pipe) {
        boxes.show(pipe);
        joint.showFlange(pipe, {pipe.dn, pipe.largeDn});
        joint.showPad(pipe);
    }

    void store(InletPipe& pipe) const {
        boxes.store(pipe);
        joint.storeFlange(pipe);
        joint.storePad(pipe);
        pipe.dn = smallDn.text();
        pipe.largeDn = largeDn.text();
    }

    MenuBar menu{this};
    HintPanel prompt{this, "Prompt", 1};
    BrowsingTabs tabs{this, "SSTab1"};
    PictureBox sketch{this, "Picture1", sketchWidth, sketchHeight};
    ComboBox smallDn{this, "Cmb3"}, largeDn{this, "Cmb4"}, padType{this, "Cmb9", 16};
    TextBox number{this, "Text1"}, smallWall{this, "Text2"}, smallDiameter{this, "Text3"},
        largeProjection{this, "Text4"}, smallLength{this, "Text5"}, largeWall{this, "Text6"},
        largeDiameter{this, "Text7"}, smallProjection{this, "Text8"}, position{this, "Text9"};
    const BoundBoxes<InletPipe> boxes{{number, &InletPipe::number},
                                      {position, &InletPipe::position},
                                      {smallDiameter, &InletPipe::diameter},
                                      {smallWall, &InletPipe::wall},
                                      {largeDiameter, &InletPipe::largeDiameter},
                                      {largeWall, &InletPipe::largeWall},
                                      {smallProjection, &InletPipe::smallProjection},
                                      {largeProjection, &InletPipe::largeProjection},
                                      {smallLength, &InletPipe::smallLength}};
    record_bar::RecordBar<InletPipe> bar;
    PipeFields joint;
};

} // namespace

// A length beyond a single is refused as such before it is compared.
std::optional<std::string> checkInletPipe(const InletPipe& pipe) {
    const double projection = toSingle(pipe.largeProjection);
    if (toSingle(pipe.smallProjection) >= projection) return smallProjectionLabel + "\n数据错误! 小管长度太短";
    if (projection >= toSingle(pipe.smallLength)) return smallLengthLabel + "\n数据错误! 小管总长度太短";
    return std::nullopt;
}

std::optional<InletPipes> editInletPipes(const Installation& installation, const InletPipes& pipes,
                                         PipeSeries series, int room) {
    return runEditor<InletEditor>(installation, pipes, series, room);
}

} // namespace korvex::dovi
