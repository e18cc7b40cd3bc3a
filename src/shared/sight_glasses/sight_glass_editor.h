#pragma once

#include "shared/sight_glasses/sight_glass.h"
#include "shared/sight_glasses/sight_glass_options.h"
#include "shared/suite/installation.h"

namespace korvex::sight_glasses {

/// Edits the sight glasses of one piece of equipment, at most 20. Hands back the live ones in list order,
/// within the limits of `options`; the caller places and counts them by their LocationCode. Every way of
/// cancelling gives nothing.
std::optional<SightGlasses> editSightGlasses(const Installation& installation, const SightGlasses& glasses,
                                             const SightGlassOptions& options);

} // namespace korvex::sight_glasses
