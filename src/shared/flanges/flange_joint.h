#pragma once

#include <string>

namespace korvex::flanges {

/// What a flange, its lining ring, studs, nuts and gasket are made of, and to which standards.
struct FlangeJoint {
    std::string FlangeMat, RingMat;
    std::string StudStd, StudMat, NutStd, NutMat;
    std::string GasketStd, GasketMat;
    /// In mm; 0 is none.
    float GasketThick = 0;

    bool operator==(const FlangeJoint&) const = default;
};

} // namespace korvex::flanges
