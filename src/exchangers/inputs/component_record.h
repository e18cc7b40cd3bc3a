#pragma once

#include "exchangers/project/project.h"

namespace korvex::exchangers {

/// After an assembly run: writes the shared component record, with the scale and the flange size that the
/// generator left in `workDir`.
void Write_PubData_Disk(const Path& workDir, const Project& project);

} // namespace korvex::exchangers
