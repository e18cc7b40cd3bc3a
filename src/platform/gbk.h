#pragma once

#include <string>
#include <string_view>

namespace korvex {

// A std::string is UTF-8; files are GBK.

/// A character that GBK lacks becomes "?".
std::string toGbk(std::string_view text);
std::string fromGbk(std::string_view bytes);
bool fitsGbk(std::string_view text);

/// At most `width` bytes, and never half a character.
std::string toGbk(std::string_view text, std::size_t width);

} // namespace korvex
