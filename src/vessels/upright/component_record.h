#pragma once

#include "formats/records.h"
#include "shared/suite/pub_data.h"

namespace korvex::vessels {

// What the two programs' component records have in common.

constexpr std::int16_t dishedClass = 1, conicalClass = 3;

/// Ellipsoidal heads count as dished, and no head at all as a cone.
std::int16_t lowerHeadClass(int storedKind);

/// From the main data, which begin with the shell's diameter, height and thickness in both programs.
PubDataRecord shellRecord(const ProjRec& mainData, float scale);

/// The first number of a file that the generators may have left; `otherwise` if they have not.
std::int16_t optionalResult(const Path& file, double otherwise);

} // namespace korvex::vessels
