#pragma once

#include "shared/suite/installation.h"
#include "vessels/stirring/devarude.h"

#include <optional>

namespace korvex::vessels {

/// OK refuses more layers than `layerRoom`, and writes the generators' input into the working directory.
std::optional<DevarudeVars> editDevarude(const Installation& installation, const DevarudeVars& device,
                                         const StirredVessel& vessel, int layerRoom = mostLayers);

} // namespace korvex::vessels
