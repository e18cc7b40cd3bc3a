#pragma once

#include "sphere/part_dialog.h"

namespace korvex::sphere {

PartForm petalsForm();

// The columns and what is welded to them.
PartForm wholeColumnForm();
PartForm segmentedColumnForm();
PartForm ribPlateForm();
PartForm basePlateForm();
PartForm roundCoverForm();
PartForm ellipticCoverForm();
PartForm upperLugForm();
PartForm lowerLugForm();
PartForm supportPlateForm();

// The bracing between the columns.
PartForm tieRodsForm();
PartForm pinForm();
PartForm wingPlateForm();
PartForm forgedTurnbuckleForm();
PartForm weldedTurnbuckleForm();

} // namespace korvex::sphere
