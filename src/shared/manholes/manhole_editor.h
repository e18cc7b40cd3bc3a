#pragma once

#include "shared/manholes/manhole.h"
#include "shared/manholes/manhole_options.h"

namespace korvex::manholes {

/// Edits the manholes or the handholes of one piece of equipment, at most 20; one without a Number is shown
/// and handed back like the others. Hands back the live ones in list order, within the limits of `options`; the
/// caller places and counts them by their LocCode. Every way of cancelling gives nothing.
std::optional<Manholes> editManholes(const Installation& installation, const Manholes& manholes,
                                     const ManholeOptions& options);

} // namespace korvex::manholes
