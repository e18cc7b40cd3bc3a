#pragma once

#include "exchangers/frame/main_window.h"

namespace korvex::exchangers {

/// The assembly, the tube layout, the component data and drawings, and then the program's own rows.
MenuRow runMenu(MainWindow& frame, const MenuRows& more = {});

/// Runs the assembly generator for the component data, with any further arguments.
void lbjsj_prog(MainWindow& frame, const Texts& moreArguments = {});

} // namespace korvex::exchangers
