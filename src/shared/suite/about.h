#pragma once

#include <memory>
#include <string_view>

namespace korvex {

class Window;

/// "1.0.0"
std::string_view suiteVersion();

void showAbout();
/// The same box, for a program that shows it without waiting.
std::unique_ptr<Window> makeAbout();

} // namespace korvex
