#include "shared/distributors/nozzle_panel.h"

#include <algorithm>

namespace korvex::distributors {

NozzlePanel::NozzlePanel(Window* window, const catalogue::Catalogue& catalogue, const PipeForm& form)
    : form_(form) {
    std::vector<std::vector<Item>> table;
    for (const auto& boxes : form.nozzle) {
        std::vector<Item>& cells = table.emplace_back();
        for (const NozzleBox& box : boxes) {
            if (!box.member) {
                cells.insert(cells.end(), {addCheckBox(window, box), Item{}});
                continue;
            }
            const std::string caption = withUnit(box.caption, box.unit);
            cells.push_back(box.member == &PipeEntry::coefficient ? named("Label21", caption) : Item{caption});
            cells.emplace_back(addInput(window, catalogue, box));
        }
    }
    item_ = Group{"接管", Table{table}, "Frame2"};
}

CheckBox& NozzlePanel::addCheckBox(Window* window, const NozzleBox& row) {
    CheckBox& box = checkBox_.emplace(window, row.name, row.caption);
    box.setChecked(form_.startsTicked);
    box.onClick = [this] { onTick(); };
    hints_.push_back({box, row.hint});
    return box;
}

Input& NozzlePanel::addInput(Window* window, const catalogue::Catalogue& catalogue, const NozzleBox& row) {
    Input* box = nullptr;
    if (row.name.starts_with("Cmb")) {
        ComboBox& list = lists_.emplace_back(window, row.name);
        if (row.member == &PipeEntry::pipeMaterial) Creat_GGCL(catalogue, list);
        if (row.member == &PipeEntry::purpose)
            list.setItems(catalogue::nozzlePurposes(catalogue.installation()));
        if (row.member == &PipeEntry::coefficient) {
            list.setItems(form_.coefficients);
            list.setEnabled(list.count() > 0);
        }
        box = &list;
    } else {
        box = &textBoxes_.emplace_back(window, row.name);
    }
    bound_.push_back({row.member, *box});
    hints_.push_back({*box, row.hint});
    return *box;
}

Input& NozzlePanel::box(Member member) const {
    return std::ranges::find(bound_, member, &Bound::member)->box;
}

void NozzlePanel::clear() {
    for (const Bound& bound : bound_)
        if (bound.box.name() != "Text10") bound.box.setText("");
}

void NozzlePanel::show(const PipeEntry& entry) {
    for (const Bound& bound : bound_) {
        const std::string& text = entry.*bound.member;
        bound.box.setText(indexOf(form_.untrimmed, bound.member) >= 0 ? text : trim(text));
    }
    if (form_.checkBox == CheckBoxMeaning::NoInnerJoint) checkBox_->setChecked(trim(entry.innerJoint) == "1");
    if (form_.checkBox == CheckBoxMeaning::NoSleeve) {
        const std::string length = trim(entry.projection);
        checkBox_->setChecked(length.starts_with('-'));
        if (ticked()) box(&PipeEntry::projection).setText(length.substr(1));
    }
}

void NozzlePanel::readTyped(PipeEntry& entry) const {
    for (const Bound& bound : bound_)
        entry.*bound.member =
            indexOf(form_.untrimmed, bound.member) >= 0 ? bound.box.text() : bound.box.trimmed();
}

void NozzlePanel::encode(PipeEntry& entry) const {
    if (form_.checkBox == CheckBoxMeaning::NoInnerJoint) entry.innerJoint = ticked() ? "1" : "2";
    if (form_.checkBox == CheckBoxMeaning::NoSleeve && ticked()) entry.projection.insert(0, "-");
}

} // namespace korvex::distributors
