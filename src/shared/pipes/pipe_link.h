#pragma once

#include "formats/binary.h"
#include "shared/pipes/pipe_tables.h"

namespace korvex {

/// The bolts, nuts and gaskets of the pipe flanges. 400 bytes in a binary file.
struct PipeLinkRec {
    std::string BoltStandard, NutStandard, GasketStandard;
    std::string BoltMaterial, NutMaterial, GasketMaterial;
    std::string GasketName, GasketThickness, GasketTypeCode;
    /// The number of material lists of the gasket standard; 0 for a custom gasket.
    std::int16_t GasketKind = 0;
    /// 1 hexagon bolt, 2 stud bolt, 3 fully threaded bolt; 0 while nothing is stored.
    std::int16_t BoltKind = 0;

    bool operator==(const PipeLinkRec&) const = default;
};

void walk(BinaryFields& io, PipeLinkRec& link);

/// The name of the generators' fastener list in the working directory, which later commands and other
/// programs read where they find it; in any letter case.
inline constexpr std::string_view fastenerListName = "GPLink.Txt";

/// The bytes of the generators' fastener list. A BoltKind below 1 becomes 1 in `link` too.
std::string boltList(PipeLinkRec& link, PipeSeries series);
/// Writes the generators' fastener list, unless another program's run holds the working directory, whole or
/// not at all (`replaceFile`). A BoltKind below 1 becomes 1 in `link` too.
void WriteBoltList(const Path& workDir, PipeLinkRec& link, PipeSeries series,
                   std::string_view name = fastenerListName);
/// The exchangers' form of it: an empty gasket thickness first becomes "0.0", in `link` too.
void writeBoltListWithThickness(const Path& workDir, PipeLinkRec& link, PipeSeries series);

} // namespace korvex
