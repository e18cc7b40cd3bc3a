#pragma once

#include "shared/manholes/manhole.h"
#include "shared/pipes/pipe_tables.h"
#include "sphere/record_map.h"

namespace korvex::sphere {

/// The open project. Its records are always in the work file too.
struct Project {
    /// What a new project is called until it has been saved.
    static constexpr const char* untitled = "Untitled.10";

    RecordFile records;
    /// Empty until the first New or Open.
    Path ProjectFileName;
    bool DataSaved = true;
    /// From New until a project is opened.
    bool NewFileFlag = false;
    PipeSeries ImperialFlag = PipeSeries::Metric;
    /// The manhole as it was last confirmed. It remembers the pad while the record holds a forged neck.
    manholes::ManHoleRec ManHoleData;

    bool hasFile() const { return ProjectFileName.hasDrive(); }
    bool VortexBreakerOn() const { return records.text(at::hasVortexBreaker) == "1"; }

    void store(const RecordFile::Changes& changes) {
        records.write(changes);
        DataSaved = false;
    }
};

} // namespace korvex::sphere
