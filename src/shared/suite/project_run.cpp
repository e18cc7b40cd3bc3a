#include "shared/suite/project_run.h"

#include "platform/file_lock.h"
#include "shared/suite/generators.h"

#include <fmt/core.h>

namespace korvex {

void ProjectRun::begin(const Path& project) {
    // First, since the note can fail: after another program's or copy's run, what is there is not all the
    // last run's.
    if (!isFor(project)) done_ = {};
    begun_ = project;
    noteFault_.clear();
    unfinished_ = true;
    note({});
}

void ProjectRun::succeed() {
    done_ = begun_;
    found_ = RunLock::otherRunsFound(workDir_);
    unfinished_ = false;
    try {
        RunLock::noteProject(workDir_, done_.text());
    } catch (const Failure& failure) {
        // The note then names no project, and a copy started again asks for the run again. This copy's next
        // hold takes what is left of it for another program's run, and says why.
        noteFault_ = failure.what();
    }
}

void ProjectRun::discard() {
    done_ = {};
}

void ProjectRun::adopt(const Path& project) {
    done_ = begun_ = project;
    found_ = RunLock::otherRunsFound(workDir_);
    noteFault_.clear();
    unfinished_ = false;
}

void ProjectRun::forget() {
    done_ = {};
    begun_ = {};
    unfinished_ = false;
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

void ProjectRun::held(const Path& project) {
    // A copy started again takes the project's files for a good run's, which a failed rerun may have left.
    note(!unfinished_ && isFor(project) ? project.text() : "");
}

void ProjectRun::note(std::string_view project) {
    try {
        RunLock::noteProject(workDir_, project);
    } catch (const Failure& failure) {
        // Told by the command. As after `succeed`, this copy's next hold takes what is left of the note for
        // another program's run, and says why.
        noteFault_ = failure.what();
        throw;
    }
}

bool ProjectRun::othersFoundSince() const {
    return !options_.keepsItsFiles && RunLock::otherRunsFound(workDir_) != found_;
}

bool ProjectRun::isFor(const Path& project) const {
    return !done_.empty() && done_ == project && !othersFoundSince();
}

void ProjectRun::require(const Path& project, std::string_view rerun) const {
    if (isFor(project)) return;
    if (!done_.empty() && done_ == project) throw overwritten(rerun);
    throw !begun_.empty() && begun_ == project ? lastRunFailed(rerun) : notRunYet(rerun);
}

Failure ProjectRun::overwritten(std::string_view rerun, const ProjectRun* alsoNoting) const {
    const std::string& fault = noteFault_.empty() && alsoNoting ? alsoNoting->noteFault_ : noteFault_;
    if (fault.empty()) return rerunNeeded(rerun);
    return Failure(
        fmt::format("{}\n上次运行{}后没有记下运行记录，无法确定工作目录中的中间文件没有被另一个程序改写，"
                    "请先重新运行{}。",
                    fault, rerun, rerun));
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
