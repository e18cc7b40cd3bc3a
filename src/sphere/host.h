#pragma once

#include "platform/file_lock.h"
#include "shared/manholes/manhole.h"
#include "shared/pipes/pipe_tables.h"
#include "sphere/record_map.h"

#include <memory>

namespace korvex {
class Window;
}

namespace korvex::sphere {

class GridClipboard;

/// All that a data dialog knows of the program. The dialog keeps a copy, and is closed before another
/// project is opened.
struct Host {
    const Installation& installation;
    /// As they are now. Dialogs share records and stay open side by side, so an OK reads its own again.
    const RecordFile& records;
    /// The dialog is to show its defaults: the project is new and the dialog has never been confirmed, or
    /// the fields still hold the dimensions of the component's other type.
    bool startsEmpty;
    PipeSeries& ImperialFlag;
    /// As the connection parts' OK last wrote it, for the runs.
    RunFile& fastenerList;
    manholes::ManHoleRec& ManHoleData;
    GridClipboard& clipboard;

    /// The OK: writes the records and marks the project changed. If it fails, the dialog stays open.
    std::function<void(const RecordFile::Changes&)> store;
    /// Writes the main window's hint line.
    std::function<void(std::string_view)> showHint;
    std::function<void()> openPetalDivision;
    /// The component types have been confirmed; `before` is their record as it was.
    std::function<void(const ProjRec& before)> typesConfirmed;

    /// What the dialog opens on.
    ProjRec shown(int record) const { return startsEmpty ? ProjRec{} : records.read(record); }
    /// The lines of a list file under `Com\`.
    Texts list(std::string_view name) const { return installation.lines("com\\" + std::string{name}); }
};

using DialogPtr = std::unique_ptr<Window>;

} // namespace korvex::sphere
