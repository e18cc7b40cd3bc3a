#pragma once

#include "exchangers/floating_head/main_window.h"

namespace korvex::floating_head {

/// The submenu `Component`. Each time it opens, it offers what the generators have listed in "jt.inf".
MenuRow componentMenu(MainWindow& frame);

/// Takes away the ticks that show which drawings have been started.
void unCheckedMenu(MenuBar& menus);

} // namespace korvex::floating_head
