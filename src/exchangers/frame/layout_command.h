#pragma once

#include "exchangers/frame/main_window.h"

namespace korvex::exchangers {

/// Has a tube layout made or read again, and shows the dialog that hands it to AutoCAD. When the edit there
/// has ended, the layout is read back and the project saved.
void editTubeLayout(MainWindow& frame);

} // namespace korvex::exchangers
