#pragma once

#include "shared/internals/fault_list.h"
#include "shared/suite/installation.h"

#include <optional>

namespace korvex::internals {

/// A wire-mesh demister, as chosen. Lengths are in mm.
struct DemisterRec {
    std::string StandardNo;
    /// Mounted "1" from above, "2" from below; "0" if neither was chosen.
    std::string Locate;
    /// The installation height, the nominal diameter and the thickness of the mesh layer.
    std::string HT, Dg1, H;
    /// The codes of the mesh type, the mesh block's material and the demister's material.
    std::string Xsdh, Wkdh, Cldh;

    bool operator==(const DemisterRec&) const = default;
};

struct DemisterOptions {
    /// A vessel's demister is placed from the top, a tower's from the bottom.
    bool heightFromTop = false;
    bool canDelete = true;
};

/// The diameters up to the first that is not below the shell's.
Texts demisterDiameters(int ShellDN);

/// A demister without a mounting, a height and a thickness stands for none, and has no faults.
FaultList CheckDemister(const DemisterRec& demister);

/// `DemisterDN` is the shell's nominal diameter. A deleted demister comes back with a blank height and
/// thickness, but still with the shell's diameter if that is in the series.
std::optional<DemisterRec> editDemister(const Installation& installation, const DemisterRec& demister,
                                        int DemisterDN, const DemisterOptions& options = {});

} // namespace korvex::internals
