#include "vessels/horizontal/outlet_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"
#include "shared/record_bar/record_bar.h"
#include "vessels/horizontal/bound_boxes.h"
#include "vessels/horizontal/help.h"
#include "vessels/horizontal/pipe_fields.h"
#include "vessels/horizontal/sketches.h"

#include <fmt/core.h>

namespace korvex::dovi {
namespace {

const Texts headPlaces{"左封头", "右封头"};
const Texts nearHeadPlaces{"靠近左封头上侧", "靠近左封头下侧", "靠近右封头上侧", "靠近右封头下侧"};

class OutletEditor : public Dialog {
public:
    OutletEditor(const Installation& installation, const OutletPipes& pipes, const OutletOptions& options)
        : Dialog("Outg", pipes.empty() ? "输入出料管数据" : "修改出料管数据"), installation(installation),
          bar(*this, prompt, installation,
              {.texts = record_bar::outletPipeTexts,
               .series = options.series,
               .frameName = "Frame2",
               .deleted = record_bar::brightRed},
              pipes),
          joint(this, {"Cmb1", "Cmb2", "Cmb4", "Cmb5", "Cmb8", "Text1", "Text2", "Cmb6"}, installation,
                options.series, {&dn}, padType) {
        arrange();
        chainLists();
        types.onClick = [this] { Select_XS(); };
        types.select(0);
        prompt.showOnFocus({{shellBoxes[4], "接管的壁厚是参考值,按设计需要输入"}});
        onPointer = [this] { prompt.setText(""); };
        help.onClick = [&installation] { showVesselHelp(installation); };

        bar.colourWithRecord(onShell.with(joint.controls()));
        bar.onShow = [this](const OutletPipe& pipe) { showPipe(pipe); };
        bar.onStore = [this](OutletPipe& pipe) { store(pipe); };
        bar.check = [this, shellDn = options.shellDn] {
            OutletPipe shown;
            store(shown);
            const auto fault = checkOutletPipe(shown, shellDn);
            if (fault) tell(*fault);
            return !fault;
        };
        bar.checkAll = [this, checkRoom = options.checkRoom] { return checkRoom(bar.kept()), true; };
        bar.start();
    }

    OutletPipes entered() const { return bar.kept(); }

private:
    OutletType type() const { return static_cast<OutletType>(types.index()); }
    TextBox& diameterBox() { return type() == OutletType::OnShell ? shellBoxes[3] : paddedBoxes[4]; }
    TextBox& wallBox() { return type() == OutletType::OnShell ? shellBoxes[4] : paddedBoxes[5]; }
    const BoundBoxes<OutletPipe>& boxes() const { return type() == OutletType::OnShell ? onShell : padded; }

    void arrange() {
        const Fields flange{{"标准号", joint.standard},         {"密封面形式", joint.facing},
                            {"公称压力", joint.pressure},       {"公称直径", dn},
                            {"法兰材料", joint.flangeMaterial}, {"出料管材料", joint.pipeMaterial}};
        const Fields shellSizes{{"出料管编号", shellBoxes[0]},          {"出料管安装尺寸C(mm)", shellBoxes[1]},
                                {"出料管外伸长度a(mm)", shellBoxes[2]}, {"出料管外径", shellBoxes[3]},
                                {"出料管壁厚", shellBoxes[4]},          {"出料管下端外径", shellBoxes[5]},
                                {"出料管下端壁厚", shellBoxes[6]}};
        const Fields paddedSizes{{named("Lab23(0)", "出料管编号"), paddedBoxes[0]},
                                 {named("Lab23(1)", "安装半径C( mm)"), paddedBoxes[1]},
                                 {firstLength, paddedBoxes[2]},
                                 {secondLength, paddedBoxes[3]},
                                 {named("Lab23(4)", "出料管外径"), paddedBoxes[4]},
                                 {named("Lab23(5)", "出料管厚度 "), paddedBoxes[5]}};
        layout(Column{
            bar.item(), Group{"选择出料管类型", Row{types.across(), stretch()}},
            tabs.holding(
                {{"法兰和补强圈数据",
                  Row{Group{"法兰", flange, "Frame1"}, padFrame.holding(joint.padItem()), sketch}},
                 {"接管安装尺寸", Row{Overlay{shellFrame.holding(shellSizes), paddedFrame.holding(paddedSizes)},
                                      placeFrame.holding(Column{places.down(), stretch()}), typePicture}}}),
            prompt, Buttons{help}});
        padFrame.yieldRoomWhenHidden();
        placeFrame.yieldRoomWhenHidden();
        drawPaddedPipe(sketch);
        tabs.setFocus();
    }

    void chainLists() {
        joint.choosesFirst = [this] { return !isEntered(bar.storedAt(0)); };
        joint.onStandardChosen = [this] {
            joint.padMaterial.select(0);
            joint.pipeMaterial.select(0);
        };
        joint.onPressureChosen = [this] { joint.proposePad(); };
        joint.onChoice(dn, [this] {
            joint.proposePipe(dn, diameterBox(), wallBox());
            joint.proposePad();
        });
        // Passing through the list is no choice, so it replaces nothing.
        dn.onLostFocus = [this] {
            if (isBlank(diameterBox().text())) joint.proposePipe(dn, diameterBox(), wallBox());
        };
        joint.start();
    }

    /// Lays the dialog out for the type on screen.
    void Select_XS() {
        shellFrame.setVisible(type() == OutletType::OnShell);
        setVisible({paddedFrame, padFrame, placeFrame}, type() != OutletType::OnShell);
        typePicture.load(installation.file(fmt::format("Tube\\outlet{}.bmp", types.index() + 1)));
        if (type() == OutletType::OnShell) return;

        const bool onHead = type() == OutletType::OnHead;
        const Texts& names = onHead ? headPlaces : nearHeadPlaces;
        for (int i = 0; i < places.count(); ++i) {
            places[i].setVisible(i < std::ssize(names));
            if (i < std::ssize(names)) places[i].setCaption(names[i]);
        }
        const std::string stored = trim(bar.current().place);
        places.select(onHead ? (stored == "0" ? 0 : 1) : roundedValue(stored));
        if (!onHead || lengthsNamed) nameLengths();
    }

    void nameLengths() {
        const bool onHead = type() == OutletType::OnHead;
        firstLength.setText(onHead ? "料管总长度L(mm)" : "安装位置 a(mm)");
        secondLength.setText(onHead ? "外伸长度a( mm)" : "料管总长度L(mm)");
        lengthsNamed = true;
    }

    void showPipe(const OutletPipe& pipe) {
        types.select(static_cast<int>(pipe.type));
        Select_XS();
        boxes().show(pipe);
        joint.showFlange(pipe, {pipe.dn});
        if (pipe.type == OutletType::OnShell) return;
        nameLengths();
        joint.showPad(pipe);
    }

    void store(OutletPipe& pipe) const {
        pipe.type = type();
        boxes().store(pipe);
        joint.storeFlange(pipe);
        pipe.dn = dn.text();
        if (pipe.type == OutletType::OnShell) return;
        joint.storePad(pipe);
        if (places.index() >= 0) pipe.place = numberText(places.index());
    }

    const Installation& installation;
    bool lengthsNamed = false;

    HintPanel prompt{this, "Prompt", 1};
    Options types{this, "Opt", {"类型一", "类型二", "类型三"}}, places{this, "OptZZ", nearHeadPlaces};
    Tabs tabs{this, "SSTab1"};
    Frame padFrame{this, "FrmBQ", "补强圈"}, placeFrame{this, "FrmZZ", "出料管安装位置"},
        shellFrame{this, "Fram1"}, paddedFrame{this, "Fram23"};
    PictureBox sketch{this, "Picture1", sketchWidth, sketchHeight},
        typePicture{this, "Picture2", sketchWidth, sketchHeight};
    PickList dn{this, "Cmb3"};
    ComboBox padType{this, "Cmb7", 16};
    Controls<TextBox> shellBoxes{this, "SX1", 7}, paddedBoxes{this, "SX23", 6};
    Label firstLength{this, "Lab23(2)", "出料管总长度L(mm)"}, secondLength{this, "Lab23(3)", "外伸长度a( mm)"};
    Button help{this, "HELP3", "帮助"};

    using Pipe = OutletPipe;
    const BoundBoxes<Pipe> onShell{{shellBoxes[0], &Pipe::number},      {shellBoxes[1], &Pipe::position},
                                   {shellBoxes[2], &Pipe::firstLength}, {shellBoxes[3], &Pipe::diameter},
                                   {shellBoxes[4], &Pipe::wall},        {shellBoxes[5], &Pipe::lowerDiameter},
                                   {shellBoxes[6], &Pipe::lowerWall}};
    const BoundBoxes<Pipe> padded{{paddedBoxes[0], &Pipe::number},      {paddedBoxes[1], &Pipe::position},
                                  {paddedBoxes[2], &Pipe::firstLength}, {paddedBoxes[3], &Pipe::secondLength},
                                  {paddedBoxes[4], &Pipe::diameter},    {paddedBoxes[5], &Pipe::wall}};
    record_bar::RecordBar<Pipe> bar;
    PipeFields joint;
};

} // namespace

// A length beyond a single is refused as such before it is compared.
std::optional<std::string> checkOutletPipe(const OutletPipe& pipe, float shellDn) {
    const double radius = roundedValue(shellDn / 2), position = toSingle(pipe.position);
    const double first = toSingle(pipe.firstLength), second = toSingle(pipe.secondLength);
    const std::string tooShort = "出料管总长度太小！\n最小长度=";

    switch (pipe.type) {
    case OutletType::OnShell:
        if (const double least = toSingle(pipe.dn) + 10; toSingle(pipe.lowerDiameter) < least)
            return "出料管下端外经必须大于出料管直径\n最小直径=" + numberText(least);
        break;
    case OutletType::OnHead:
        if (position >= radius) return "出料管安装半径必须小于筒体半径！\n筒体半径=" + numberText(radius);
        if (const double least = second + radius / 2; first <= least) return tooShort + numberText(least);
        break;
    case OutletType::NearHead:
        if (const double least = 2 * toSingle(pipe.diameter) + radius; position < least)
            return "出料管安装半径太小！\n最小安装半径=" + numberText(least);
        if (const double least = first + radius / 2; second < least) return tooShort + numberText(least);
    }
    return std::nullopt;
}

std::optional<OutletPipes> editOutletPipes(const Installation& installation, const OutletPipes& pipes,
                                           const OutletOptions& options) {
    return runEditor<OutletEditor>(installation, pipes, options);
}

} // namespace korvex::dovi
