#pragma once

#include "formats/text_file.h"

#include <functional>
#include <vector>

namespace korvex {

/// A table that cannot be read, or not wholly.
struct TableFault {
    enum Kind { Missing, Short, Other };

    Kind kind = Other;
    Path table;
    /// A message of its own, naming the table and the cause.
    std::string message;
    /// Told alone, it is an error and not a warning.
    bool isError = false;
};

/// One message for them all. Tables missing and tables short are listed apart; a long list ends in
/// "等 N 个文件".
std::string describeTableFaults(const std::vector<TableFault>& faults);

/// Where an office keeps its tables, its working files and AutoCAD.
struct Installation {
    Path TempDrive;  ///< `C:\`
    Path WorkDir;    ///< `C:\ZqTemp\`
    Path InstallDir; ///< `C:\Korvex\`
    Path AcadDir;    ///< `C:\ACAD\`

    /// Hears of each table that is missing or short.
    std::function<void(const TableFault&)> report;

    /// `name` is taken in the installation directory: "Com\\MatName1.Txt".
    Path file(std::string_view name) const { return InstallDir + name; }
    Path picture(std::string_view name) const { return file("Bmp\\") + name; }
    Path help(std::string_view name) const { return file("Help\\") + name; }

    // A table that cannot be read is reported, and the caller goes on with what there is.

    /// One trimmed entry a line.
    Texts list(std::string_view name) const;
    /// The lines as they stand, for fixed columns.
    Texts lines(std::string_view name) const;
    std::string bytes(std::string_view name) const;
    /// What `read` has gathered before a fault stays. False after a fault.
    bool readTable(std::string_view name, const std::function<void(ItemReader&)>& read) const;
    /// Calls `readRow` until the table ends.
    bool readRows(std::string_view name, const std::function<void(ItemReader&)>& readRow) const;
};

/// Reads the start-up file `C:\ZqDrive`. What one event of the program cannot read goes to one message
/// box, which shows before the next window or message does; a table is not named again until some window
/// has closed.
Installation readDriveConfig();

} // namespace korvex
