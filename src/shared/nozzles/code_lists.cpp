#include "shared/nozzles/code_lists.h"

#include "formats/numbers.h"
#include "formats/text.h"

namespace korvex::nozzles {

std::unique_ptr<DropDownList> makeList(Window* window, std::string_view name, bool canBeTyped) {
    if (canBeTyped) return std::make_unique<ComboBox>(window, name);
    return std::make_unique<PickList>(window, name);
}

void showCode(List& list, std::string_view code, int firstCode) {
    list.select(roundedValue(numberValue(code) - firstCode));
    if (list.index() < 0) list.setText("");
}

void storeCode(const List& list, std::string& code, int firstCode) {
    const double stored = numberValue(code);
    const bool outsideList = !isBlank(code) && (stored < firstCode || stored >= firstCode + list.count());
    if (list.index() >= 0 || !outsideList) code = numberText(list.index() + firstCode);
}

} // namespace korvex::nozzles
