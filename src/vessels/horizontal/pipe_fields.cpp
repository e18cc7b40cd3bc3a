#include "vessels/horizontal/pipe_fields.h"

#include "formats/numbers.h"
#include "forms/layout.h"
#include "shared/catalogue/catalogue_lists.h"

namespace korvex::dovi {
namespace {

using namespace catalogue;

constexpr int leastDnWithPad = 50;

} // namespace

bool isEntered(const FlangedPipe& pipe) {
    return charCount(trim(pipe.standard)) >= 2;
}

PipeFields::PipeFields(Window* window, const Names& names, const Installation& installation, PipeSeries series,
                       std::vector<List*> dns, List& padType)
    : standard(window, names.standard, 16), pressure(window, names.pressure), facing(window, names.facing),
      flangeMaterial(window, names.flangeMaterial), pipeMaterial(window, names.pipeMaterial),
      padMaterial(window, names.padMaterial), padDiameter(window, names.padDiameter),
      padWall(window, names.padWall),
      catalogue_(installation, series, {.standards = StandardsListed::AllUnlessImperial}), dns_(std::move(dns)),
      padType_(padType) {
    onChoice(standard, [this] {
        Creat_MfmCmd(catalogue_, standard, facing);
        onStandardChosen();
    });
    onChoice(facing, [this] {
        Creat_YaLiCmd(catalogue_, pressure, facing);
        if (choosesFirst()) pressure.select(0);
    });
    onChoice(pressure, [this] { pressureChosen(); });
    onChoice(padType_, [this] { proposePad(); });
}

void PipeFields::onChoice(List& list, Handler handler) {
    list.onClick = [this, handler = std::move(handler)] {
        if (!showing_) handler();
    };
}

void PipeFields::start() {
    Creat_FaLanCmd(catalogue_, standard, flangeMaterial);
    Creat_GGCL(catalogue_, pipeMaterial);
    Creat_BQCL(catalogue_, padType_, padMaterial);
    standard.select(0);
    facing.select(0);
}

void PipeFields::pressureChosen() {
    for (List* dn : dns_) {
        Creat_DGCmd(catalogue_, pressure, *dn, facing);
        if (choosesFirst()) dn->select(0);
    }
    if (onPressureChosen) onPressureChosen();
}

void PipeFields::proposePipe(const List& dn, TextBox& diameter, TextBox& wall) const {
    const float outside = catalogue_.outsideDiameter(dn.text());
    if (outside <= 0) return;
    diameter.setText(numberText(outside));
    wall.setText(numberText(catalogue_.GetPipeThick(outside)));
}

void PipeFields::proposePad() {
    if (padType_.index() == nonStandardPad) return;
    const std::string dn = dns_.back()->text();
    if (padType_.index() <= noPad || roundedValue(dn) < leastDnWithPad) {
        padDiameter.setText("0");
        padWall.setText("0");
    } else if (const auto outside = catalogue_.padDiameter(dn)) {
        padDiameter.setText(*outside);
    }
}

void PipeFields::showFlange(const FlangedPipe& pipe, const Texts& dns) {
    showing_ = true;
    standard.setItems(catalogue_.standardNames());
    showListed(standard, trim(pipe.standard));
    Creat_MfmCmd(catalogue_, standard, facing);
    showListed(facing, entryAt(FaceNames, roundedValue(numberValue(pipe.facing) - 1)));
    pressure.clear();
    Creat_YaLiCmd(catalogue_, pressure, facing);
    showListed(pressure, trim(pipe.pressure));
    for (int i = 0; List * list : dns_) {
        const std::string dn = trim(dns.at(i++));
        list->clear();
        Creat_DGCmd(catalogue_, pressure, *list, facing);
        if (!list->setText(dn)) showListed(*list, dn);
    }
    flangeMaterial.setText(trim(pipe.flangeMaterial));
    pipeMaterial.setText(trim(pipe.pipeMaterial));
    showing_ = false;
}

void PipeFields::showPad(const FlangedPipe& pipe) {
    const double code = numberValue(pipe.pad);
    if (code == 1) {
        padType_.select(-1);
        padType_.setText(trim(pipe.padType));
    } else if (code > 0 || code < 1 - nonStandardPad) {
        padType_.select(nonStandardPad);
        padDiameter.setText(trim(pipe.pad));
    } else {
        padType_.select(roundedValue(-code));
    }
    proposePad(); // no row holds a standard pad's diameter
    padWall.setText(trim(pipe.padWall));
    padMaterial.setText(trim(pipe.padMaterial));
}

void PipeFields::storeFlange(FlangedPipe& pipe) const {
    pipe.standard = standard.text();
    pipe.pressure = pressure.text();
    pipe.facing = numberText(GetFaceIndex(facing.text()));
    pipe.flangeMaterial = flangeMaterial.text();
    pipe.pipeMaterial = pipeMaterial.text();
}

void PipeFields::storePad(FlangedPipe& pipe) const {
    pipe.pad = padType_.index() == nonStandardPad ? padDiameter.text() : numberText(-padType_.index());
    pipe.padType = padType_.text();
    pipe.padWall = padWall.text();
    pipe.padMaterial = padMaterial.text();
}

Item PipeFields::padItem(const Field& last) {
    return Fields{
        {"剖口形式", padType_}, {"外径 mm", padDiameter}, {"厚度 mm", padWall}, {"材料", padMaterial}, last};
}

ControlRefs PipeFields::controls() {
    ControlRefs all{standard, pressure,    facing,  flangeMaterial, pipeMaterial,
                    padType_, padDiameter, padWall, padMaterial};
    for (List* dn : dns_) all.emplace_back(*dn);
    return all;
}

} // namespace korvex::dovi
