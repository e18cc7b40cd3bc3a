#pragma once

#include "vessels/stirring/reducer.h"

namespace korvex::vessels {

/// Hands back the designation of the chosen reducer; an empty one if the designer gives the reducer up.
std::optional<std::string> editReducer(const Installation& installation, ReducerKind kind,
                                       const std::string& designation, const std::string& motor);

} // namespace korvex::vessels
