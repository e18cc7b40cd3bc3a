#pragma once

#include "shared/suite/installation.h"

namespace korvex::internals {

/// A coefficient C of the standard T-type distributors, and the nozzle DNs that go with it.
struct TeeCoefficient {
    /// With three decimals.
    std::string text;
    int TfpqDnFirst = 0, TfpqDnLast = 0;

    bool operator==(const TeeCoefficient&) const = default;
};

using TfpqTable = std::vector<TeeCoefficient>;

/// The coefficients of distributor kind 1, 2 or 3 in this shell, in the order of the index.
TfpqTable LoadTfpqIdx(const Installation& installation, int LbjKind, int ShellDN);

/// The nozzle DNs that the coefficient allows.
Texts FilterTfpqDg(Texts diameters, const TeeCoefficient& coefficient);

} // namespace korvex::internals
