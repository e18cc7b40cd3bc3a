#pragma once

#include <string>
#include <string_view>

namespace korvex {

// Only the Latin letters change case, whatever the locale.
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

} // namespace korvex
