#pragma once

#include "shared/suite/project_run.h"

#include <functional>
#include <optional>

namespace korvex::floating_head {

/// Whose tube layout the layout generators last left in the working directory. This copy knows it from its
/// own runs; until it has run anything there, the note of the last run tells, since it names the project.
/// The note names a project only while this copy holds a layout of it that succeeded, so that a copy
/// started again takes no refused layout, nor one cut short, for a good one.
class TubeLayoutRun {
public:
    explicit TubeLayoutRun(Path workDir) : workDir_(std::move(workDir)) {}

    /// Whether the layout there is `project`'s, with no other program's run since: it is taken as it is.
    bool isHere(const Path& project) const;
    /// Fails, saying why, where this copy's last layout was another project's or did not succeed: the
    /// command `rerun` is to be run first.
    void require(const Path& project, std::string_view rerun) const;
    /// For a command that goes on from the open `project`'s layout: `hold` takes the run lock, and is false
    /// where the note says that the last run was not this copy's own. Fails as `require` does, or as
    /// `notOurs` says, with nothing held unless this was the hold that judged the note: a note that it took
    /// over no layout from leaves none to go on from.
    void resume(const Path& project, std::string_view rerun, const std::function<bool()>& hold);
    /// Why a command of `project` that goes on from the layout cannot, where the lock has found that the
    /// note is not of this program's run on it.
    Failure notOurs(std::string_view rerun) const;

    /// Under the run lock that a run of `project` has just taken, which has noted it, before anything else
    /// of the run can fail: `earlierCopys` where the note named an earlier copy's run of this program on it
    /// before. The first run of this copy takes the note's place as the judge, and from here on the note
    /// names the project only while the layout is its own.
    void taken(const Path& project, bool earlierCopys);
    /// Under the run lock, before a layout generator runs for `project`.
    void begin(const Path& project) { run().begin(project); }
    /// Once the layout generators have made the layout that `begin` began.
    void made() { run_->succeed(); }
    /// Under the run lock, where a layout generator has refused `project`'s layout or a signal has ended one:
    /// the assembly waits for a layout that succeeds, in this copy and in one started again.
    void failed(const Path& project);
    /// Once the project file `file` holds other data than what the layout under its name was made for.
    void madeAs(const Path& file);
    /// Once the open project `from` has been saved as `to`: its layout goes with it.
    void savedAs(const Path& from, const Path& to);
    /// The run of this copy's layouts, which names the project in the note of the last run; nothing while the
    /// note still tells.
    const ProjectRun* layoutRun() const { return run_ ? &*run_ : nullptr; }

private:
    ProjectRun& run();

    Path workDir_;
    /// Nothing while the note still tells.
    std::optional<ProjectRun> run_;
};

} // namespace korvex::floating_head
