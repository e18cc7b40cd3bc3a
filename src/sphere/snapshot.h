#pragma once

#include "platform/file_lock.h"

#include <optional>

namespace korvex::sphere {

// The working directory serves every project, so the intermediate files that the generators leave there
// are kept in one text file beside the project they belong to.

/// `C:\P\tank.10` has the snapshot `C:\P\tank.env`.
Path snapshotOf(const Path& project);

/// The intermediate files of the open project: as this copy's runs of it left them, or as its snapshot
/// restored them. Another copy or program may write the same names in the working directory, so each run
/// hands these to the generators again, and the snapshot is made of these alone.
class Intermediates {
public:
    explicit Intermediates(const Path& workDir);

    /// Writes the files unless another program's run holds the working directory, and keeps them. False,
    /// keeping none, if the snapshot is missing or ends early; the files written up to there stay.
    bool restore(const Path& snapshot);
    /// Under the run lock, before the first generator: the files as kept.
    void writeForRun() const;
    /// Under the run lock, once the generators have ended.
    void keepWhatTheRunLeft();
    /// Writes the snapshot of the files as kept, whatever the working directory holds now. If a file that it
    /// needs was not left by the last run, or the snapshot cannot be written, says why and leaves the old
    /// snapshot alone. Only where the copy keeps some.
    std::optional<std::string> save(const Path& snapshot) const;
    /// Nothing has been run or restored since the project was opened.
    bool empty() const;
    /// Once another project is open.
    void forget();

private:
    std::vector<RunFile> files_;
};

} // namespace korvex::sphere
