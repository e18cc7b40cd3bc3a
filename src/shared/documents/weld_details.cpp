#include "shared/documents/weld_details.h"

#include "formats/numbers.h"

namespace korvex::documents {

WeldDetailTexts weldDetailTexts(const DugEntry& entry) {
    return {trim(entry.DugNo), FormatNumberText(entry.ThickD), FormatNumberText(entry.ThickT),
            FormatNumberText(entry.ThickE), trim(entry.DugName)};
}

DugEntry weldDetailOf(const WeldDetailTexts& texts) {
    return {trim(texts.number), singleValue(texts.d), singleValue(texts.t), singleValue(texts.e),
            trim(texts.name)};
}

bool isEmpty(const WeldDetailTexts& texts) {
    const auto isZero = [](const std::string& text) { return ParseNumberText(trim(text)) == 0; };
    return isBlank(texts.number) && isBlank(texts.name) && isZero(texts.d) && isZero(texts.t) &&
           isZero(texts.e);
}

std::optional<WeldDetailFault> checkWeldDetail(const WeldDetailTexts& texts) {
    const std::string number = trim(texts.number);
    if (number.empty()) return WeldDetailFault{"焊接节点图序号不能为空"};

    const auto lacks = [](const std::string& text) {
        toSingle(trim(text)); // a number beyond a single is refused as such, whatever it reads as
        return ParseNumberText(trim(text)) <= 0;
    };
    const bool inGroupG = number.starts_with('G') || number.starts_with('g');
    const int place = integerPart(mid(number, 2, 3));
    if (lacks(texts.d)) return WeldDetailFault{number + " 壳体厚度d应为大于0的数值型数据", 1};
    if (inGroupG && lacks(texts.t)) return WeldDetailFault{number + " 厚度t应为大于0的数值型数据", 2};
    if (inGroupG && place >= 28 && place <= 35 && lacks(texts.e))
        return WeldDetailFault{number + " 厚度e应为大于0的数值型数据", 3};
    return std::nullopt;
}

Texts weldDetailNumbers() {
    Texts numbers;
    for (const char* group : {"G", "DU"})
        for (int place = 1; place <= 40; ++place) numbers.push_back(group + numberText(place));
    return numbers;
}

Path weldDetailPicture(const Installation& installation, std::string_view number) {
    // The number may come from a project file, and must not lead out of the pictures' folder.
    if (charCount(number) < 2 || number.find_first_of("\\/:") != std::string_view::npos) return {};
    return installation.picture('C' + std::string{number} + ".Bmp");
}

} // namespace korvex::documents
