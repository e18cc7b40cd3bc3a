#pragma once

#include "platform/failure.h"
#include "platform/path.h"

#include <string>
#include <string_view>

namespace korvex {

/// The project of this copy's last run that succeeded, whose files its follow-on commands go on from. The
/// working directory serves every project, so what a run leaves there is the open project's only while
/// this copy knows that no other project's run has written over it since: a run of another project forgets
/// the last one until it has succeeded, and a project that takes the name of the remembered one, by Save As
/// or New, makes it forgotten. A run of the same project that fails in its own check leaves that project's
/// files, its earlier ones and what it got to, and so forgets nothing. Another program's or copy's run is the
/// run lock's to tell: once any hold of this program has found one since the hold before, whatever command
/// took it, the last run is forgotten. The note of the last run names a project only while this copy holds a
/// good run of it, so that a copy started again takes no failed run for a good one.
class ProjectRun {
public:
    struct Options {
        /// This copy keeps the run's files itself and hands them over again at every run, so another
        /// program's run since takes nothing from them.
        bool keepsItsFiles = false;
    };

    /// `workDir` is the working directory whose note of the last run this copy's runs write.
    explicit ProjectRun(Path workDir) : workDir_(std::move(workDir)) {}
    ProjectRun(Path workDir, Options options) : workDir_(std::move(workDir)), options_(options) {}

    /// Under the run lock, before the first generator: what the last run left is about to be replaced. A
    /// last run of another project is forgotten, as one after which another program or copy has run there
    /// already is; the note names no project until this one succeeds.
    void begin(const Path& project);
    /// The run that `begin` began has succeeded: the note names its project again.
    void succeed();
    /// What the run that began left cannot be gone on from, as where a signal ended a generator, which may
    /// have cut its files short: the last run is forgotten too, and a follow-on says that it failed.
    void discard();
    /// What the working directory holds is `project`'s, though this copy made no run of it: as a copy started
    /// again finds its own last run in the note, or as a snapshot of the project has restored it. The note
    /// stays as it is.
    void adopt(const Path& project);
    /// What the last run left belongs to no project that this copy knows, as after a restart.
    void forget();
    /// The open project `from` has been saved as `to`. A remembered run of `to` is forgotten, since that file
    /// now holds `from`'s data; one of `from` moves to `to` where `follows`, and stays `from`'s otherwise.
    void savedAs(const Path& from, const Path& to, bool follows = false);
    /// A new project has been made under `name`.
    void madeAs(const Path& name);
    /// Under a hold of the run lock for `project` that begins no run of this type, such as a tube layout's or
    /// a follow-on's: the note names the project where this copy holds a good run of it and the last run that
    /// began has succeeded, and none otherwise. Where it cannot be written, as at `begin`, this fails, and the
    /// refusal that the lock then brings about names the fault (`overwritten`).
    void held(const Path& project);

    /// Whether the files of the last run are those of `project`.
    bool isFor(const Path& project) const;
    /// Fails, saying why, unless the files of the last run are those of the open `project`: the run
    /// `rerun` is to be made for it first.
    void require(const Path& project, std::string_view rerun = "总图") const;
    /// Why a command that goes on from the last run cannot, as another program or copy has run since:
    /// `rerunNeeded`, or, where this copy's own note of its last good run could not be written, which the
    /// lock then takes for another's, that fault; also where `alsoNoting`, another run of this copy that
    /// writes the same note, could not write it.
    Failure overwritten(std::string_view rerun = "总图", const ProjectRun* alsoNoting = nullptr) const;

private:
    bool othersFoundSince() const;
    /// Names `project` in the note, or none; where that fails, keeps why and fails.
    void note(std::string_view project);

    Path workDir_;
    Options options_;
    Path done_, begun_;
    /// `RunLock::otherRunsFound` as `done_` became known.
    unsigned found_ = 0;
    /// Why this copy's last write of the note since the run began failed, as where it could not name
    /// `done_`'s project.
    std::string noteFault_;
    /// A run has begun since the last that succeeded, and has not succeeded.
    bool unfinished_ = false;
};

/// Why a follow-on command of `project` cannot go on where this copy has made no run of it, or has opened or
/// made another project since.
Failure notRunYet(std::string_view rerun = "总图");
/// The same, where this copy's last run of it failed.
Failure lastRunFailed(std::string_view rerun = "总图");
/// Why a command that goes on from the run that the note of the last run in `workDir` names cannot, as it is
/// not this copy's own run on the open project: `notRunYet` where the note is this program's, of an earlier
/// copy on another project or of a run that did not end well, and `rerunNeeded` where it is another's.
Failure noteNotOurs(const Path& workDir, std::string_view rerun = "总图");

} // namespace korvex
