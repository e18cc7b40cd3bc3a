#pragma once

#include "formats/records.h"
#include "shared/pipes/pipe_tables.h"

namespace korvex::vessels {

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
};

} // namespace korvex::vessels
