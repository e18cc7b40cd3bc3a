#include "formats/text.h"

#include "platform/gbk.h"

#include <algorithm>

namespace korvex {
namespace {

constexpr std::string_view blanks{" \0", 2};

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The byte at which the text goes on after `count` characters.
std::size_t offsetAfter(std::string_view text, int count) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (startsCharacter(text[at]) && count-- <= 0) return at;
    return text.size();
}

} // namespace

std::string trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

std::string trimLeft(std::string_view text) {
    return std::string{text.substr(std::min(text.find_first_not_of(blanks), text.size()))};
}

std::string trimRight(std::string_view text) {
    return std::string{text.substr(0, text.find_last_not_of(blanks) + 1)};
}

std::string withoutBlanks(std::string_view text) {
    return replaceAll(trim(text), " ", "");
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(blanks) == std::string_view::npos;
}

int charCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::string left(std::string_view text, int count) {
    return std::string{text.substr(0, offsetAfter(text, count))};
}

std::string right(std::string_view text, int count) {
    return mid(text, charCount(text) - count + 1);
}

std::string mid(std::string_view text, int first) {
    return std::string{text.substr(offsetAfter(text, first - 1))};
}

std::string mid(std::string_view text, int first, int count) {
    return left(mid(text, first), count);
}

std::string fit(std::string_view text, int width) {
    return left(text, width).append(std::max(0, width - charCount(text)), ' ');
}

std::string column(std::string_view line, int first, int count) {
    return trim(mid(line, first, count));
}

int byteCount(std::string_view text) {
    return static_cast<int>(toGbk(text).size());
}

std::string fitBytes(std::string_view text, int width) {
    return fromGbk(encodeField(text, std::max(0, width)));
}

std::string encodeField(std::string_view text, std::size_t width) {
    std::string bytes = toGbk(text, width);
    bytes.resize(width, ' ');
    return bytes;
}

std::string decodeField(std::string_view bytes) {
    std::string field{bytes};
    std::replace(field.begin(), field.end(), '\0', ' ');
    return fromGbk(field);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result{text};
    if (from.empty()) return result;
    for (auto at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

Texts split(std::string_view text, char separator) {
    Texts parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string join(const Texts& texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts) joined.append(&text == texts.data() ? "" : separator).append(text);
    return joined;
}

} // namespace korvex
