#pragma once

#include "exchangers/floating_head/main_window.h"

namespace korvex::floating_head {

// The commands that move a part of the project to an editor of the whole suite and back.

void enterTitleBlock(MainWindow& frame);
void enterRequirements(MainWindow& frame);
void enterNozzles(MainWindow& frame);
void enterSaddles(MainWindow& frame);
void enterConnectionParts(MainWindow& frame);
void enterBlankParts(MainWindow& frame);

MainWindow::Command weldDetailsCommand(std::string caption, std::int16_t WeldJointBlock::*count,
                                       WeldJointEntries WeldJointBlock::*entries);

} // namespace korvex::floating_head
