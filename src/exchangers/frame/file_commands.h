#pragma once

#include "exchangers/frame/main_window.h"

namespace korvex::exchangers {

MenuRow fileMenu(MainWindow& frame);
/// Puts the open project, if there is one, first among the recent files, and shows these in the menu.
void listRecentFiles(MainWindow& frame);
void exitProgram(MainWindow& frame);

/// Shows the name dialog, which opens the named project or starts it.
void nameProject(MainWindow& frame, const std::string& caption);
/// Has a project named if none is open. False if there still is none.
bool requireProject(MainWindow& frame, const BoxStyle& style);

/// False if the designer has cancelled the command.
bool saveFirst(MainWindow& frame, SaveFirst how);

/// An empty file in the working directory that stands for an open project.
Path ScratchFile(const MainWindow& frame);

} // namespace korvex::exchangers
