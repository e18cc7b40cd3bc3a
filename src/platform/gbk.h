#pragma once

#include "platform/path.h"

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

/// A path goes into the recent lists, the project fields and the generators' inputs in GBK, where a
/// character that GBK lacks would name another file. Throws the Failure that refuses such a path.
void refuseUnstorableName(const Path& file);

} // namespace korvex
