#include "shared/internals/choices.h"

#include "formats/numbers.h"
#include "forms/lists.h"

namespace korvex::internals {
namespace {

int positionOf(const List& list, const std::string& text) {
    if (text.empty()) return -1;
    if (list.find(text) >= 0 || numberValue(text) == 0) return list.find(text);
    for (int position = 0; position < list.count(); ++position)
        if (sameValue(list.item(position), text)) return position;
    return -1;
}

} // namespace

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
    if (auto* list = dynamic_cast<PickList*>(&input))
        list->select(positionOf(*list, trim(stored)));
    else
        input.setText(trim(stored));
}

} // namespace korvex::internals
