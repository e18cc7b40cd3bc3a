#include "exchangers/floating_head/dialogs/record_dialog.h"

#include "forms/desktop.h"
#include "shared/suite/item_marks.h"

namespace korvex::floating_head {

RecordDialog::RecordDialog(const Host& host, const FtHrqRecord& data, const Heading& heading)
    : Dialog(heading.name, heading.caption), draft(data), host_(host), hasHelp_(!heading.helpFile.empty()) {
    if (heading.keys == Heading::EnterKey || heading.keys == Heading::BothKeys) setDefaultButton(ok_);
    if (heading.keys == Heading::EscapeKey || heading.keys == Heading::BothKeys) setCancelButton(cancel_);

    ok_.onClick = [this] {
        for (const Handler& store : stores_) store();
        if (!passes || passes()) accept();
    };
    refuseMarksAt(*this, ok_, endedTextMarks);
    cancel_.onClick = [this] { close(); };
    help_.onClick = [file = host.installation.help(heading.helpFile)] { showHelp(file); };
}

TextBox& RecordDialog::number(std::string_view name, std::int16_t& field) {
    TextBox& box = boxes_.emplace_back(this, name);
    box.setText(numberText(field));
    atOk([&box, &field] { field = toInt16(box.text()); });
    return box;
}

TextBox& RecordDialog::number(std::string_view name, float& field) {
    TextBox& box = boxes_.emplace_back(this, name);
    box.setText(FormatNumberDigits(field, 0));
    atOk([&box, &field] { field = enteredSingle(box.text(), field); });
    return box;
}

CheckBox& RecordDialog::flag(std::string_view name, std::string_view caption, std::int16_t& field) {
    CheckBox& box = flags_.emplace_back(this, name, caption);
    box.setChecked(field != 0);
    // A click is the designer's choice, even one that brings the box back to how it was shown.
    const auto clicked = std::make_shared<bool>(false);
    also(box.onClick, [clicked] { *clicked = true; });
    atOk([&box, &field, shown = box.checked(), clicked] {
        if (*clicked || box.checked() != shown) field = box.checked() ? 1 : 0;
    });
    return box;
}

PickList& RecordDialog::coded(std::string_view name, const Texts& items, std::int16_t& field, int firstCode) {
    PickList& list = lists_.emplace_back(this, name, items);
    list.select(field - firstCode);
    atOk([&list, &field, firstCode] {
        if (list.index() >= 0) field = toInt16(list.index() + firstCode);
    });
    return list;
}

void RecordDialog::reportChanges(const std::vector<std::pair<bool, std::string>>& changes) const {
    std::string reasons;
    for (const auto& [changed, reason] : changes)
        if (changed) reasons += reason + '\n';
    if (!reasons.empty()) host_.requireTubeLayout(reasons);
}

Edited RecordDialog::edit(const Item& content, const Item& extra) {
    layout(Column{content, Buttons{extra, ok_, cancel_, Item{help_}.onlyIf(hasHelp_)}});
    return run() ? Edited{draft} : std::nullopt;
}

bool noneOf(const std::vector<std::pair<bool, std::string>>& faults) {
    std::string message;
    for (const auto& [faulty, text] : faults)
        if (faulty) message = text;
    if (!message.empty()) tell(message, {.icon = Icon::Information});
    return message.empty();
}

void follow(Handler& event, const Handler& rule) {
    also(event, rule);
    rule();
}

void enableWhileChecked(CheckBox& box, const ControlRefs& controls, bool checked) {
    follow(box.onClick, [&box, controls, checked] { setEnabled(controls, box.checked() == checked); });
}

void enableEnds(int place, Control& fixedEnd, Control& floatingEnd) {
    fixedEnd.setEnabled(place != 1);
    floatingEnd.setEnabled(place != 0);
}

void editInPlace(Grid& grid, const std::string& editorName) {
    grid.editorFor = [editorName](Cell) { return CellEditor{.name = editorName}; };
    grid.onClick = [&grid] { grid.edit(); };
    grid.onKeyDown = [&grid](Key key) {
        if (key == Key::Enter) grid.edit();
        return key == Key::Enter;
    };
}

void selectValue(List& list, float value, int otherwise) {
    for (int i = 0; i < list.count(); ++i)
        if (singleValue(list.item(i)) == value) return list.select(i);
    list.select(otherwise);
}

} // namespace korvex::floating_head
