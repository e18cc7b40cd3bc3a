#pragma once

#include "shared/suite/project_run.h"

#include <functional>

namespace korvex::exchangers {

/// The run of the assembly generator whose files the component drawings go on from: this copy's last one that
/// succeeded, with what a rerun of the same project that failed in its own check got to, since every file
/// there is still that project's; or, until this copy has run the generator, the one that the note of the
/// last run names, as a program started again goes on from its own last run that ended well.
class AssemblyRun {
public:
    explicit AssemblyRun(Path workDir) : workDir_(workDir), last_(std::move(workDir)) {}

    /// Under the run lock, before anything that the last run left is removed.
    void begin(const Path& project) {
        last_.begin(project);
        made_ = underWay_ = true;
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
    /// takes the run lock, false where the note says that the last run was not this copy's own. Fails, saying
    /// why, with nothing held, where the run to go on from is not the open project's; `rerun` is the command
    /// to run again.
    void resume(const Path& project, std::string_view rerun, const std::function<bool()>& resume) const;

private:
    Path workDir_;
    ProjectRun last_;
    /// Whether this copy has begun a run of the assembly generator.
    bool made_ = false;
    bool underWay_ = false;
};

} // namespace korvex::exchangers
