#pragma once

#include "platform/file_lock.h"

#include <optional>

namespace korvex::sphere {

// The working directory serves every project, so the intermediate files that the generators leave there
// are kept in one text file beside the project they belong to.

/// `C:\P\tank.10` has the snapshot `C:\P\tank.env`.
Path snapshotOf(const Path& project);

/// If an intermediate file is missing or short, or the snapshot cannot be written, says why and leaves the
/// old snapshot alone.
std::optional<std::string> SaveSnapshot(const Path& workDir, const Path& snapshot);

/// The intermediate files as this copy last restored them or its runs left them. Another copy or program
/// may write the same names in the working directory, so each run hands these to the generators again.
class Intermediates {
public:
    explicit Intermediates(const Path& workDir);

    /// Writes the files unless another program's run holds the working directory, and keeps them. False
    /// if the snapshot is missing or ends early; the files restored up to there stay.
    bool restore(const Path& snapshot);
    /// Under the run lock, before the first generator: the files as kept.
    void writeForRun() const;
    /// Under the run lock, once the generators have ended.
    void keepWhatTheRunLeft();
    /// As `SaveSnapshot`, of the files as kept where this copy keeps them.
    std::optional<std::string> save(const Path& snapshot) const;
    bool empty() const;
    void forget();

private:
    Path workDir_;
    std::vector<RunFile> files_;
};

} // namespace korvex::sphere
