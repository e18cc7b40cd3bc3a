#pragma once

#include "sphere/table_dialog.h"

namespace korvex::sphere {

TableForm shellWeldsForm();
TableForm nozzleWeldsForm();

// The entries that the designer adds to the parts list by hand.
TableForm shellExtrasForm();
TableForm columnExtrasForm();

} // namespace korvex::sphere
