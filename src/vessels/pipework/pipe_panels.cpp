#include "vessels/pipework/pipe_panels.h"

#include "shared/catalogue/catalogue_lists.h"
#include "shared/suite/stored_choice.h"
#include "vessels/editing/showing.h"

#include <fmt/core.h>

#include <cmath>

namespace korvex::vessels {
namespace {

constexpr int standardPad = 0, nonStandardPad = 1;

} // namespace

PipePanels::PipePanels(Window* window, const Installation& installation, PipeSeries series,
                       PipePanelOptions options)
    : window(window), options(std::move(options)), catalogue_(installation, series) {
    standard.onClick = [this] {
        Creat_MfmCmd(catalogue_, standard, facing);
        Creat_YaLiCmd(catalogue_, pressure, facing);
    };
    pressure.onClick = [this] { followPressure(); };
    facing.onClick = [this] { followFacing(); };
    dn.onClick = [this] { proposePipe(); };
    hasPad.onClick = [this] { switchPad(); };
    padKind[standardPad].onClick = [this] {
        showGrooveList(true);
        setEnabled({groove, grooveLabel}, true);
        storedStandardPad = 0;
        groove.setItems(tableItems(catalogue_.installation(), "Com\\buttype.txt"));
    };
    padKind[nonStandardPad].onClick = [this] { showGrooveList(false); };
}

Item PipePanels::pipeFields() {
    const auto label = [this](int row, const char* text) {
        return named(entryAt(options.pipeLabelNames, row), text);
    };
    return Fields{{label(0, "外径 (mm) :"), outsideDiameter},
                  {label(1, "壁厚 (mm) :"), wall},
                  {label(2, "材料 :"), pipeMaterial}};
}

Item PipePanels::flangeFields() {
    const auto label = [this](int row, const char* text) {
        return named(entryAt(options.flangeLabelNames, row), text);
    };
    const Field dnField{label(2, "公称直径 (mm) :"), dn}, facingField{label(3, "密封面形式 :"), facing};
    return Fields{{label(0, "标准号 :"), standard},
                  {label(1, "公称压力 (MPa) :"), pressure},
                  options.facingLast ? dnField : facingField,
                  options.facingLast ? facingField : dnField,
                  {label(4, "材料 :"), flangeMaterial}};
}

Item PipePanels::padFrames() {
    return Column{
        hasPad, padKindFrame.holding(padKind.across()),
        padFrame.holding(Fields{{Overlay{padDiameterLabel, grooveLabel}, Overlay{padDiameter, groove}},
                                {named("Label18", "厚度 (mm) :"), padThickness},
                                {named("Label19", "材料 :"), padMaterial}})};
}

void PipePanels::show(const FlangedPipe& pipe) {
    showFlange(pipe);
    Creat_GGCL(catalogue_, pipeMaterial);
    pipeMaterial.setText(pipe.PipeMat);
    outsideDiameter.setText(ifPositive(pipe.PipeOD));
    wall.setText(ifPositive(pipe.PipeThick));
    showPad(pipe);
}

FlangedPipe PipePanels::entered() const {
    return {.FlangeStd = standard.text(),
            .PN = toSingle(pressure.text()),
            .DN = toInt16(dn.text()),
            .FaceCode = sealingFace(facing.text()),
            .FlangeMat = flangeMaterial.text(),
            .PipeOD = toSingle(outsideDiameter.text()),
            .PipeThick = toSingle(wall.text()),
            .PipeMat = pipeMaterial.text(),
            .PadCode = padCode(),
            .PadThick = toSingle(padThickness.text()),
            .PadMat = padMaterial.text()};
}

void PipePanels::showFlange(const FlangedPipe& pipe) {
    Creat_FaLanCmd(catalogue_, standard, flangeMaterial);
    flangeMaterial.setText(pipe.FlangeMat);
    Creat_MfmCmd(catalogue_, standard, facing);
    showStored(standard, pipe.FlangeStd);

    // The pressures depend on the facing, and choosing one of them may empty the facing again.
    showStored(facing, sealingFace(pipe.FaceCode));
    if (options.pressuresAtOnce || standard.index() >= 0) Creat_YaLiCmd(catalogue_, pressure, facing);
    if (const std::string stored = FormatNumberText(pipe.PN); !selectNumber(pressure, stored))
        showStored(pressure, stored);
    showStored(facing, sealingFace(pipe.FaceCode));
    showStored(dn, unlessZero(pipe.DN));
}

void PipePanels::showPad(const FlangedPipe& pipe) {
    Creat_BQCL(catalogue_, groove, padMaterial);
    switchPad();
    hasPad.setChecked(std::abs(pipe.PadCode) > 0.0001F);
    if (pipe.PadCode < -0.001F) {
        padKind.select(standardPad);
        groove.select(-integerPart(pipe.PadCode + 1));
        storedStandardPad = pipe.PadCode;
    } else if (pipe.PadCode > 0.001F) {
        padKind.select(nonStandardPad);
        padDiameter.setText(numberText(pipe.PadCode));
    }
    padThickness.setText(ifPositive(pipe.PadThick));
    padMaterial.setText(pipe.PadMat);
}

void PipePanels::followPressure() {
    Creat_DGCmd(catalogue_, pressure, dn, facing);
    if (options.facingAfterPressure) Creat_MfmCmd(catalogue_, standard, facing);
}

void PipePanels::followFacing() {
    if (options.facingChoice == FacingChoice::RefillsPressures) {
        const int position = pressure.index();
        Creat_YaLiCmd(catalogue_, pressure, facing);
        pressure.select(position);
    } else if (options.facingChoice == FacingChoice::RefillsDiameters && pressure.index() >= 0) {
        Creat_DGCmd(catalogue_, pressure, dn, facing);
    }
}

void PipePanels::proposePipe() {
    const float diameter = catalogue_.outsideDiameter(dn.text());
    outsideDiameter.setText(FormatNumberDigits(diameter, 0));
    wall.setText(FormatNumberDigits(catalogue_.GetPipeThick(diameter), 0));
    padMaterial.setItems(catalogue::padMaterials(catalogue_.installation()));
    padMaterial.select(0);
}

void PipePanels::switchPad() {
    setEnabled({padKindFrame, padFrame}, hasPad.checked());
    if (hasPad.checked()) return;
    padKind.select(-1);
    showGrooveList(true);
    setEnabled({groove, grooveLabel}, false);
}

void PipePanels::showGrooveList(bool shown) {
    setVisible({groove, grooveLabel}, shown);
    setVisible({padDiameter, padDiameterLabel}, !shown);
}

float PipePanels::padCode() const {
    if (padKind.index() == nonStandardPad) return toSingle(padDiameter.text());
    if (padKind.index() != standardPad) return 0;
    return groove.index() < 0 ? storedStandardPad : static_cast<float>(-chosenCode(groove));
}

CutButton::CutButton(Window* window, std::string_view name, std::string_view hintName,
                     std::string_view hintText, int delayMilliseconds)
    : button(window, name), hint(window, hintName, hintText), timer(window, "Timer1", delayMilliseconds) {
    button.setIcon(StandardIcon::Delete);
    hint.setBackground(colours::lightYellow);
    hint.setVisible(false);
    button.onPointer = [this] { timer.start(); };
    timer.onTick = [this] { hint.setVisible(true); };
}

void CutButton::hideHint() {
    timer.stop();
    hint.setVisible(false);
}

bool goesBackForNumber(std::string_view pipeName) {
    return ask(fmt::format("{0}编号没有填入将作为没有{0}处理。\n是否要重新填入{0}编号？", pipeName),
               Choices::YesNo, {.title = "警告"}) == Answer::Yes;
}

void acceptOrAsk(Dialog& dialog, const std::optional<std::string>& report) {
    if (!report) return dialog.accept();
    if (ask(*report + "退出将失去所填数据，是否要退出？", Choices::YesNo, {.title = "警告"}) == Answer::Yes)
        dialog.close();
}

} // namespace korvex::vessels
