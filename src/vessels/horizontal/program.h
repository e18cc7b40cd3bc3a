#pragma once

namespace korvex::dovi {

/// Returns when the main window has closed.
void runHorizontalVesselProgram();

} // namespace korvex::dovi
