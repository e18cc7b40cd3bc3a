#pragma once

#include "formats/records.h"
#include "platform/file_lock.h"
#include "shared/pipes/pipe_tables.h"

#include <optional>

namespace korvex::vessels {

/// Choices that outlast a command but have no field. They end with their project.
struct Unrecorded {
    /// What the supports and the weld details were when the main data switched them off.
    int SupportKind = 0, ItemCount = 0;
    /// Chosen with the connection parts, in the place of the main data's.
    std::optional<PipeSeries> pipeSeries;
};

/// The open vessel, as the data-input commands and the drawing runs see it. Its dimensions, its pipe series
/// and what has been entered are always read from the records, so none can fall behind or outlive its
/// project. The main window marks the project changed before a command and sets its menus from the
/// records after it.
struct Vessel {
    const Installation& installation;
    /// The working copy.
    RecordFile records{};
    /// Empty while no project is open.
    Path ProjectFileName{};
    Unrecorded unrecorded{};
    /// As this copy last wrote it for the open project, which each run hands over again.
    RunFile stirrerInput{installation.WorkDir / "jbq2.in"};
};

} // namespace korvex::vessels
