#pragma once

#include "shared/suite/project_run.h"
#include "towers/profile.h"

namespace korvex::towers {

/// The file commands. One that fails, is refused or is cancelled leaves the open project as it was.
class ProjectFiles {
public:
    /// `lastRun` is told of each project that takes the name of the one that it remembers.
    ProjectFiles(const Profile& profile, Tower& tower, ProjectRun& lastRun)
        : profile_(profile), tower_(tower), lastRun_(lastRun) {}

    /// A project has been opened or renamed. So many characters of the caption stay in front of its name.
    std::function<void(int captionKept)> onNamed;

    /// Empty while no project is open.
    const Path& ProjectFileName() const { return file_; }
    void markChanged() { saved_ = false; }

    void create();
    void open();
    void openRecent(const Path& file);
    void save();
    void saveAs();
    void saveIfChanged();
    /// Asks the save question if it is due. False if the designer cancels.
    bool mayLeave();
    /// Has the designer choose a project if none is open. False if there still is none.
    bool AskDataFileName(const std::string& title);
    /// Puts the open project first in the recent files, and returns this program's. A list that cannot be
    /// written is told, and one that cannot be read stays as it is.
    std::vector<Path> updateRecent() const;

private:
    /// The project that a chosen name means. Nothing, after a message, if its extension is wrong or the
    /// project would be the run lock or the note beside it.
    std::optional<Path> projectNamed(const Path& chosen) const;
    void tellWrongExtension() const;
    bool openOrBegin(const Path& chosen);
    void convertIfOld(const Path& chosen, const Path& project);
    void adopt(const Path& file, RecordFile records, const Path& workingDirectory);
    void saveTo(const Path& file);
    std::string filter(const std::string& patterns) const;

    const Profile& profile_;
    Tower& tower_;
    ProjectRun& lastRun_;
    Path file_;
    bool saved_ = true;
};

} // namespace korvex::towers
