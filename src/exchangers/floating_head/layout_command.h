#pragma once

#include "exchangers/floating_head/main_window.h"

namespace korvex::floating_head {

/// As a message names the command.
constexpr auto layoutCommand = "[生成/修改布管图]";

/// Makes or modifies the tube layout. It returns once AutoCAD has started; the layout is read back and the
/// project saved when the edit there has ended.
void editTubeLayout(MainWindow& frame);

} // namespace korvex::floating_head
