#pragma once

#include "formats/numbers.h"
#include "formats/print_file.h"

#include <array>

namespace korvex::parts {

/// The input files of one component. One without lines is not written.
struct Inputs {
    PrintFile calculation{}, generator{};
};

/// Numbers that some programs expect in fixed places, whatever was entered.
constexpr float Value500 = 500, Value3 = 3;

/// The text and "$", filled up to 20 bytes. A longer one is cut only at a double blank.
std::string PadText20(std::string_view text);
/// `PadText20` of the text followed by `ending`, for a file that reads its texts in columns of 20 bytes: a
/// text that would pass its column loses its last whole characters, and keeps `ending` and "$".
std::string FittedText20(std::string_view text, std::string_view ending = "");

// Runs of items for a PrintFile. An empty text stands for an item that the programs skip.

template <class... Text>
std::array<double, sizeof...(Text)> numbers(const Text&... texts) {
    return {numberValue(texts)...};
}

template <class... Text>
Texts quotedTexts(const Text&... texts) {
    return {QuoteText(texts)...};
}

/// One item: texts in columns of 20 bytes with nothing between them, as the programs read them.
template <class... Text>
std::string joinedTexts(const Text&... texts) {
    return join({FittedText20(texts)...}, "");
}

} // namespace korvex::parts
