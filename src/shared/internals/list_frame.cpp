#include "shared/internals/list_frame.h"

#include "formats/numbers.h"

namespace korvex::internals {

ListFrame::ListFrame(ListProfile profile, const Context& context)
    : Dialog(profile.name, profile.caption), context(context),
      capacity(context.capacity(profile.defaultCapacity)), profile_(std::move(profile)) {
    list.setFixedPitch();
    heading_.setFixedPitch();
    number_.sink();
    number_.setWidth(3);
    cancel.onClick = [this] { close(); };
}

void ListFrame::arrange(const Item& inputs, const Item& hints) {
    layout(Column{Row{inputs, Column{picture, listPanel()}}, hints, buttonRow()});
}

Item ListFrame::listPanel() {
    return listFrame_.holding(Column{Row{"序号", number_, stretch()}.onlyIf(profile_.numberPrefix.empty()),
                                     Item{heading_}.onlyIf(!profile_.listHeading.empty()), list});
}

Item ListFrame::buttonRow() {
    return Buttons{ok, cancel, save, add, remove, restore};
}

void ListFrame::showNumber(int number) {
    number_.setText(numberText(number));
    if (!profile_.numberPrefix.empty()) listFrame_.setCaption(profile_.numberPrefix + numberText(number));
}

void ListFrame::setLine(int number, std::string_view line) {
    if (number > list.count())
        list.add(line);
    else
        list.setItem(number - 1, line);
}

void ListFrame::enableAddAndDelete(bool enabled) {
    setEnabled({add, remove}, enabled && !context.singleEntry);
}

void ListFrame::report(const FaultList& faults, int number) const {
    tellFaults(faults.message(profile_.spacing, number), profile_.faultSubject.value_or(profile_.caption));
}

void ListFrame::reportLimit() const {
    tellFaults(limitMessage(trim(profile_.caption), capacity, profile_.unit),
               profile_.faultSubject.value_or(profile_.caption));
}

bool ListFrame::closeIfRefused() {
    if (!profile_.refusal) return false;
    tellRefusal(*profile_.refusal);
    accept();
    return true;
}

} // namespace korvex::internals
