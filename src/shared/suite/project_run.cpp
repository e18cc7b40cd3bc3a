#include "shared/suite/project_run.h"

#include "platform/file_lock.h"
#include "shared/suite/generators.h"

#include <fmt/core.h>

namespace korvex {

void ProjectRun::begin(const Path& project) {
    RunLock::noteProject(workDir_, {});
    // After another program's or copy's run, what is there is not all the last run's.
    if (done_ != project || !RunLock::holdFollowsOurs(workDir_)) done_ = {};
    begun_ = project;
}

void ProjectRun::succeed() {
    done_ = begun_;
    try {
        RunLock::noteProject(workDir_, done_.text());
    } catch (const Failure&) {
        // The note then names no project, and a copy started again asks for the run again.
    }
}

void ProjectRun::discard() {
    done_ = {};
}

void ProjectRun::adopt(const Path& project) {
    done_ = begun_ = project;
}

void ProjectRun::forget() {
    done_ = {};
    begun_ = {};
}

void ProjectRun::savedAs(const Path& from, const Path& to, bool follows) {
    if (from == to) return;
    if (!done_.empty() && done_ == from && follows) {
        done_ = begun_ = to;
        return;
    }
    if (done_ == to) done_ = {};
    if (begun_ == to) begun_ = {};
}

void ProjectRun::madeAs(const Path& name) {
    if (done_ == name) done_ = {};
    if (begun_ == name) begun_ = {};
}

bool ProjectRun::isFor(const Path& project) const {
    return !done_.empty() && done_ == project;
}

void ProjectRun::require(const Path& project, std::string_view rerun) const {
    if (isFor(project)) return;
    throw !begun_.empty() && begun_ == project ? lastRunFailed(rerun) : notRunYet(rerun);
}

Failure notRunYet(std::string_view rerun) {
    return Failure(fmt::format("当前项目还没有运行{0}，请先运行{0}。", rerun));
}

Failure lastRunFailed(std::string_view rerun) {
    return Failure(fmt::format("当前项目上次运行{0}没有成功，请先重新运行{0}。", rerun));
}

Failure noteNotOurs(const Path& workDir, std::string_view rerun) {
    return RunLock::lastRunIsThisPrograms(workDir) ? notRunYet(rerun) : rerunNeeded(rerun);
}

} // namespace korvex
