#pragma once

#include <string_view>

namespace korvex {

/// "1.0.0"
std::string_view suiteVersion();

void showAbout();

} // namespace korvex
