#pragma once

#include "forms/forms.h"
#include "forms/steppers.h"
#include "shared/catalogue/catalogue.h"
#include "sphere/nozzle_slots.h"

namespace korvex::sphere {

/// A frame that shows four of its rows at a time.
class ScrolledFrame : public Frame {
public:
    struct Line {
        const char* caption;
        Input& input;
    };
    /// The names of the frame, its scroll bar and the array of its labels.
    struct Names {
        const char *frame, *bar, *labels;
    };

    ScrolledFrame(Window* window, Names names, std::string_view caption, std::vector<Line> lines);

    /// For the layout.
    Item rows();
    /// Once it has been laid out.
    void showRows();

private:
    std::vector<Line> lines_;
    Controls<Label> labels_;
    ScrollBar bar_;
};

/// How a nozzle's opening is reinforced: the choice of the kind, its weld groove and its dimensions.
class NozzleReinforcement {
public:
    /// The standard pad follows `dn`.
    NozzleReinforcement(Window* window, const Installation& installation, const Input& dn);

    // For the layout, after which `start` must be called.
    Item optionFrame();
    Item grooveButtons();
    Item dimensions();
    void start();

    /// A groove button has been pressed, by the designer or by an option.
    Handler onKindChosen;
    /// A hint for the height at hand; empty when its box is left.
    std::function<void(std::string_view)> onHint;

    int kind() const { return ReinfKind; }
    bool hasPad() const { return ReinfKind == 4 || ReinfKind == 5; }
    /// A thick pipe, whether short or not.
    bool hasThickPipe() const { return ReinfKind == 2 || ReinfKind == 3 || ReinfKind == 6 || ReinfKind == 7; }
    /// A standard pad without its diameter, its thickness or the nozzle's height.
    bool lacksPadData() const;
    /// Fails where the forging's slope is a ratio that no double holds, which its box refused.
    void refuseBeyondRange() const;

    /// Proposes the standard pad for the DN, or none for a small one.
    void proposePad();
    /// Goes back to the pad that an empty table starts with.
    void returnToPad();
    /// Brings the kind's frame and picture to the front and colours its fields.
    void showKind(Colour colour);
    void show(const NozzleEntry& entry);
    void gather(NozzleEntry& entry);

    Frame grooveFrame;
    PictureBox picture;

private:
    enum Choice { Pad, ThickPipe, Forging, ShortPipe };

    void chooseOption();
    void pressGroove(int button);
    void offerPadForms();
    void showFrame();
    void showPicture();
    void wireHeightHints();
    /// The kind's inputs in the order of their fields; none for a kind that does not exist.
    std::vector<Input*> inputs();

    const Installation& installation_;
    const Input& dn_;
    const catalogue::PadTable PadSizeTable;
    int ReinfKind = 4;
    bool isShowing_ = false;

    Options options_;
    Controls<Button> buttons_;
    std::deque<PictureBox> sketches_;
    Controls<TextBox> forging_, pipe_;
    TextBox projection_, padNozzleHeight_, padDiameter_, padThickness_;
    ComboBox forgingMaterial_, pipeMaterial_, padMaterial_, padForm_;
    ScrolledFrame padFrame_, forgingFrame_, pipeFrame_;
};

} // namespace korvex::sphere
