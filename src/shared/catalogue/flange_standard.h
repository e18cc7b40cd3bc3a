#pragma once

#include "shared/pipes/pipe_tables.h"

namespace korvex::catalogue {

/// A line of the index "gp.idx".
struct StandardEntry {
    std::string name, StdTextFile, StdFlangeTable;
    /// The number of records in the StdFlangeTable.
    int records = 0;
    /// 1 imperial, 2 metric, 3 both.
    int unitCode = 0;
};

/// A nominal pressure and the DNs it is made for.
struct PressureRow {
    float pressure = 0;
    double lowestDn = 0, highestDn = 0;

    bool offered() const { return lowestDn > 0; }
    /// Both ends are included, in whichever order the file gives them.
    bool covers(float dn) const;
};

/// A nominal diameter and the outside diameter of its pipe in each series.
struct PipeSize {
    float TabDN = 0, OdImperial = 0, OdMetric = 0;
};

/// One pipe-flange standard. Facings, pressures and DNs go by the texts that the lists show.
struct FlangeStandard {
    /// For each position in FaceNames, the facing offered there; negative for none.
    std::array<int, 7> FaceSlots{-1, -1, -1, -1, -1, -1, -1};
    /// For each position in FaceNames.
    std::array<std::vector<PressureRow>, 7> PressRows;
    /// In strictly rising order of DN.
    std::vector<PipeSize> FlangeTab;

    Texts facings() const;
    /// "0.25", "0.6", "1", "1.6"; none for a facing that is not offered.
    Texts pressures(std::string_view facing) const;
    Texts allDiameters() const;
    /// The DNs within this pressure's range, or within that of the facing's first row if it has no such
    /// pressure.
    Texts diameters(std::string_view facing, std::string_view pressure) const;
    /// 0 for a DN that the table lacks.
    float outsideDiameter(std::string_view dn, PipeSeries series) const;
};

/// A pressure as the lists show it.
std::string pressureText(float pressure);

enum class StandardsListed {
    /// Those made for the project's series or for both.
    OfTheSeries,
    /// Every standard for metric pipe; for imperial pipe, those made for it alone.
    AllUnlessImperial
};

std::vector<StandardEntry> LoadStdIndex(const Installation& installation, PipeSeries series,
                                        StandardsListed listed = StandardsListed::OfTheSeries);
FlangeStandard loadFlangeStandard(const Installation& installation, const StandardEntry& entry);

} // namespace korvex::catalogue
