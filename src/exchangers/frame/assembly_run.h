#pragma once

#include "shared/suite/project_run.h"

#include <functional>

namespace korvex::exchangers {

/// The run of the assembly generator whose files the component drawings go on from: this copy's last one that
/// succeeded, with what a rerun of the same project that failed in its own check got to, since every file
/// there is still that project's; or, until this copy first takes the run lock, the one that the note of the
/// last run names, as a program started again goes on from its own last run that ended well.
class AssemblyRun {
public:
    explicit AssemblyRun(Path workDir) : workDir_(workDir), last_(std::move(workDir)) {}

    /// This copy has taken the run lock on `project` for another run than the assembly's, such as the tube
    /// layout's or a follow-on's, before anything else of the hold can fail: `earlierCopys` says whether the
    /// note named an earlier copy's run of this program on that project before, which the first hold takes
    /// over. The note then names the project only where this copy holds a good run of it.
    void noteReplaced(const Path& project, bool earlierCopys);
    /// Under the run lock, before anything that the last run left is removed. From here on only this copy's
    /// own runs count, whatever the note said, also where the note cannot be written.
    void begin(const Path& project) {
        noteJudged_ = underWay_ = true;
        last_.begin(project);
    }
    /// The assembly generator has left no error file.
    void succeed() { last_.succeed(); }
    /// A generator has been ended by a signal. Where it was the assembly generator of the run under way, what
    /// it left may be cut short, and no component drawing goes on from it until a run succeeds.
    void generatorKilled() {
        if (underWay_) last_.discard();
    }
    /// The command that began the run has ended.
    void end() { underWay_ = false; }

    void savedAs(const Path& from, const Path& to, bool follows) { last_.savedAs(from, to, follows); }
    void madeAs(const Path& name) { last_.madeAs(name); }

    /// For a command that goes on from what the assembly generator left for the open `project`: `resume`
    /// takes the run lock, and tells `noteReplaced` of it, false where the note says that the last run was
    /// not this copy's own. Fails, saying why, where the run to go on from is not the open project's, with
    /// nothing held unless this was the hold that judged the note; `rerun` is the command to run again.
    void resume(const Path& project, std::string_view rerun, const std::function<bool()>& resume);

private:
    Path workDir_;
    ProjectRun last_;
    /// Whether the note has been judged, once and for all: once this copy's run has replaced it, it tells
    /// nothing more of what an earlier copy left.
    bool noteJudged_ = false;
    bool underWay_ = false;
};

} // namespace korvex::exchangers
