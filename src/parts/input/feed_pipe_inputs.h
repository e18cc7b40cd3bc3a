#pragma once

#include "parts/input/equipment.h"
#include "parts/input/items.h"
#include "shared/internals/multi_pipe_sprayers.h"
#include "shared/internals/tee_distributors.h"

namespace korvex::parts {

Inputs multiPipeInputs(const Equipment& equipment, const internals::MultiPipeRec& sprayer);

/// The T-type distributors 1 to 3. Their input is also their store, so plain texts follow its two lines.
Inputs teeInputs(const Equipment& equipment, const internals::TeeDistributor& tee, int LbjKind);
/// The entry in such a file, in the order of its members; nothing if the file holds none.
/// It first appends a line with 0, which makes the file if it is missing.
std::optional<Texts> readBackTee(const Path& calculationInput);

} // namespace korvex::parts
