#include "shared/internals/fault_list.h"

#include "formats/numbers.h"
#include "forms/messages.h"

#include <fmt/core.h>

namespace korvex::internals {

void FaultList::addIf(bool faulty, std::string_view fault) {
    if (faulty) faults_.emplace_back(fault);
}

void FaultList::needText(std::string_view text, std::string_view fault) {
    addIf(isBlank(text), fault);
}

void FaultList::needPositive(std::string_view text, std::string_view fault) {
    addIf(ParseNumberText(text) <= 0, fault);
}

void FaultList::needNotNegative(std::string_view text, std::string_view fault) {
    addIf(ParseNumberText(text) < 0, fault);
}

void FaultList::needNumber(std::string_view text, std::string_view fault) {
    addIf(singleValue(text) != ParseNumberText(text), fault);
}

void FaultList::needBelowTop(std::string_view height, float ShellHeight, std::string_view fault) {
    addIf(ShellHeight > 0 && ParseNumberText(height) >= ShellHeight,
          fmt::format("{}{}>)", fault, numberText(ShellHeight)));
}

void FaultList::needHeight(std::string_view height, float ShellHeight) {
    needPositive(height, ". 安装高度");
    needBelowTop(height, ShellHeight);
}

void FaultList::needWholePad(std::string_view diameter, std::string_view thickness) {
    const float across = ParseNumberText(diameter), thick = ParseNumberText(thickness);
    addIf(across < 0 || (across == 0 && thick > 0), ". 补强圈外径");
    addIf(thick < 0 || (thick == 0 && across > 0), ". 补强圈壁厚");
}

std::string FaultList::message(FaultSpacing spacing) const {
    std::string text = "下列数据没有填写或填写错误，请核对：";
    int number = 0;
    for (const std::string& fault : faults_) {
        if (number == 0 || spacing == FaultSpacing::Wide) text += '\n';
        text += fmt::format("\n   {:2}{}", ++number, fault);
    }
    return text;
}

std::string FaultList::message(FaultSpacing spacing, int entryNumber) const {
    return fmt::format("序号{}{}", entryNumber, message(spacing));
}

void tellFaults(std::string_view message, std::string_view subject) {
    tell(message, {.title = fmt::format("{}数据输入错误", subject), .icon = Icon::Warning});
}

std::string limitMessage(std::string_view subject, int capacity, std::string_view unit) {
    return fmt::format("{}最多只能选{}{}，不能再增加了", subject, capacity, unit);
}

} // namespace korvex::internals
