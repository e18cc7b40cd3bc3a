#pragma once

#include "formats/field_map.h"

namespace korvex::dovi {

// The conversions that this program's records need beyond the usual ones.

constexpr int cellWidth = 20;

/// A text as it was typed, cut to 20 characters.
struct TypedCell {
    static void read(const std::string& text, std::string& value) { value = trimRight(left(text, cellWidth)); }
    static std::string write(const std::string& value) { return left(value, cellWidth); }
};

/// The same without its leading blanks.
struct TrimmedCell {
    static void read(const std::string& text, std::string& value) { value = write(text); }
    static std::string write(const std::string& value) { return trimRight(left(trim(value), cellWidth)); }
};

/// A whole number that is read to the nearest and written with its sign position.
struct SignedWhole : Rounded {
    static std::string write(int value) { return BasicNumberText(value); }
};

/// The map of a record whose fields are these members, from field 1 on.
template <class Item, class Conversion, auto... Members>
constexpr FieldMap<Item> inOrder() {
    int number = 0;
    return {{field<Members>(++number, Conversion{}).template rule<Item>()...}};
}

} // namespace korvex::dovi
