#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::dovi {

/// A stiffening ring, every value a text as typed or chosen.
struct Ring {
    std::string position;
    /// "1" on the outer wall, "2" on the inner.
    std::string mounting;
    /// The code of a rings::Profile.
    std::string profile;
    /// Of a flat bar.
    std::string thickness, width;
    /// Of any other profile.
    std::string size;
    std::string material;

    bool operator==(const Ring&) const = default;
};

/// No more than `room` rings can be entered.
std::optional<std::vector<Ring>> editRings(const Installation& installation, const std::vector<Ring>& stored,
                                           int room);

} // namespace korvex::dovi
