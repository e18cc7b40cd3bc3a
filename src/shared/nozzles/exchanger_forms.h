#pragma once

#include "shared/nozzles/nozzle_form.h"

namespace korvex::nozzles {

/// "Flanged" tubesheets double as flanges; "plain" ones do not. A bundle is one drawn alone, with its channel.
enum class ExchangerKind {
    PlainHorizontal,
    PlainVertical,
    FlangedHorizontal,
    FlangedVertical,
    UTubeHorizontal,
    UTubeVertical,
    Bundle
};

/// For editNozzles. Places 1 shell, 2 feed channel, 3 its head or cover; with two tubesheets 4 the other
/// channel and 5 its head; with U-tubes 4 the head at the bends. A bundle offers only 2 and 3. A nozzle may be
/// left without a place: its code is then 0, or 1 for a bundle. `feedSide` is the project's code and picks the
/// pictures.
NozzleForm exchangerForm(ExchangerKind kind, int feedSide);

// The floating-head exchanger: places 1 channel, 2 shell, 3 shell cover; views 1 upper, 2 lower.

/// A message for each side of a place that has no nozzle.
Texts CheckNozzleSides(const NozzleRows& rows, bool coverHasNozzles);

/// Opens the editor again until CheckNozzleSides passes, and writes "tube.xxx" at each Save. What it hands back
/// has 2 channel nozzles, 2 to 4 shell nozzles and at most 2 on the cover, and converts with
/// Svae_To_Gpipe_Data.
std::optional<NozzleRows> editFloatingHeadNozzles(const Installation& installation, NozzleRows rows,
                                                  PipeSeries series, bool coverHasNozzles);

} // namespace korvex::nozzles
