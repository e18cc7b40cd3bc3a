#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::documents {

/// One weld-joint detail drawing.
struct DugEntry {
    /// "G1" to "G40" or "DU1" to "DU40"
    std::string DugNo;
    /// The shell thickness d, and the thicknesses t and e.
    float ThickD = 0, ThickT = 0, ThickE = 0;
    std::string DugName;

    bool operator==(const DugEntry&) const = default;
};

using WeldDetails = std::vector<DugEntry>;

/// An entry as the cells of its row show it.
struct WeldDetailTexts {
    std::string number, d, t, e, name;
};

struct WeldDetailFault {
    std::string message;
    /// 1 to 3 for d, t and e.
    int thickness = 1;
};

WeldDetailTexts weldDetailTexts(const DugEntry& entry);
DugEntry weldDetailOf(const WeldDetailTexts& texts);
/// No number, no name, and nothing but zero for a thickness.
bool isEmpty(const WeldDetailTexts& texts);
/// Every detail needs d, those of the G group t, and G28 to G35 e.
std::optional<WeldDetailFault> checkWeldDetail(const WeldDetailTexts& texts);

/// The 40 numbers of the G group, then the 40 of the DU group.
Texts weldDetailNumbers();
/// Empty for a text that names no picture.
Path weldDetailPicture(const Installation& installation, std::string_view number);

struct WeldDetailOptions {
    /// The most entries that the list may hold; below 1 it is 6.
    int maxItems = 6;
    std::string caption = "焊接节点图";
    /// Add and Delete are switched off.
    bool singleEntry = false;
    /// What the texts may not hold, because the generators' file takes it as a separator or end mark.
    std::string refusedMarks;
};

/// Hands back the entries up to the last row that is not empty, which may be none.
std::optional<WeldDetails> editWeldDetails(const Installation& installation, const WeldDetails& details,
                                           const WeldDetailOptions& options = {});

} // namespace korvex::documents
