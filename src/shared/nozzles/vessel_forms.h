#pragma once

#include "shared/nozzles/nozzle_rules.h"

namespace korvex::nozzles {

// The forms for editNozzles. Each refuses, at Save, a nozzle without a place and more on one place than its
// room.

/// Places 1 upper head, 2 shell, 3 lower head; views 1 left, 2 right. The position is a long integer.
NozzleForm towerForm(const Rooms& rooms);

/// Places 1 upper head, 2 shell, 3 lower head and, with a jacket, 4 shell jacket, 5 lower-head jacket;
/// views 1 left, 2 right, 3 drawn as a detail.
NozzleForm agitatedVesselForm(const Rooms& rooms, bool hasJacket);

/// Places 1 upper head, 2 shell, 3 lower head; views 1 left, 2 right and, on a head, 3 drawn as a detail.
NozzleForm verticalVesselForm(const Rooms& rooms);

struct HorizontalShell {
    double dn = 0, length = 0;
};

/// Places 1 left head, 2 shell, 3 right head; views 1 upper, 2 lower. For editNozzleRows: the numbers stay as
/// typed.
NozzleForm horizontalVesselForm(const Rooms& rooms, HorizontalShell shell);

/// The angle b of a nozzle that stands parallel to the axis on an elliptical head of a horizontal vessel, in
/// whole degrees. Nothing for a nozzle that is not on a head, or lies beyond its rim.
std::optional<int> headNozzleAngle(const NozzleRow& nozzle, double shellDn);

} // namespace korvex::nozzles
