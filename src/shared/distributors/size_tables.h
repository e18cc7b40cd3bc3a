#pragma once

#include "forms/lists.h"
#include "shared/suite/installation.h"

namespace korvex::distributors {

// The look-ups in the fixed-column tables of flange ranges, pipe diameters and standard pads.

using DnSeries = std::vector<int>;

inline const DnSeries commonDns{15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250};
inline const DnSeries notchedPipeDns{20, 25, 32, 40, 50, 70, 80, 100, 125, 150, 200, 225, 250};
/// None for a shell that the tees 4 to 6 are not made for.
DnSeries teeDns(int ShellDN);

/// Lists the DNs of the series up to the limit of this standard and pressure; a pair that the table lacks
/// sets no limit. The DN shown stays if the diameter table has it within the limit.
void FillDgCmb(const Installation& installation, std::string_view standard, std::string_view pressure,
               ComboBox& dn, const DnSeries& series);
/// Lists the straight sprayer's DNs. The DN shown stays if it is among them.
void fillStraightSprayerDns(const Installation& installation, ComboBox& dn);

std::string proposedWall(double dn);
/// The outside diameter stays empty for a DN that the table lacks.
void FillPipeSize(const Installation& installation, const Input& dn, Input& outsideDiameter, Input& wall);

/// The outside diameter of the standard pad, trimmed; empty for a DN that has none.
std::string GetBqqD(const Installation& installation, std::string_view dn);

std::string ComboToFaceCode(const Input& facing);
/// A code that names no facing leaves the box as it is.
void FaceCodeToCombo(std::string_view code, Input& facing);

} // namespace korvex::distributors
