#pragma once

#include "shared/suite/installation.h"

namespace korvex::vessels {

// An outlet pipe's flange by the fixed-column table of flange ranges, rather than by the catalogue.

struct FlangeOffer {
    Texts pressures, facings;
    /// The one of the facings that is proposed.
    std::string facing;

    bool operator==(const FlangeOffer&) const = default;
};

FlangeOffer FillPressure(const Installation& installation, std::string_view standard);
Texts FillDiameter(const Installation& installation, std::string_view standard, std::string_view pressure);

} // namespace korvex::vessels
