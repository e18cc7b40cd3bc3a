#include "exchangers/frame/assembly_run.h"

#include "shared/suite/generators.h"

namespace korvex::exchangers {

void AssemblyRun::noteReplaced(const Path& project, bool earlierCopys) {
    if (!noteJudged_) {
        noteJudged_ = true;
        // The note names a project only once its run has ended well, so a failed run of an earlier copy is
        // not taken for one.
        if (earlierCopys) last_.adopt(project);
    }
    last_.held(project);
}

void AssemblyRun::resume(const Path& project, std::string_view rerun, const std::function<bool()>& resume) {
    const bool judged = noteJudged_;
    if (judged) last_.require(project, rerun);
    // Once judged, a note that is not ours is another program's or copy's run since. Before, it may be this
    // program's own, of an earlier copy on another project or of a run that did not end well.
    if (!resume()) throw judged ? last_.overwritten(rerun) : noteNotOurs(workDir_, rerun);
    // A note that this hold took over no run from leaves none to go on from.
    if (!judged) last_.require(project, rerun);
}

} // namespace korvex::exchangers
