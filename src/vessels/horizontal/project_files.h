#pragma once

#include "forms/messages.h"
#include "vessels/horizontal/recent_list.h"

namespace korvex::dovi {

/// The commands of the File menu. One that is cancelled, refused or fails leaves the open project as it was.
class ProjectFiles {
public:
    explicit ProjectFiles(Project& project);

    /// Another project is open, or the same under a new name. Gets the path as the designer chose it.
    std::function<void(const Path&)> onNamed;

    const RecentList& recent() const { return recent_; }

    // True if another project is now open.
    bool create();
    bool open();
    bool openRecent(int position);

    void save();
    void saveAs();
    /// True if the program may end.
    bool leave();

private:
    bool mayReplace(Answer answer);
    void CreatDataFile(const Path& file);
    bool OpenDataFile(const Path& chosen);
    void adopt(const Path& file, RecordFile records, FileState state, const Flags& flags);
    bool isOpen() const { return project_.state != FileState::None; }
    Path ScratchFile() const { return project_.installation.WorkDir / "$$$.01"; }

    Project& project_;
    RecentList recent_;
};

/// A question with Yes, No and Cancel, under the title "警告".
Answer askYesNoCancel(const std::string& question);

} // namespace korvex::dovi
