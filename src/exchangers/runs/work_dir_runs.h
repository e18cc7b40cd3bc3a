#pragma once

#include "platform/failure.h"
#include "shared/suite/generators.h"

#include <functional>
#include <map>

namespace korvex::exchangers {

/// How the commands of this copy share the working directory with every other program and copy: a
/// command holds the run lock from the first file that it writes for its generators until the last
/// generator has ended, and each run finds the files that this copy writes for its generators as this
/// copy's last run left them, or as it has written them since, whatever another program wrote there.
class WorkDirRuns {
public:
    WorkDirRuns(const Generators& generators, Path workDir)
        : generators_(generators), workDir_(std::move(workDir)) {}

    /// Where files for the generators are made first, and what hands over those made so far, for a
    /// generator that reads them before the rest is made.
    struct Stage {
        Path directory;
        std::function<void()> handOver;
    };
    /// Has `make` make its files, then keeps them and writes them into the working directory, unless
    /// another program's run holds it (this copy's next run writes them then).
    void writeInputs(const std::function<void(const Stage&)>& make);

    /// Takes the run lock for `project` and writes the files as this copy has kept them. Fails while
    /// another program runs there. `taken` comes first, before anything else of the run can fail: for what
    /// judges the note of the last run, and for what no generator of the run may read.
    void start(std::string_view project, const std::function<void()>& taken = {});
    /// `start` for a command that goes on from what the generators of this copy's last run left: false,
    /// and nothing held, if another program has run there since. Fails as `start` does.
    bool resume(std::string_view project, const std::function<void()>& taken = {});
    /// Once the last generator has ended, before AutoCAD or a question; a command's end does it too. The
    /// files are kept as the run leaves them, since its generators may have rewritten or removed some.
    void end();

    /// For an outside program that leaves nothing for a later command, such as a converter: under the run
    /// lock, which notes no run of this copy. Fails as `start` does: while another program runs there, and
    /// naming a file in the lock's way.
    void runAside(const std::function<void()>& run) const;

    /// During a run: whether the run before it, when the lock was taken, was an earlier copy's of this
    /// program on the project, which a copy that has not judged the note yet takes over
    /// (`RunLock::followsEarlierCopy`).
    bool followsEarlierCopy() const { return held_.followsEarlierCopy(); }
    /// Whether another program's run holds the working directory now.
    bool otherRuns() const;
    /// Where no other program's run holds it, what still keeps a run from it, such as a file in the way of
    /// the lock: empty where a run could start now.
    std::string obstacle() const { return RunLock::obstacle(workDir_); }

private:
    void handOver(const Path& stage);
    /// Writes the files as this copy has kept them, under the lock.
    void writeKept() const;

    const Generators& generators_;
    Path workDir_;
    /// The bytes of each file, by its name in lower case.
    std::map<std::string, std::pair<Path, std::string>> kept_;
    RunLock held_;
};

} // namespace korvex::exchangers
