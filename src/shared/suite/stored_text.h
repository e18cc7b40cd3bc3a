#pragma once

#include <string_view>

namespace korvex {

/// Whether a box still shows a stored text as it was shown, blanks at either end aside. A dialog then stores
/// the text as it was, so that one longer than the box takes stays whole until the designer edits it.
bool leftAsShown(std::string_view stored, std::string_view shown);

} // namespace korvex
