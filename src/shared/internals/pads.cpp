#include "shared/internals/pads.h"

#include "formats/numbers.h"
#include "shared/catalogue/catalogue.h"

#include <algorithm>

namespace korvex::internals {

std::string storedPad(const std::string& diameter, std::string_view grooveType) {
    const int position =
        std::max(indexOf(grooveForms, trim(grooveType)), indexOf(catalogue::padTypes, trim(grooveType)));
    return position > 0 ? numberText(-position) : diameter;
}

bool isGrooveCode(std::string_view stored) {
    const double value = numberValue(stored);
    return -7 <= value && value <= -1 && value == integerPart(value);
}

void offerPad(ComboBox& pad, const std::string& standard) {
    pad.setItems(standard.empty() ? Texts{} : Texts{standard});
}

void FillBqqDg(const std::string& standard, ComboBox& pad, const Input& thickness, const List& grooveType) {
    const std::string earlier = pad.trimmed();
    offerPad(pad, standard);
    const bool finishedOwn = numberValue(thickness.text()) > 0 && grooveType.index() == 0;
    if (numberValue(earlier) > 0 && (finishedOwn || sameValue(earlier, standard))) pad.setText(earlier);
}

bool isOwnSize(const ComboBox& pad) {
    return numberValue(pad.text()) > 0 && numberValue(pad.item(0)) > 0 && !sameValue(pad.text(), pad.item(0));
}

void SetBqqXS(const ComboBox& pad, List& grooveType) {
    const double size = numberValue(pad.text());
    if (isOwnSize(pad)) {
        grooveType.select(0);
        grooveType.setEnabled(false);
    } else if (size == 0 || sameValue(pad.text(), pad.item(0))) {
        if (size == 0 || grooveType.index() == 0) grooveType.setItems(grooveForms);
        grooveType.setEnabled(true);
    }
}

void EnableByFirstItem(List& list) {
    list.setEnabled(list.trimmed().empty() || list.trimmed() != trim(list.item(0)));
}

} // namespace korvex::internals
