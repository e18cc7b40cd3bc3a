#include "exchangers/frame/assembly_run.h"

#include "shared/suite/generators.h"

namespace korvex::exchangers {

void AssemblyRun::resume(const Path& project, std::string_view rerun,
                         const std::function<bool()>& resume) const {
    if (made_) last_.require(project, rerun);
    if (resume()) return;
    // Once this copy has run, its note has been replaced by another program's or copy's run since. Before,
    // the note may be this program's own, of an earlier session on another project or of a run that failed.
    throw made_ ? rerunNeeded(rerun) : noteNotOurs(workDir_, rerun);
}

} // namespace korvex::exchangers
