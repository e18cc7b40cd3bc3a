#pragma once

#include "exchangers/frame/main_window.h"

namespace korvex::exchangers {

/// Every data-input item that the program's construction has.
MenuRow dataInputMenu(MainWindow& frame);
/// Only these items, in this order and without a submenu.
MenuRow dataInputMenu(MainWindow& frame, const Texts& names);

} // namespace korvex::exchangers
