#pragma once

#include "shared/manholes/manhole.h"
#include "sphere/record_map.h"

namespace korvex::sphere {

/// The description of both manholes. Number is the upper one's.
struct ManHoleRecord : manholes::ManHoleRec {
    std::string lowerNumber;
    /// Otherwise the opening is reinforced by a forged neck.
    bool hasPad = false;
    /// d0, di, dm, d, H, z1 and z2, as typed.
    std::array<std::string, 7> neck;
    std::string neckMaterial;
};

/// The record has one layout for a pad and another for a forged neck. What its layout lacks comes from
/// `remembered`.
ManHoleRecord loadManhole(const RecordFile& records, const manholes::ManHoleRec& remembered);
/// The manhole's record, and that of the component types, which tells its layout.
RecordFile::Changes manholeRecords(const RecordFile& records, const ManHoleRecord& manhole);

} // namespace korvex::sphere
