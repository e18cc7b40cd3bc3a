#pragma once

#include "platform/path.h"

#include <optional>

namespace korvex {

struct FileRequest {
    enum Mode {
        Open,         ///< the file must exist
        OpenAny,      ///< any name will do
        OpenOrCreate, ///< asks before it takes a name that does not exist
        Save,         ///< any name will do; the caller asks about overwriting
        SaveAsking    ///< asks before it takes a name that exists
    };

    Mode mode = Open;
    std::string title;
    /// "筛板塔数据文件(*.091;*.COL)|*.091;*.COL", and further such pairs behind "|".
    std::string filter;
    /// Added to a name that has none: ".091"
    std::string defaultExtension;
    Path directory;
    Path proposed;
    /// For a name that the open project is to take as it is chosen: the working directory that it works
    /// in, whose run lock or note of the last run it cannot be. A caller that makes the project's name of
    /// the chosen one judges that name itself.
    Path workDir;
};

/// Nothing if the designer cancels. A name that GBK cannot hold is refused, and so is the run lock of
/// `workDir` and the note beside it, also at the end of links; the dialog comes again. The current
/// directory stays where it is.
std::optional<Path> chooseFile(const FileRequest& request);

/// Before a project that a recent list names is opened, as another program or a designer may have written
/// the list: refuses, as `chooseFile` does, a name that GBK cannot store, the run lock of `workDir` or the
/// note beside it, and a name that holds no file's bytes.
void refuseListedProject(const Path& file, const Path& workDir);

/// For a caller that makes the project's name of the chosen one, once it has: whether the project may take
/// `project`, which is neither the run lock of `workDir` nor the note beside it. Tells why not.
bool mayNameProject(const Path& workDir, const Path& project);

} // namespace korvex
