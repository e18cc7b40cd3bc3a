#include "sphere/nozzle_reinforcement.h"

#include "sphere/nozzle_flange.h"
#include "sphere/sketches.h"
#include "sphere/slope.h"

namespace korvex::sphere {
namespace {

constexpr int shownRows = 4;
constexpr int standardPad = 1, otherPad = 2;

constexpr const char* grooveCaptions[] = {"锻件对接", "厚壁管 50°", "厚壁管 45°", "补强圈 E", "补强圈 C"};
/// For each option, its first and its last groove button.
constexpr std::pair<int, int> buttonsOfOption[] = {{3, 4}, {1, 2}, {0, 0}, {1, 2}};
/// For each kind.
constexpr const char* pictures[] = {nullptr,       "rblock.bmp",  "rtube.bmp",  "rtube.bmp",
                                    "rnozzle.bmp", "rnozzle.bmp", "rstube.bmp", "rstube.bmp"};

void normaliseSlope(TextBox& box) {
    if (!contains(box.text(), ":")) return;
    const auto slope = slopeOnLeaving(box.text(), ':');
    if (!slope) tell("应键入非0数字，如1:2.5");
    box.setText(slope.value_or(""));
}

} // namespace

ScrolledFrame::ScrolledFrame(Window* window, Names names, std::string_view caption, std::vector<Line> lines)
    : Frame(window, names.frame, caption), lines_(std::move(lines)),
      labels_(window, names.labels, static_cast<int>(lines_.size())),
      bar_(window, names.bar, ScrollBar::Vertical) {
    bar_.setRange(0, static_cast<int>(lines_.size()) - shownRows);
    bar_.onChange = [this] { showRows(); };
}

Item ScrolledFrame::rows() {
    std::vector<Field> fields;
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        // With every row as wide as the widest, the frame keeps its size while it scrolls.
        labels_[row].setText(lines_[row].caption);
        labels_[row].setWidth(17);
        lines_[row].input.setWidth(20);
        fields.push_back({labels_[row], lines_[row].input});
    }
    return holding(Row{Fields{fields}, bar_});
}

void ScrolledFrame::showRows() {
    for (int row = 0; row < std::ssize(lines_); ++row) {
        for (Control& control : ControlRefs{labels_[row], lines_[row].input}) {
            control.yieldRoomWhenHidden();
            control.setVisible(row >= bar_.value() && row < bar_.value() + shownRows);
        }
    }
}

NozzleReinforcement::NozzleReinforcement(Window* window, const Installation& installation, const Input& dn)
    : grooveFrame(window, "Frame4", "坡口形式"), picture(window, "Picture1", Sketch::width, Sketch::height),
      installation_(installation), dn_(dn), PadSizeTable(installation),
      options_(
          window,
          {{"Option3", "补强圈"}, {"Option4", "厚壁管"}, {"Option5", "整体锻件"}, {"Option6", "厚壁短管"}}),
      buttons_(window, "ReinfButton", std::size(grooveCaptions)), forging_(window, "Text", 6, 5),
      pipe_(window, "Text", 5, 11), projection_(window, "Text(16)"), padNozzleHeight_(window, "Text(17)"),
      padDiameter_(window, "Text(18)"), padThickness_(window, "Text(19)"),
      forgingMaterial_(window, "Combo(3)", installation.lines("com\\matname3.txt")),
      pipeMaterial_(window, "Combo(4)", forgingMaterial_.items()),
      padMaterial_(window, "Combo(5)", installation.lines("com\\matname1.txt")), padForm_(window, "Combo(6)"),
      padFrame_(window, {"Frame3", "VScroll1", "rLabel"}, "补强圈",
                {{"外径 mm", padDiameter_},
                 {"厚度 mm", padThickness_},
                 {"材料", padMaterial_},
                 {"剖口形式", padForm_},
                 {"内伸长H1(mm)", projection_},
                 {"接管高度H(mm)", padNozzleHeight_}}),
      forgingFrame_(window, {"Frame5", "VScroll2", "TLabel"}, "整体锻件",
                    {{"锻件中径dm(mm)", forging_[0]},
                     {"锻件外径d(mm)", forging_[1]},
                     {"斜度Z1", forging_[2]},
                     {"斜度Z2", forging_[3]},
                     {"锻件高度H1(mm)", forging_[4]},
                     {"接管高度H(mm)", forging_[5]},
                     {"锻件材料", forgingMaterial_}}),
      pipeFrame_(window, {"Frame6", "VScroll3", "CLabel"}, "厚壁管",
                 {{"外径d(mm)", pipe_[0]},
                  {"厚壁管高度H1(mm)", pipe_[1]},
                  {"补强高度H2(mm)", pipe_[2]},
                  {"安装高度H3(mm)", pipe_[3]},
                  {"接管高度H(mm)", pipe_[4]},
                  {"厚壁管材料", pipeMaterial_}}) {
    for (int button = 0; button < std::ssize(buttons_); ++button) {
        buttons_[button].setCaption(grooveCaptions[button]);
        PictureBox& sketch = sketches_.emplace_back(window, elementName("GrooveSketch", button), 110, 110);
        sketches::nozzleGroove(button).drawIn(sketch);
        sketch.onClick = buttons_[button].onClick = [this, button] { pressGroove(button); };
    }
    sketches::paddedNozzle().drawIn(picture);

    options_.select(Pad);
    options_.onClick = [this] { chooseOption(); };
    padForm_.onClick = [this] { proposePad(); };
    for (TextBox* slope : {&forging_[2], &forging_[3]})
        slope->onLostFocus = [slope] { normaliseSlope(*slope); };
    wireHeightHints();
}

void NozzleReinforcement::wireHeightHints() {
    const std::pair<TextBox*, const char*> hints[] = {{&pipe_[1], "若安装部位在底部人孔，H1不必输入"},
                                                      {&pipe_[2], "若安装部位在底部人孔，H2不必输入"},
                                                      {&pipe_[3], "若厚壁管与法兰直接对焊，H3不必输入"}};
    for (const auto& hint : hints) {
        hint.first->onGotFocus = [this, text = hint.second] {
            if (options_.index() == ThickPipe) onHint(text);
        };
        hint.first->onLostFocus = [this] { onHint(""); };
    }
}

Item NozzleReinforcement::optionFrame() {
    return Group{"补强类型", options_.across(), "Frame9"};
}

Item NozzleReinforcement::grooveButtons() {
    return grooveFrame.holding(Table{std::vector<Item>(sketches_.begin(), sketches_.end()),
                                     std::vector<Item>(buttons_.begin(), buttons_.end())});
}

Item NozzleReinforcement::dimensions() {
    return Overlay{padFrame_.rows(), forgingFrame_.rows(), pipeFrame_.rows()};
}

void NozzleReinforcement::start() {
    for (ScrolledFrame* frame : {&padFrame_, &forgingFrame_, &pipeFrame_}) frame->showRows();
    showFrame();
    offerPadForms();
    padForm_.select(standardPad);
}

void NozzleReinforcement::chooseOption() {
    const auto [first, last] = buttonsOfOption[options_.index()];
    for (int button = 0; button < std::ssize(buttons_); ++button)
        setEnabled({buttons_[button], sketches_[button]}, button >= first && button <= last);
    if (!isShowing_) pressGroove(first);
}

void NozzleReinforcement::pressGroove(int button) {
    const bool isShortPipe = (button == 1 || button == 2) && options_.index() != ThickPipe;
    ReinfKind = button + (isShortPipe ? 5 : 1);
    showFrame();
    if (!isShortPipe || options_.index() == ShortPipe) showPicture();
    if (hasPad()) {
        offerPadForms();
        padForm_.select(standardPad);
    }
    onKindChosen();
}

void NozzleReinforcement::returnToPad() {
    options_.select(Pad);
    if (!hasPad()) pressGroove(buttonsOfOption[Pad].first);
}

void NozzleReinforcement::offerPadForms() {
    padForm_.setItems({"无补强圈", ReinfKind == 5 ? "坡口形式C" : "坡口形式E", "非标准补强圈"});
}

void NozzleReinforcement::proposePad() {
    constexpr int leastDn = 50;
    if (isShowing_ || padForm_.index() == otherPad) return;
    if (padForm_.index() == 0) return padForm_.select(standardPad);

    if (padForm_.index() != standardPad || roundedValue(dn_.text()) < leastDn) {
        padDiameter_.setText("");
        padThickness_.setText("");
    } else if (const auto diameter = PadSizeTable.outsideDiameter(dn_.text())) {
        padDiameter_.setText(*diameter);
    }
}

bool NozzleReinforcement::lacksPadData() const {
    if (!hasPad() || padForm_.index() != standardPad || options_.index() != Pad) return false;
    return numberValue(padDiameter_.text()) < 10 || numberValue(padThickness_.text()) <= 0 ||
           numberValue(padNozzleHeight_.text()) <= 0;
}

void NozzleReinforcement::refuseBeyondRange() const {
    if (ReinfKind != 1) return;
    for (const TextBox* slope : {&forging_[2], &forging_[3]}) refuseSlopeBeyondRange(slope->text(), ':');
}

std::vector<Input*> NozzleReinforcement::inputs() {
    if (hasPad())
        return {&projection_, &padNozzleHeight_, &padDiameter_, &padThickness_, &padMaterial_, &padForm_};
    if (!hasThickPipe() && ReinfKind != 1) return {};

    std::vector<Input*> found;
    for (TextBox& box : hasThickPipe() ? pipe_ : forging_) found.push_back(&box);
    found.push_back(hasThickPipe() ? &pipeMaterial_ : &forgingMaterial_);
    return found;
}

void NozzleReinforcement::showFrame() {
    padFrame_.setVisible(hasPad());
    forgingFrame_.setVisible(ReinfKind == 1);
    pipeFrame_.setVisible(hasThickPipe());
}

void NozzleReinforcement::showPicture() {
    picture.clear();
    picture.load(installation_.picture(pictures[ReinfKind]));
}

void NozzleReinforcement::showKind(Colour colour) {
    if (inputs().empty()) return;
    showFrame();
    showPicture();
    for (Input* input : inputs()) input->setColour(colour);
}

void NozzleReinforcement::show(const NozzleEntry& entry) {
    ReinfKind = entry.integer(nozzle::kind);
    if (inputs().empty()) return;

    isShowing_ = true;
    options_.select(hasPad() ? Pad : ReinfKind == 1 ? Forging : ReinfKind < 4 ? ThickPipe : ShortPipe);
    if (hasPad()) offerPadForms();
    int field = nozzle::reinforcement;
    for (Input* input : inputs()) {
        const std::string text = trimRight(entry.padded(field++));
        if (auto* list = dynamic_cast<ComboBox*>(input))
            showInList(*list, text);
        else
            input->setText(trim(text));
    }
    isShowing_ = false;
}

void NozzleReinforcement::gather(NozzleEntry& entry) {
    entry.set(nozzle::kind, ReinfKind);
    if (inputs().empty()) return;

    int field = nozzle::reinforcement;
    for (const Input* input : inputs())
        entry.set(field++, dynamic_cast<const ComboBox*>(input) ? input->text() : input->trimmed());
    entry.set(field, "");
}

} // namespace korvex::sphere
