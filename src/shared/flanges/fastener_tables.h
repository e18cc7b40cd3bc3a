#pragma once

#include "shared/suite/installation.h"

namespace korvex::flanges {

/// A name that a list offers, and the code that the generators know it by.
struct CodedName {
    std::string name, code;
};

Texts namesOf(const std::vector<CodedName>& entries);

struct GasketStandard {
    std::string name;
    /// The number of its material lists.
    int GasketKind = 0;
};

constexpr int materialListCount = 4;
/// The entry at this position of the gasket standards has no data file: it stands for a custom gasket.
constexpr int customGasketPosition = 5;

/// The bolts, nuts and gasket standards of the pipe flanges.
struct FastenerTables {
    std::vector<GasketStandard> gasketStandards;
    std::vector<CodedName> boltStandards, nutStandards;
    Texts boltMaterials, nutMaterials;
};

FastenerTables readFastenerTables(const Installation& installation);

struct MaterialList {
    std::string caption;
    /// Nine entries, of which those without a name are not offered.
    std::vector<CodedName> materials;
};

/// What the data file of one gasket standard holds.
struct GasketStandardFile {
    std::string gasketName, GasketCode;
    /// The types on offer.
    Texts typeNames;
    /// All six codes. The generators expect the one at the chosen type's position among those on offer.
    Texts typeCodes;
    std::vector<MaterialList> materialLists;
};

GasketStandardFile readGasketStandard(const Installation& installation, const GasketStandard& standard);

/// Every item of a table, to its end.
Texts readItems(const Installation& installation, std::string_view table);

} // namespace korvex::flanges
