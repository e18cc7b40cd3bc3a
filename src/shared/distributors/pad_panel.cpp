#include "shared/distributors/pad_panel.h"

#include "formats/numbers.h"
#include "shared/distributors/size_tables.h"

namespace korvex::distributors {

PadPanel::PadPanel(Window* window, const catalogue::Catalogue& catalogue, const PipeForm& form, const Input& dn)
    : installation_(catalogue.installation()), rules_(form.pad), unit_(form.padUnit), dn_(dn),
      diameter(window, "Text8"), thickness(window, "Text9"), material(window, "Cmb8"), type(window, "Cmb9"),
      typeLabel(window, "Label18", "剖口形式") {
    Creat_BQCL(catalogue, type, material);
    diameter.onChange = [this] { diameterChanged(); };
}

Item PadPanel::item() {
    return Group{"补强圈",
                 Fields{{withUnit("外径", unit_), diameter},
                        {withUnit("厚度", unit_), thickness},
                        {"材料", material},
                        {typeLabel, type}},
                 "Frame3"};
}

void PadPanel::clear() {
    shown_.reset();
    clearSizes();
    type.setText("");
    setStandard(false);
}

void PadPanel::propose() {
    shown_.reset();
    diameter.setText(standardDiameter());
    thickness.setText("");
    if (isBlank(diameter.text())) clearSizes();
    setStandard(!isBlank(diameter.text()));
}

void PadPanel::show(const PipeEntry& entry) {
    const std::string pad = trim(entry.pad);
    const bool coded = pad.starts_with('-');
    clear();
    diameter.setText(coded ? standardDiameter() : pad);
    thickness.setText(trim(entry.padThickness));
    material.setText(trim(entry.padMaterial));
    if (coded) type.select(roundedValue(-numberValue(pad)) - firstCode());
    if (!coded && rules_.hidesType) setStandard(false);

    if (rules_.allOrNothing && (isBlank(diameter.text()) || isBlank(thickness.text()))) clear();
    if (isBlank(diameter.text())) clearSizes();
    shown_ = Shown{entry, texts()};
}

void PadPanel::readTyped(PipeEntry& entry) const {
    entry.pad = diameter.trimmed();
    entry.padThickness = thickness.trimmed();
    entry.padMaterial = material.trimmed();
}

void PadPanel::encode(PipeEntry& entry) const {
    // The boxes cannot show every stored pad, such as a code for a DN that the table lacks.
    if (shown_ && shown_->texts == texts()) {
        for (const Member member : {&PipeEntry::pad, &PipeEntry::padThickness, &PipeEntry::padMaterial})
            entry.*member = trim(shown_->entry.*member);
        return;
    }
    if (rules_.typesStandardPadsOnly && !isStandard_) return;

    if (const int code = type.find(type.trimmed()) + firstCode(); code > 0)
        entry.pad = numberText(-code);
    else if (rules_.unfinishedIsNone && numberValue(thickness.text()) == 0)
        entry.pad = BasicNumberText(0);
}

Texts PadPanel::texts() const {
    return {dn_.trimmed(), diameter.trimmed(), thickness.trimmed(), material.trimmed(), type.trimmed()};
}

std::string PadPanel::standardDiameter() const {
    return GetBqqD(installation_, dn_.text());
}

void PadPanel::diameterChanged() {
    const bool blank = isBlank(diameter.text());
    if (rules_.typesStandardPadsOnly) setStandard(!blank && diameter.trimmed() == standardDiameter());
    if (rules_.allOrNothing && blank)
        for (Input* box : std::initializer_list<Input*>{&thickness, &material, &type}) box->setText("");
}

void PadPanel::setStandard(bool standard) {
    isStandard_ = standard;
    if (rules_.hidesType) setVisible({typeLabel, type}, standard);
}

void PadPanel::clearSizes() {
    thickness.setText("");
    diameter.setText("");
    material.setText("");
}

} // namespace korvex::distributors
