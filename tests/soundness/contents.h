#pragma once

#include "soundness/programs.h"

namespace korvex::soundness {

/// A file of `size` bytes whose every text field, or every two bytes, holds the next number.
std::string filledWith(Format format, std::size_t size, const std::function<int()>& next);

struct Damage {
    std::string name, bytes;
};

/// Files as long as `sound` whose counts and codes are too large, negative or random; the same in every run.
std::vector<Damage> garbled(Format format, const std::string& sound);

/// Where two projects differ: "8.10" is field 10 of record 8, "120" an offset in a binary file.
Texts changedValues(Format format, std::string_view before, std::string_view after);

} // namespace korvex::soundness
