#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::internals {

/// The baffle under the gas outlet of the top head, as typed. Lengths are in mm.
struct BaffleRec {
    /// QS, from the tower's axis to the outlet's, and the outlet's outside diameter dh.
    std::string radius, nozzleDiameter;
    /// `coneBaffle`, `flatBaffle` or any typed text.
    std::string form;
    std::string thickness, material;

    bool operator==(const BaffleRec&) const = default;
};

inline constexpr const char *coneBaffle = "锥顶", *flatBaffle = "平顶";

struct EditedBaffle {
    BaffleRec baffle;
    /// False without a nozzle diameter or a thickness, and after Delete, which keeps the values.
    bool present = false;

    bool operator==(const EditedBaffle&) const = default;
};

std::optional<EditedBaffle> editGasBaffle(const Installation& installation, const BaffleRec& baffle);

} // namespace korvex::internals
