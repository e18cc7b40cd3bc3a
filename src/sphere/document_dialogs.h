#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

// The editors that all programs share, on the sphere's records.

DialogPtr makeTitleBlockDialog(const Host& host);
/// The technical characteristics, the technical requirements and the electrode table.
DialogPtr makeRequirementsDialog(const Host& host);

} // namespace korvex::sphere
