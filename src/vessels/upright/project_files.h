#pragma once

#include "shared/suite/project_run.h"
#include "vessels/upright/profile.h"

#include <optional>

namespace korvex::vessels {

/// The file commands. One that fails, is refused or is cancelled leaves the open project as it was.
class ProjectFiles {
public:
    /// `lastRun` is forgotten where another project takes its name.
    ProjectFiles(const Profile& profile, Vessel& vessel, ProjectRun& lastRun)
        : profile_(profile), vessel_(vessel), lastRun_(lastRun) {}

    /// Another project is open now; the open project has another name.
    std::function<void()> onOpened, onRenamed;

    void markChanged() { DataSaved = false; }

    void create();
    void open();
    void openRecent(const Path& file);
    void save();
    void saveAs();
    /// Asks the save question if it is due. False if the designer cancels.
    bool mayLeave() { return AskToSave(vessel_.ProjectFileName); }

private:
    bool AskToSave(const Path& shownName);
    /// The project that a chosen name means. Nothing, after a message, if its extension is wrong or the
    /// project would be the run lock or the note beside it.
    std::optional<Path> projectNamed(const Path& chosen) const;
    void convertIfOld(const Path& chosen, const Path& project) const;
    void adoptChosen(const Path& project, RecordFile records);
    void adopt(const Path& project, RecordFile records, const Path& current, bool saved);
    void saveTo(const Path& file);
    std::string filter(const std::string& patterns) const;

    const Profile& profile_;
    Vessel& vessel_;
    ProjectRun& lastRun_;
    bool DataSaved = true;
};

} // namespace korvex::vessels
