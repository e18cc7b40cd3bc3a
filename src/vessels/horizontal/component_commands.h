#pragma once

#include "vessels/horizontal/project.h"

namespace korvex::dovi {

// Each moves the components of its kind into their editor and, unless that is cancelled, back.

void enterNozzles(Project& project);
void enterManholes(Project& project);
void enterHandholes(Project& project);
void enterSightGlasses(Project& project);
void enterGauges(Project& project);
void enterInlets(Project& project);
void enterRings(Project& project);
void enterOutlets(Project& project);
void enterCoil(Project& project);
void enterBlankParts(Project& project);
void enterVortexBreakers(Project& project);

} // namespace korvex::dovi
