#pragma once

#include "shared/openings/opening_places.h"

namespace korvex::sight_glasses {

struct SightGlassOptions {
    openings::Places places;
    /// Stands between the items of a list line.
    std::string listGap = "   ";
    std::string angleLabel = "安装角度 B", azimuthLabel = "安装方位角 B";
    /// What a position on the shell is measured from.
    std::string datumHint;
    /// Hints come with the focus instead of the pointer, and only the window's background empties them.
    bool hintsOnFocus = false;
    /// Entering and leaving the location list shows the picture of the position.
    bool picturesLocation = false;
    /// Numbers are cut to 4 characters and the other texts to 20.
    bool shortTexts = false;
};

SightGlassOptions towerSightGlasses();
/// On the head only, because the project has no records for others.
SightGlassOptions agitatedVesselSightGlasses();
SightGlassOptions verticalVesselSightGlasses();
/// `walls` are `{{shell thickness, shell material}, {head thickness, head material}}`.
SightGlassOptions horizontalVesselSightGlasses(const openings::Walls& walls);

} // namespace korvex::sight_glasses
