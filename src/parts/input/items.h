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

/// The text and "$", filled up to 20 bytes. A longer one is written whole, unless a double blank among its
/// first 20 characters ends it there.
std::string PadText20(std::string_view text);

// Runs of items for a PrintFile. An empty text stands for an item that the programs skip.

template <class... Text>
std::array<double, sizeof...(Text)> numbers(const Text&... texts) {
    return {numberValue(texts)...};
}

template <class... Text>
Texts quotedTexts(const Text&... texts) {
    return {QuoteText(texts)...};
}

/// One item: the `PadText20` of each text, with nothing between them.
template <class... Text>
std::string joinedTexts(const Text&... texts) {
    return join({PadText20(texts)...}, "");
}

} // namespace korvex::parts
