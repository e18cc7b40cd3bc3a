#include "shared/suite/item_marks.h"

#include "platform/failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace korvex {

void refuseMarks(std::string_view label, std::string_view text, std::string_view marks) {
    const std::size_t found = text.find_first_of(marks);
    if (found == std::string_view::npos) return;
    std::string name{label};
    std::erase(name, ' ');
    throw Failure(fmt::format("{}中不能有字符“{}”，请重新输入！", name, text[found]));
}

} // namespace korvex
