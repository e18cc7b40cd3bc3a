#pragma once

#include "platform/path.h"

#include <memory>
#include <string>

class QProcess;

namespace korvex {

/// A save of a file by another process that stands still as it puts the new bytes on the disk, beside the
/// file, until it is killed.
/// Leaves `file` as a save that ended a while ago leaves its half file: last written a minute ago.
void makeOld(const Path& file);

class StalledSave {
public:
    /// Returns once the new bytes are beside the file.
    explicit StalledSave(const Path& file);
    ~StalledSave();

    /// The file that it writes beside the one it saves.
    const Path& besideFile() const { return beside_; }
    /// Ends it as a power cut or the task manager would, in the middle of its save, a while ago.
    void kill();

private:
    std::unique_ptr<QProcess> process_;
    Path beside_;
};

/// A save of a file by another process, with the bytes that it holds, that stops between making the file
/// beside it for them and locking that file, until it is let go on.
class SlowLockingSave {
public:
    /// Returns once the file beside is made.
    explicit SlowLockingSave(const Path& file);
    ~SlowLockingSave();

    /// The file that it has made, and not yet locked.
    const Path& besideFile() const { return beside_; }
    /// Lets it go on to its end. Returns what it said of its failure: nothing where it saved.
    std::string finish();

private:
    std::unique_ptr<QProcess> process_;
    Path beside_;
};

} // namespace korvex
