#pragma once

#include "shared/openings/opening_places.h"
#include "shared/sight_glasses/sight_glass.h"
#include "shared/suite/installation.h"

namespace korvex::sight_glasses {

/// As it stands, for an upright vessel or a tower.
struct CombinedOptions {
    /// Deleted entries count too.
    int limit = 2;
    Texts locations{"封头", "筒体"};
    openings::Codes viewCodes = openings::uprightViews;
    openings::ByPlace<Texts> views = openings::uprightViewChoices;
};

/// On the head only.
CombinedOptions agitatedVesselCombined();
CombinedOptions horizontalVesselCombined();

/// Edits the combined sight glasses among the first five that have a Number. Hands back the live ones in
/// list order, or nothing if cancelled.
std::optional<CombinedSightGlasses> editCombinedSightGlasses(const Installation& installation,
                                                             const CombinedSightGlasses& glasses,
                                                             const CombinedOptions& options);

} // namespace korvex::sight_glasses
