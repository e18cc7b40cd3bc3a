#pragma once

#include "shared/catalogue/flange_standard.h"

#include <optional>

namespace korvex::catalogue {

/// The position is the code that most editors store: 0 no pad, 1 to 6 a standard pad, 7 any other.
inline const Texts padTypes{"无补强圈",   "坡口形式 A", "坡口形式 B", "坡口形式 C",
                            "坡口形式 D", "坡口形式 E", "坡口形式 F", "非标准补强圈"};
constexpr int noPad = 0, nonStandardPad = 7;

Texts pipeMaterials(const Installation& installation);
Texts flangeMaterials(const Installation& installation);
Texts padMaterials(const Installation& installation);
Texts nozzlePurposes(const Installation& installation);

/// The outside diameters of the standard reinforcing pads.
class PadTable {
public:
    explicit PadTable(const Installation& installation);

    /// As the file spells it; nothing for a DN that has no standard pad.
    std::optional<std::string> outsideDiameter(std::string_view dn) const;

private:
    struct Row {
        double dn;
        std::string outsideDiameter;
    };
    std::vector<Row> rows_;
};

/// How the lists differ between the programs.
struct CatalogueRules {
    StandardsListed standards = StandardsListed::OfTheSeries;
    /// The DN list holds the standard's whole table, whatever the pressure, and nothing is selected again
    /// while no facing is chosen (the towers).
    bool everyDn = false;
    /// A refilled pressure or DN list selects its earlier text again, if it still offers it.
    bool reselects = true;
};

/// What an editor with pipe and flange fields looks up. Each editor holds its own, as a member;
/// catalogue_lists.h fills its lists from it.
class Catalogue {
public:
    Catalogue(const Installation& installation, PipeSeries series, CatalogueRules rules = {});

    const Installation& installation() const { return installation_; }
    PipeSeries series() const { return series_; }
    const CatalogueRules& rules() const { return rules_; }

    Texts standardNames() const;
    /// Loads the standard at this position of standardNames(); the first for -1.
    void loadStandard(int position);
    /// The one loaded last; empty before that.
    const FlangeStandard& standard() const { return standard_; }

    /// The DNs that the rules offer of the loaded standard.
    Texts diameters(std::string_view facing, std::string_view pressure) const;
    /// The pipe of this DN in the loaded standard and the series; 0 for a DN that it lacks.
    float outsideDiameter(std::string_view dn) const { return standard_.outsideDiameter(dn, series_); }
    /// The proposed wall of a pipe; 0 outside the pipe table.
    float GetPipeThick(float outsideDiameter) const { return pipes_.GetPipeThick(outsideDiameter); }
    /// The standard pad's outside diameter; nothing for a DN that has none.
    std::optional<std::string> padDiameter(std::string_view dn) const { return pads_.outsideDiameter(dn); }

private:
    const Installation& installation_;
    PipeSeries series_;
    CatalogueRules rules_;
    PipeTables pipes_;
    PadTable pads_;
    std::vector<StandardEntry> StdList;
    FlangeStandard standard_;
};

} // namespace korvex::catalogue
