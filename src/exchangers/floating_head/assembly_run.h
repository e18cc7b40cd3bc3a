#pragma once

#include "exchangers/floating_head/main_window.h"

namespace korvex::floating_head {

/// Saves, checks the data, has the general drawing made, and so makes the component drawings available.
void runAssembly(MainWindow& frame);

} // namespace korvex::floating_head
