#pragma once

#include "platform/letters.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvex {

using Texts = std::vector<std::string>;

// The zero bytes of a field that was never assigned count as blanks.
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
std::string withoutBlanks(std::string_view text);
bool isBlank(std::string_view text);

// These count characters, and positions from 1. What lies outside the text is empty.
int charCount(std::string_view text);
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
std::string mid(std::string_view text, int first);
std::string mid(std::string_view text, int first, int count);
/// Cut or filled with blanks to exactly `width` characters.
std::string fit(std::string_view text, int width);
/// The trimmed value in `count` columns of a table line.
std::string column(std::string_view line, int first, int count);

// These count the bytes on disk, where a Chinese character takes two.
int byteCount(std::string_view text);
/// Cut or filled with blanks to exactly `width` bytes.
std::string fitBytes(std::string_view text, int width);

/// A text field on disk: GBK, filled with blanks, never cut inside a character.
std::string encodeField(std::string_view text, std::size_t width);
/// The whole field, blanks included; zero bytes read as blanks.
std::string decodeField(std::string_view bytes);

bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
Texts split(std::string_view text, char separator);
std::string join(const Texts& texts, std::string_view separator);

/// The position of the first equal entry, or -1.
template <class Range, class Value>
int indexOf(const Range& entries, const Value& wanted) {
    int position = 0;
    for (const auto& entry : entries) {
        if (entry == wanted) return position;
        ++position;
    }
    return -1;
}

/// The entry at a position that may come from a file or a list; an empty one if there is none.
template <class Range>
auto entryAt(const Range& entries, int position) {
    using Entry = std::remove_cvref_t<decltype(*std::begin(entries))>;
    return position >= 0 && position < std::ssize(entries) ? std::begin(entries)[position] : Entry{};
}

} // namespace korvex
