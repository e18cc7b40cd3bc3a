#pragma once

#include "exchangers/frame/main_window.h"

namespace korvex::exchangers {

MenuRow componentMenu(MainWindow& frame);
/// Disables the drawings that the assembly generator has to list first.
void withdrawComponentDrawings(MainWindow& frame);
/// Enables the drawings that the assembly generator has listed.
void com_next_menu(MainWindow& frame);
/// Notes that the generators' files in the working directory are those of the open project.
void noteLastProject(const MainWindow& frame);

} // namespace korvex::exchangers
