#pragma once

#include "shared/internals/context.h"

namespace korvex::internals {

/// A plate that holds a bed of packing down, as typed. The three reserved members come back blank.
struct HoldDownRec {
    std::string reserved1;
    /// In mm, from the bottom of the tower.
    std::string height;
    /// Of the expanded metal, in g/cm³.
    std::string density;
    std::string clampMaterial, plateMaterial;
    std::string reserved2, reserved3;
    /// Set at OK: "2" for clamps of stainless steel, else "1".
    std::string materialClass;

    bool operator==(const HoldDownRec&) const = default;

    static constexpr auto members() {
        using T = HoldDownRec;
        return std::array{&T::reserved1,     &T::height,    &T::density,   &T::clampMaterial,
                          &T::plateMaterial, &T::reserved2, &T::reserved3, &T::materialClass};
    }
};

Edited<HoldDownRec> editHoldDownPlates(const Installation& installation, const Context& context,
                                       const std::vector<HoldDownRec>& plates);

} // namespace korvex::internals
