#include "platform/letters.h"

namespace korvex {
namespace {

std::string shifted(std::string_view text, char from, char to) {
    std::string result{text};
    for (char& c : result)
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    return result;
}

} // namespace

std::string upper(std::string_view text) {
    return shifted(text, 'a', 'A');
}

std::string lower(std::string_view text) {
    return shifted(text, 'A', 'a');
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && upper(a) == upper(b);
}

} // namespace korvex
