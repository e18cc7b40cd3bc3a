#include "shared/flanges/flange_dialog.h"

#include "formats/numbers.h"
#include "forms/desktop.h"
#include "shared/flanges/fastener_tables.h"
#include "shared/suite/stored_choice.h"

#include <fmt/core.h>

namespace korvex::flanges {
namespace {

const Texts usualSteels{"Q235-A", "Q235-B", "Q235-C", "20R", "16MnR"};
const Texts steelsForAsbestos{"Q235-A", "Q235-B", "Q235-C", "20R", "16MnR", "20", "16Mn"};
const Texts hardGaskets{"铜", "铝", "聚四氟乙烯", "1Cr18Ni9Ti", "低碳钢"};
const Texts steelsForHardGaskets{"20R",    "16MnR",  "20",       "16Mn",     "15CrMoR",
                                 "15MnVR", "15CrMo", "12Cr1MoV", "12Cr2Mo1", "20MnMo"};

void showStandard(List& list, const std::string& stored) {
    if (!stored.empty() && !stored.starts_with(' ')) showStoredChoice(list, trimRight(stored));
}

} // namespace

FlangeDialog::FlangeDialog(const Installation& installation, FlangeForm flangeForm, bool typedPressure)
    : Dialog("Flange_Form", flangeForm.caption), installation(installation), form(std::move(flangeForm)),
      standard(newList("Combo1", form.typed.standard)), pressure(newList("Combo2", typedPressure)),
      facing(newList("Combo4", form.typed.facing)),
      gasketStandard(newList("Combo13", form.typed.fastenerStandards)),
      studStandard(newList("Combo11", form.typed.fastenerStandards)),
      nutStandard(newList("Combo12", form.typed.fastenerStandards)) {
    studStandard->add("JB/T4707-2000");
    nutStandard->addAll({"GB/T3098.2-1982", "GB/T3077-1999", "GB/T5779.2-1986"});
    studMaterial.addAll(readItems(installation, "Com\\MatName4.Txt"));
    nutMaterial.addAll(studMaterial.items());

    warning.sink();
    warning.setBackground(colours::lightYellow);
    warning.setVisible(false);
    warning.onClick = standard->onDropDown = [this] { warning.setVisible(false); };

    gasketMaterial.onClick = [this] { offerFlangeMaterials(); };
    cancel.onClick = [this] { close(); };
    if (!form.helpFile.empty()) help.onClick = [this] { showHelp(this->installation.help(form.helpFile)); };
}

std::unique_ptr<DropDownList> FlangeDialog::newList(std::string_view name, bool typed) {
    constexpr int width = 16;
    if (typed) return std::make_unique<ComboBox>(this, name, width);
    return std::make_unique<PickList>(this, name, width);
}

std::vector<Field> FlangeDialog::ratingFields() {
    return {{named("Label1", form.labels.standard), *standard},
            {named("Label2", form.labels.pressure), *pressure},
            {named("Label4", form.labels.facing), *facing}};
}

void FlangeDialog::arrange(std::vector<Field> fields, bool withHelp) {
    const FlangeLabels& labels = form.labels;
    fields.insert(fields.end(), {{named("Label15", labels.gasketStandard), *gasketStandard},
                                 {named("Label5", labels.gasketThickness), gasketThickness},
                                 {named("Label9", labels.gasketMaterial), gasketMaterial},
                                 {named("Label8", labels.flangeMaterial), flangeMaterial},
                                 {named("Label10", labels.ringMaterial), ringMaterial}});
    const Fields fasteners{{named("Label13", labels.studStandard), *studStandard},
                           {named("Label14", labels.nutStandard), *nutStandard},
                           {named("Label11", labels.studMaterial), studMaterial},
                           {named("Label12", labels.nutMaterial), nutMaterial}};
    layout(Column{Row{Fields{fields}, Column{picture, fasteners}},
                  Row{warning, Buttons{ok, cancel, Item{help}.onlyIf(withHelp)}}});
}

void FlangeDialog::offerPressures(const Texts& pressures) {
    pressure->setItems(pressures);
    if (pressures.empty() && !standard->text().empty()) warning.setVisible(true);
}

void FlangeDialog::offerJointsOf(std::string_view standardName) {
    const int number = standardNumber(standardName);
    if (number == 0) return;
    picture.load(installation.picture(fmt::format("flange{}.Bmp", number)));

    if (number > 1) {
        gasketStandard->setItems({"JB/T4704-2000", "JB/T4705-2000", "JB/T4706-2000"});
        gasketMaterial.setItems(form.offers.gasketMaterials);
        return;
    }
    gasketStandard->setItems({"JB/T4704-2000"});
    gasketMaterial.setItems({form.offers.gasketMaterials.front()});
    gasketMaterial.setText(gasketMaterial.item(0));
    flangeMaterial.setItems(form.offers.materialsFromTable ? readItems(installation, "Com\\MatName7.Txt")
                                                           : usualSteels);
}

void FlangeDialog::offerFlangeMaterials() {
    if (standardNumber(standard->text()) < 2) return;
    flangeMaterial.clear();
    if (gasketMaterial.text() == form.offers.gasketMaterials.front()) flangeMaterial.addAll(steelsForAsbestos);
    if (indexOf(hardGaskets, gasketMaterial.text()) >= 0) flangeMaterial.addAll(steelsForHardGaskets);
}

void FlangeDialog::showJoint(const FlangeJoint& joint) {
    showStandard(*gasketStandard, joint.GasketStd);
    showStandard(*studStandard, joint.StudStd);
    showStandard(*nutStandard, joint.NutStd);
    gasketThickness.setText(joint.GasketThick == 0 ? "" : numberText(joint.GasketThick));
    flangeMaterial.setText(joint.FlangeMat);
    gasketMaterial.setText(joint.GasketMat);
    ringMaterial.setText(joint.RingMat);
    studMaterial.setText(joint.StudMat);
    nutMaterial.setText(joint.NutMat);
}

FlangeJoint FlangeDialog::enteredJoint() const {
    return {.FlangeMat = flangeMaterial.text(),
            .RingMat = ringMaterial.text(),
            .StudStd = studStandard->text(),
            .StudMat = studMaterial.text(),
            .NutStd = nutStandard->text(),
            .NutMat = nutMaterial.text(),
            .GasketStd = gasketStandard->text(),
            .GasketMat = gasketMaterial.text(),
            .GasketThick = singleValue(gasketThickness.text())};
}

} // namespace korvex::flanges
