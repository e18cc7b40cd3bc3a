#pragma once

#include "platform/file_lock.h"
#include "shared/suite/project_run.h"

#include <optional>

namespace korvex::sphere {

// The working directory serves every project, so the intermediate files that the generators leave there
// are kept in one text file beside the project they belong to.

/// `C:\P\tank.10` has the snapshot `C:\P\tank.env`, and `C:\P\tank.b.10` has `C:\P\tank.b.env`: the name
/// without its final extension. `C:\P\tank.env` keeps its whole name, and has `C:\P\tank.env.env`.
Path snapshotOf(const Path& project);

/// The intermediate files of the open project: as this copy's runs of it left them, or as its snapshot
/// restored them. Another copy or program may write the same names in the working directory, so each run
/// hands these to the generators again, and the snapshot is made of these alone.
class Intermediates {
public:
    explicit Intermediates(const Path& workDir);

    /// Writes the files unless another program's run holds the working directory, and keeps them as
    /// `project`'s. False, keeping none, if the snapshot is missing or ends early; the files written up to
    /// there stay.
    bool restore(const Path& snapshot, const Path& project);

    /// Under the run lock, before the general run of `project`, which makes the files: they are removed, so
    /// that one that the run leaves out is missing, and none is kept until the run has ended well. Where one
    /// cannot be removed, fails and keeps what it kept.
    void beginGeneralRun(const Path& project);
    /// The general run has ended well: keeps what it left, and nothing of a file that it did not leave.
    void keepTheGeneralRun();
    /// Under the run lock, before any other run: the files as kept, and none where none is kept.
    void writeForRun() const;
    /// Under the run lock, once a run other than the general run has ended well: keeps what it left, and
    /// nothing of a file that it did not leave.
    void keepWhatTheRunLeft();

    /// Fails, saying why, unless the files kept are those of the open `project`: a drawing goes on from them.
    void require(const Path& project) const;
    /// The snapshot of the files as kept, whatever the working directory holds now. Fails, saying why, if a
    /// file that it needs was not left by the last run.
    std::string snapshot() const;
    /// Writes the snapshot of the files as kept, whatever the working directory holds now. If a file that it
    /// needs was not left by the last run, or the snapshot cannot be written, says why and leaves the old
    /// snapshot alone. Only where the copy keeps some.
    std::optional<std::string> save(const Path& snapshot) const;
    /// No file is kept: nothing has been run or restored since the project was opened, or its last general
    /// run failed or left none.
    bool empty() const;
    /// Once another project is open.
    void forget();
    /// The open project has been saved as `to`: the files kept are still its own.
    void savedAs(const Path& from, const Path& to) { run_.savedAs(from, to, true); }

private:
    std::vector<RunFile> files_;
    ProjectRun run_;
};

} // namespace korvex::sphere
