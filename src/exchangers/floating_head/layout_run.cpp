#include "exchangers/floating_head/layout_run.h"

#include "platform/file_lock.h"
#include "shared/suite/generators.h"

namespace korvex::floating_head {

bool TubeLayoutRun::isHere(const Path& project) const {
    return (!run_ || run_->isFor(project)) && RunLock::lastRunIsOurs(workDir_, project.text());
}

void TubeLayoutRun::require(const Path& project, std::string_view rerun) const {
    if (run_) run_->require(project, rerun);
}

void TubeLayoutRun::resume(const Path& project, std::string_view rerun, const std::function<bool()>& hold) {
    const bool judged = run_.has_value();
    require(project, rerun);
    if (!hold()) throw notOurs(rerun);
    // The first hold made the run, and took over the note's layout only where it was an earlier copy's
    // good one of this project.
    if (!judged && run_) run_->require(project, rerun);
}

Failure TubeLayoutRun::notOurs(std::string_view rerun) const {
    // Once this copy has run, a note that is not its own is another program's or copy's run since; before
    // that, one of this program's is an earlier copy's on another project, or of a run that did not end well.
    return run_ ? run_->overwritten(rerun) : noteNotOurs(workDir_, rerun);
}

void TubeLayoutRun::taken(const Path& project, bool earlierCopys) {
    if (!run_) {
        run_.emplace(workDir_);
        if (earlierCopys) run_->adopt(project);
    }
    // A copy started again takes a project that the note names for that project's own good layout.
    run_->held(project);
}

void TubeLayoutRun::failed(const Path& project) {
    begin(project);
    run_->discard();
}

void TubeLayoutRun::madeAs(const Path& file) {
    // Where the note still tells, it tells by the project's name.
    if (run_)
        run_->madeAs(file);
    else if (RunLock::lastRunIsOurs(workDir_, file.text()))
        run_.emplace(workDir_);
}

void TubeLayoutRun::savedAs(const Path& from, const Path& to) {
    if (run_)
        run_->savedAs(from, to, true);
    else
        madeAs(to);
}

ProjectRun& TubeLayoutRun::run() {
    if (!run_) run_.emplace(workDir_);
    return *run_;
}

} // namespace korvex::floating_head
