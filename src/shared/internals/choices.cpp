#include "shared/internals/choices.h"

#include "formats/numbers.h"
#include "shared/catalogue/catalogue_lists.h"
#include "shared/suite/stored_choice.h"

namespace korvex::internals {

Texts filledLines(const Installation& installation, std::string_view table) {
    Texts lines = installation.lines(table);
    std::erase_if(lines, isBlank);
    return lines;
}

Texts filledEntries(const Installation& installation, std::string_view table) {
    Texts entries = installation.list(table);
    std::erase(entries, "");
    return entries;
}

Texts counts(int first, int last) {
    Texts texts;
    for (int count = first; count <= last; ++count) texts.push_back(numberText(count));
    return texts;
}

Texts weirCoefficients(int thousandths) {
    Texts texts;
    for (int value = 550; value <= thousandths; value += 25)
        texts.push_back(FormatNumberDigits(static_cast<float>(value) / 1000, 3));
    return texts;
}

std::string materialClass(std::string_view material) {
    const std::string name = upper(trim(material));
    return name.starts_with("0CR") || name.starts_with("00CR") ? "2" : "1";
}

void showStored(Input& input, std::string_view stored) {
    const std::string text = trim(stored);
    auto* list = dynamic_cast<PickList*>(&input);
    if (!list) {
        input.setText(text);
        return;
    }
    showStoredChoice(*list, text);
}

void showOffered(PickList& list, std::string_view stored) {
    const std::string text = trim(stored);
    if (!text.empty() && list.selectText(text)) return;
    if (numberValue(text) == 0 || !selectNumber(list, text)) list.select(-1);
}

} // namespace korvex::internals
