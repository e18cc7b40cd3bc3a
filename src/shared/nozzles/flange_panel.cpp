#include "shared/nozzles/flange_panel.h"

#include "formats/numbers.h"
#include "shared/catalogue/catalogue_lists.h"
#include "shared/nozzles/code_lists.h"
#include "shared/nozzles/nozzle_rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::nozzles {
namespace {

using namespace catalogue;

constexpr int leastDnWithPad = 50;

Item label(int index, std::string_view text) {
    return named(elementName("TestLabel", index), text);
}

} // namespace

FlangePanel::FlangePanel(Window* window, HintPanel& prompt, const Installation& installation, PipeSeries series,
                         const FlangePage& page, const record_bar::RecordBar<NozzleRow>& table)
    : page_(page), table_(table), catalogue_(installation, series, page.lists),
      standard_(window, "TextCmd(0)", 16), pressure_(window, "TextCmd(1)"), facing_(window, "TextCmd(3)"),
      padType_(window, "TextCmd(8)", 16), dn_(makeList(window, "TextCmd(2)", page.dnCanBeTyped)),
      pairing_(makeList(window, "TextCmd(4)", page.pairingCanBeTyped)), flangeMaterial_(window, "TextCmd(5)"),
      pipeMaterial_(window, "TextCmd(6)"), padMaterial_(window, "TextCmd(7)"),
      outsideDiameter_(window, "Text(0)"), wall_(window, "Text(1)"), padDiameter_(window, "Text(2)"),
      padWall_(window, "Text(3)") {
    const auto onChoice = [this](List& list, void (FlangePanel::*step)()) {
        list.onClick = [this, step] {
            if (!showing_) (this->*step)();
        };
    };
    onChoice(standard_, &FlangePanel::standardChosen);
    onChoice(facing_, &FlangePanel::facingChosen);
    onChoice(pressure_, &FlangePanel::pressureChosen);
    onChoice(*dn_, &FlangePanel::proposePipe);
    onChoice(padType_, &FlangePanel::proposePad);

    prompt.showOnPointer(
        {{wall_, page.hints.wall}, {padDiameter_, page.hints.padDiameter}, {padWall_, page.hints.padWall}});
    fillLists();
}

Item FlangePanel::item() {
    const FlangePage::Labels& labels = page_.labels;
    std::vector<Field> flange{{label(0, labels.standard), standard_},
                              {label(1, labels.pressure), pressure_},
                              {label(2, labels.dn), *dn_},
                              {label(4, labels.pairing), *pairing_},
                              {label(5, labels.flangeMaterial), flangeMaterial_},
                              {label(6, labels.pipeMaterial), pipeMaterial_}};
    flange.insert(flange.begin() + (page_.facingFirst ? 1 : 3), Field{label(3, labels.facing), facing_});

    const Fields pipe{{label(7, labels.outsideDiameter), outsideDiameter_}, {label(8, labels.wall), wall_}};
    const Fields pad{{label(12, labels.padType), padType_},
                     {named("Label14", labels.padDiameter), padDiameter_},
                     {label(10, labels.padWall), padWall_},
                     {label(11, labels.padMaterial), padMaterial_}};

    return Row{Group{"法兰数据", Fields{flange}, "Frame1"},
               Column{Group{"接管外径和壁厚", pipe, "Frame2"}, Group{"补强圈参数", pad, "Frame3"}}};
}

ControlRefs FlangePanel::fields() {
    return {standard_,     pressure_,    facing_,          padType_, *dn_,         *pairing_, flangeMaterial_,
            pipeMaterial_, padMaterial_, outsideDiameter_, wall_,    padDiameter_, padWall_};
}

void FlangePanel::fillLists() {
    pairing_->setItems({"单个法兰", "配对法兰", "配法兰盖"});
    Creat_GGCL(catalogue_, pipeMaterial_);
    Creat_BQCL(catalogue_, padType_, padMaterial_);
    Creat_FaLanCmd(catalogue_, standard_, flangeMaterial_);
    standard_.select(0);
}

void FlangePanel::standardChosen() {
    const std::string earlier = facing_.text();
    Creat_MfmCmd(catalogue_, standard_, facing_);
    if (page_.chain != Chain::KeepsEarlier || !facing_.selectText(earlier)) facing_.select(0);
    if (page_.loneNozzleGetsSingleFlange && table_.count() == 1) pairing_->select(0);
}

void FlangePanel::facingChosen() {
    Creat_YaLiCmd(catalogue_, pressure_, facing_);
    chooseFirstIfDue(pressure_);
}

void FlangePanel::pressureChosen() {
    Creat_DGCmd(catalogue_, pressure_, *dn_, facing_);
    chooseFirstIfDue(*dn_);
}

void FlangePanel::chooseFirstIfDue(List& list) const {
    const bool due = page_.chain != Chain::TakesFirstInNewTable || isBlank(table_.storedAt(0).standard);
    if (due && list.index() < 0) list.select(0);
}

void FlangePanel::proposePipe() {
    if (const float diameter = catalogue_.outsideDiameter(dn_->text()); diameter > 0) {
        const NozzleRow stored = table_.current();
        const bool keepsWall = singleValue(stored.outsideDiameter) == diameter && numberValue(stored.wall) > 0;
        outsideDiameter_.setText(numberText(diameter));
        wall_.setText(keepsWall ? trim(stored.wall) : numberText(catalogue_.GetPipeThick(diameter)));
    }
    proposePad();
}

void FlangePanel::proposePad() {
    if (padType_.index() == nonStandardPad) return;
    if (padType_.index() == noPad || roundedValue(dn_->text()) < leastDnWithPad) {
        padDiameter_.setText("0");
        padWall_.setText("0");
    } else if (const auto diameter = catalogue_.padDiameter(dn_->text())) {
        padDiameter_.setText(*diameter);
    }
}

void FlangePanel::show(const NozzleRow& nozzle) {
    showing_ = true;
    showFlange(nozzle);
    outsideDiameter_.setText(trim(nozzle.outsideDiameter));
    wall_.setText(trim(nozzle.wall));
    pipeMaterial_.setText(trim(nozzle.pipeMaterial));
    showPad(nozzle);
    showing_ = false;
}

void FlangePanel::showFlange(const NozzleRow& nozzle) {
    for (List* list : std::initializer_list<List*>{&facing_, &pressure_, dn_.get()}) list->clear();
    standard_.setItems(catalogue_.standardNames());
    showListed(standard_, trim(nozzle.standard));
    Creat_MfmCmd(catalogue_, standard_, facing_);
    showListed(facing_, entryAt(FaceNames, roundedValue(numberValue(nozzle.facing) - 1)));
    Creat_YaLiCmd(catalogue_, pressure_, facing_);
    showListed(pressure_, trim(nozzle.pressure));
    Creat_DGCmd(catalogue_, pressure_, *dn_, facing_);
    showListed(*dn_, trim(nozzle.dn));
    showCode(*pairing_, nozzle.pairing);
    flangeMaterial_.setText(trim(nozzle.flangeMaterial));
}

void FlangePanel::showPad(const NozzleRow& nozzle) {
    const double code = numberValue(nozzle.pad);
    const bool listed = code <= 0 && code > -nonStandardPad;
    padType_.select(listed ? integerPart(-code) : nonStandardPad);
    if (!listed) padDiameter_.setText(trim(nozzle.pad));
    proposePad();
    padWall_.setText(trim(nozzle.padWall));
    padMaterial_.setText(trim(nozzle.padMaterial));
}

void FlangePanel::store(NozzleRow& nozzle) const {
    storeCell(nozzle.standard, standard_.text());
    storeFacing(nozzle.facing);
    storeCell(nozzle.pressure, pressure_.text());
    storeCell(nozzle.dn, dn_->text());
    storeCode(*pairing_, nozzle.pairing);
    storeCell(nozzle.flangeMaterial, flangeMaterial_.text());

    storeCell(nozzle.outsideDiameter, outsideDiameter_.text());
    storeCell(nozzle.wall, wall_.text());
    storeCell(nozzle.pipeMaterial, pipeMaterial_.text());

    if (padType_.index() == nonStandardPad)
        storeCell(nozzle.pad, padDiameter_.text());
    else
        nozzle.pad = numberText(-padType_.index());
    storeCell(nozzle.padWall, padWall_.text());
    storeCell(nozzle.padMaterial, padMaterial_.text());
}

void FlangePanel::storeFacing(std::string& code) const {
    const double stored = numberValue(code);
    const bool named = stored >= 0 && stored <= std::ssize(FaceNames);
    if (facing_.index() >= 0 || named || isBlank(code)) code = numberText(GetFaceIndex(facing_.text()));
}

Fault FlangePanel::checkPipeSizes() const {
    if (!page_.pipeSizesRequired) return std::nullopt;
    if (isBlank(outsideDiameter_.text())) return mustNotBeBlank(page_.labels.outsideDiameter);
    if (isBlank(wall_.text())) return mustNotBeBlank(page_.labels.wall);
    return std::nullopt;
}

Fault FlangePanel::checkPad() const {
    if (padType_.index() == noPad || std::min(typedNumber(padDiameter_.text(), Narrowing::Int16),
                                              typedNumber(padWall_.text(), Narrowing::Single)) >= 1)
        return std::nullopt;
    return fmt::format("{}{}\n请输入补强圈外径和厚度!",
                       padType_.index() == nonStandardPad ? "你选用了" : "你选用了标准补强圈\n",
                       padType_.text());
}

} // namespace korvex::nozzles
