#pragma once

#include "exchangers/frame/main_window.h"

namespace korvex::exchangers {

// The commands that take a block of the project to one of the suite's shared editors and back.

void editTitleBlock(MainWindow& frame);
void editRequirements(MainWindow& frame);
/// Passes the requirements through their editor's OK, as the assembly needs them. That is a change only if
/// the designer had the editor open.
void confirmRequirements(MainWindow& frame);
void editWeldDetails(MainWindow& frame, WeldDrawing drawing);
void editBlankParts(MainWindow& frame);

void editNozzles(MainWindow& frame);
void editChannelFlange(MainWindow& frame);
void editConnectionParts(MainWindow& frame);
/// Saddles or lugs, as the exchanger stands.
void editSupports(MainWindow& frame);

} // namespace korvex::exchangers
