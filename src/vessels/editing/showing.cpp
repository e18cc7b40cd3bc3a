#include "vessels/editing/showing.h"

namespace korvex::vessels {

void showStored(List& list, std::string_view choice) {
    const std::string text = trim(choice);
    if (text.empty()) return;
    if (list.find(text) < 0) list.add(text);
    list.selectText(text);
}

std::int16_t chosenCode(const List& list) {
    return toInt16(list.index() + 1);
}

std::int16_t chosenCode(const List& list, std::int16_t stored) {
    return list.index() < 0 ? stored : chosenCode(list);
}

void hintWhileFocused(HintPanel& panel, const std::vector<HintPanel::Hint>& hints) {
    panel.showOnFocus(hints);
    for (const HintPanel::Hint& hint : hints) hint.control.onLostFocus = [&panel] { panel.setText(""); };
}

Texts tableItems(const Installation& installation, std::string_view table) {
    Texts items;
    installation.readRows(table, [&](ItemReader& in) { items.push_back(trim(in.text())); });
    return items;
}

} // namespace korvex::vessels
