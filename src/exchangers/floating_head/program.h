#pragma once

namespace korvex::floating_head {

/// The whole program; returns when its main window has closed.
void runFloatix();

} // namespace korvex::floating_head
