#pragma once

#include "shared/suite/installation.h"

#include <cstdint>

namespace korvex::vessels {

// What fits the choices made so far, and the hint for a choice. A choice that has no hint gives an empty one.

/// The first `width` characters of each item of a table, without the empty ones.
Texts modelsIn(const Installation& installation, std::string_view table, int width);

/// `material` is 1 carbon steel, 2 stainless steel, 0 not chosen.
Texts impellerStandards(const Installation& installation, int material);
Texts impellerDiameters(const Installation& installation, std::string_view standard);
std::string impellerHint(std::string_view standard);

Texts frameTypes(double shaftDiameter);
Texts frameDiameters(double shaftDiameter, std::string_view frameType);
std::string frameHint(std::string_view frameType);

Texts outsideCouplings(const Installation& installation, std::string_view frameType);
Texts insideCouplings(const Installation& installation);
Texts couplingMaterials(std::string_view coupling);
std::string couplingHint(std::string_view coupling);

/// The first stands for no seal.
inline const Texts sealStandards{"无密封", "HG21537.7-92", "HG21537.8-92", "HG21571-92"};
std::int16_t sealKind(std::string_view standard);
/// The mechanical seals that a frame takes; none for an unknown frame.
Texts sealTypes(std::string_view frameType);
std::string sealHint(std::string_view sealType);

Texts bottomCoverTypes();
std::string bottomCoverHint(std::string_view type);

std::string supplierHint(std::string_view supplier);

} // namespace korvex::vessels
