#include "shared/suite/stored_choice.h"

#include "formats/numbers.h"
#include "formats/text.h"

namespace korvex {

void showStoredChoice(List& list, std::string_view stored) {
    if (isBlank(stored)) {
        list.select(-1);
        return;
    }
    if (list.selectText(stored)) return;
    if (numberValue(stored) != 0)
        for (int position = 0; position < list.count(); ++position)
            if (sameValue(list.item(position), stored)) {
                list.select(position);
                return;
            }
    list.add(stored);
    list.select(list.count() - 1);
}

} // namespace korvex
