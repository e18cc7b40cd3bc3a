#pragma once

#include "shared/suite/installation.h"

#include <cstdint>
#include <optional>

namespace korvex::vessels {

/// The vent of the jacket.
struct GasOutletRec {
    /// Empty if there is none.
    std::string PipeNo;
    /// 1 or 2 for the figures a and b; 0 for none.
    std::int16_t PipeType = 0;
    float Azimuth = 0;
    std::string PipeMat;

    bool operator==(const GasOutletRec&) const = default;
};

/// Delete hands back an empty outlet.
std::optional<GasOutletRec> editGasOutlet(const Installation& installation, const GasOutletRec& outlet);

} // namespace korvex::vessels
