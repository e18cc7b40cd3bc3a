#pragma once

#include "forms/forms.h"
#include "forms/timer.h"
#include "shared/catalogue/catalogue.h"
#include "vessels/pipework/process_pipe.h"

namespace korvex::vessels {

// What the dialogs of the feed, the press-discharge and the outlet pipe share.

/// What a choice in the facing list does.
enum class FacingChoice { Nothing, RefillsPressures, RefillsDiameters };

struct PipePanelOptions {
    std::string standardName = "Standard", wallName = "DisT", materialName = "DisMat";
    std::string grooveLabelName = "Label22";
    /// Of outside diameter, wall and material; of standard, pressure, DN, facing and material.
    Texts pipeLabelNames{}, flangeLabelNames{};
    /// The pressures of the first standard are on offer before any is chosen.
    bool pressuresAtOnce = false;
    /// The facing must be chosen after the pressure, whose choice empties it.
    bool facingAfterPressure = false;
    /// The facing stands below the DN.
    bool facingLast = false;
    FacingChoice facingChoice = FacingChoice::Nothing;
};

/// The fields of a FlangedPipe, with the lists that follow the flange catalogue.
class PipePanels {
public:
    PipePanels(Window* window, const Installation& installation, PipeSeries series, PipePanelOptions options);

    const catalogue::Catalogue& catalogue() const { return catalogue_; }

    Item pipeFields();
    Item flangeFields();
    Item padFrames();

    void show(const FlangedPipe& pipe);
    void addPipeMaterials(const Texts& materials) { pipeMaterial.addAll(materials); }
    void addPadMaterials(const Texts& materials) { padMaterial.addAll(materials); }
    FlangedPipe entered() const;

private:
    void showFlange(const FlangedPipe& pipe);
    void showPad(const FlangedPipe& pipe);
    void followPressure();
    void followFacing();
    void proposePipe();
    void switchPad();
    void showGrooveList(bool shown);
    float padCode() const;

    Window* window;
    const PipePanelOptions options;
    catalogue::Catalogue catalogue_;
    /// The stored code of a standard pad, which holds while the table lacks its groove and no other is chosen.
    float storedStandardPad = 0;

    PickList standard{window, options.standardName, 14}, pressure{window, "NP"}, facing{window, "sface"};
    PickList dn{window, "ND"};
    ComboBox flangeMaterial{window, "FMat"};
    TextBox outsideDiameter{window, "DisOD"}, wall{window, options.wallName};
    ComboBox pipeMaterial{window, options.materialName, 14};

    CheckBox hasPad{window, "WithR", "  该接管有补强圈"};
    Frame padKindFrame{window, "RStructure", "补强圈结构形式 :"}, padFrame{window, "ReinData", "补强圈数据 :"};
    Options padKind{window, {{"StandardR", "标准补强圈"}, {"NStandardR", "非标加强圈"}}};
    Label padDiameterLabel{window, "Label13", "外径 (mm) :"},
        grooveLabel{window, options.grooveLabelName, "坡口形式 :"};
    TextBox padDiameter{window, "ReinD"}, padThickness{window, "ReinT"};
    PickList groove{window, "butt", 14};
    ComboBox padMaterial{window, "RMat"};
};

/// The small button that deletes a pipe, and the hint that shows when the pointer rests on it.
struct CutButton {
    CutButton(Window* window, std::string_view name, std::string_view hintName, std::string_view hintText,
              int delayMilliseconds);

    Item row() { return Row{button, hint, stretch()}; }
    void hideHint();

    ToolButton button;
    Label hint;
    Timer timer;
};

/// Asks about a pipe without a number, as in "进料管". True if the designer will enter one.
bool goesBackForNumber(std::string_view pipeName);
/// Accepts a dialog whose check has passed; otherwise asks whether to leave it and lose what was entered.
void acceptOrAsk(Dialog& dialog, const std::optional<std::string>& report);

} // namespace korvex::vessels
