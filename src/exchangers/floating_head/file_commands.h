#pragma once

#include "exchangers/floating_head/main_window.h"

namespace korvex::floating_head {

MenuRow fileMenu(MainWindow& frame);

/// Saves without asking, as every command does that leaves a project. If that fails, the program stays.
void exitProgram(MainWindow& frame);

} // namespace korvex::floating_head
