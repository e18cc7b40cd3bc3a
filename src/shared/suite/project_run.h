#pragma once

#include "platform/failure.h"
#include "platform/path.h"

#include <string_view>

namespace korvex {

/// The project of this copy's last run that succeeded, whose files its follow-on commands go on from. The
/// working directory serves every project, so what a run leaves there is the open project's only while
/// this copy knows that nothing has been written over it since: a run that begins forgets the last one
/// until it has succeeded, and a project that takes the name of the remembered one, by Save As or New,
/// makes it forgotten. Another program's or copy's run is the run lock's to tell.
class ProjectRun {
public:
    /// Under the run lock, before the first generator: what the last run left is about to be replaced.
    void begin(const Path& project);
    /// The run that `begin` began has succeeded.
    void succeed();
    /// What the last run left belongs to no project that this copy knows, as after a restart.
    void forget();
    /// The open project `from` has been saved as `to`. A remembered run of `to` is forgotten, since that file
    /// now holds `from`'s data; one of `from` moves to `to` where `follows`, and stays `from`'s otherwise.
    void savedAs(const Path& from, const Path& to, bool follows = false);
    /// A new project has been made under `name`.
    void madeAs(const Path& name);

    /// Whether the files of the last run are those of `project`.
    bool isFor(const Path& project) const;
    /// Fails, saying why, unless the files of the last run are those of the open `project`: the run
    /// `rerun` is to be made for it first.
    void require(const Path& project, std::string_view rerun = "总图") const;

private:
    Path done_, begun_;
};

/// Why a follow-on command of `project` cannot go on where this copy has made no run of it, or has opened or
/// made another project since.
Failure notRunYet(std::string_view rerun = "总图");
/// The same, where this copy's last run of it failed.
Failure lastRunFailed(std::string_view rerun = "总图");

} // namespace korvex
