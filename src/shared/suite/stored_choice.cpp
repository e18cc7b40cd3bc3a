#include "shared/suite/stored_choice.h"

#include "formats/numbers.h"
#include "formats/text.h"

namespace korvex {

bool selectNumber(List& list, std::string_view number) {
    if (isBlank(number)) return false;
    for (int position = 0; position < list.count(); ++position)
        if (sameValue(list.item(position), number)) {
            list.select(position);
            return true;
        }
    return false;
}

void showStoredChoice(List& list, std::string_view stored) {
    if (isBlank(stored)) {
        list.select(-1);
        return;
    }
    if (list.selectText(stored)) return;
    if (numberValue(stored) != 0 && selectNumber(list, stored)) return;
    list.add(stored);
    list.select(list.count() - 1);
}

} // namespace korvex
