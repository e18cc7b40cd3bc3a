#pragma once

#include "shared/suite/generators.h"
#include "sphere/project.h"
#include "sphere/run_files.h"

namespace korvex::sphere {

/// Creates, opens and saves the project, with the questions that go with that. A command that returns
/// false has been cancelled or has reported its failure, and the project is as it was.
class ProjectFiles {
public:
    ProjectFiles(Project& project, const Installation& installation, const Generators& generators,
                 RunFiles& runFiles);

    /// Runs when another project has taken the place of the open one.
    std::function<void()> onReplaced;

    bool create();
    /// Does nothing to the project that is open already.
    bool OpenSphereFile(const Path& file);
    /// Asks for a project to open.
    std::optional<Path> choose() const;
    /// As `choose`, but a file of the older format may be picked, and is converted. A conversion that changes
    /// the open project's own file has opened it as the project that it now holds, unless the designer keeps
    /// changes of it that were not saved: then nothing is handed back, and the window stays as it is.
    std::optional<Path> chooseAndConvert();
    /// The designer leaves the changes that are not saved. Where the project's file holds a conversion
    /// meanwhile, the progress beside it, kept for the data that the changes were made on, goes with them, or
    /// the designer is told that it could not.
    void giveUpChanges();

    bool save();
    bool saveAs() { return saveUnderNewName(ResultDir); }
    /// Whether this copy keeps intermediate files of the open project's own runs, which progress is made of.
    bool keepsProgress() const;
    /// Keeps those files beside the project. False, after a message, if it could not. Only where it keeps some.
    bool saveProgress() const;
    /// Whether progress had been kept and is back in the working directory. Where none had, what this copy
    /// keeps of the project's runs stays.
    bool restoreProgress() const;

private:
    bool offerToSave();
    /// Opens the project's own file, which holds a conversion, as what it now holds, after asking about
    /// changes that are not saved. False where the window stays as it was.
    bool openWhatTheFileNowHolds(const Path& file);
    bool saveUnderNewName(const Path& directory);
    bool SaveSphereFile(const Path& file);
    /// The open project has been saved as `file`, in the place of whatever project was there.
    void takeProgressTo(const Path& file);
    void replace(RecordFile records, const Path& name);
    Path progressFile() const;

    Project& project_;
    const Installation& installation_;
    const Generators& generators_;
    RunFiles& runFiles_;
    Path ResultDir;
    /// Whether the project's file holds a conversion that the window's data has not been saved over. What the
    /// window holds is then in no file, and what this copy keeps of its runs is nobody's progress.
    bool fileHoldsConversion_ = false;
};

} // namespace korvex::sphere
