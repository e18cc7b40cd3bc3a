#include "shared/suite/item_marks.h"

#include "forms/buttons.h"
#include "forms/messages.h"
#include "forms/window.h"
#include "platform/failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace korvex {

char markIn(std::string_view text, std::string_view marks) {
    const std::size_t found = text.find_first_of(marks);
    return found == std::string_view::npos ? '\0' : text[found];
}

std::string markRefusal(std::string_view name, char mark) {
    std::string shown{name};
    std::erase(shown, ' ');
    return fmt::format("{}中不能有字符“{}”，请重新输入！", shown, mark);
}

void refuseMarks(std::string_view label, std::string_view text, std::string_view marks) {
    if (const char mark = markIn(text, marks)) throw Failure(markRefusal(label, mark));
}

void refuseMarksAt(const Window& window, Button& ok, std::string_view marks, const ControlRefs& passedBy) {
    ok.beforeClick = nullptr;
    if (marks.empty()) return;
    ok.beforeClick = [&window, marks = std::string{marks}, passedBy] {
        for (const EnteredText& entered : window.enteredTexts()) {
            const auto isPassedBy = [&](const Control& box) { return &box == &entered.control; };
            if (std::ranges::any_of(passedBy, isPassedBy)) continue;
            if (const char mark = markIn(entered.text, marks)) {
                warn(markRefusal(entered.label.empty() ? window.caption() : entered.label, mark));
                entered.select();
                return false;
            }
        }
        return true;
    };
}

} // namespace korvex
