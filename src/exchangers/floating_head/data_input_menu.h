#pragma once

#include "exchangers/floating_head/main_window.h"

namespace korvex::floating_head {

/// The menu `Data_Input`. Its submenus work out their items' state from the project when they open.
MenuRow dataInputMenu(MainWindow& frame);

} // namespace korvex::floating_head
