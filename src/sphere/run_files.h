#pragma once

#include "sphere/snapshot.h"

namespace korvex::sphere {

/// What this copy hands its generators besides the work file, as it last wrote or restored it, or as its
/// generators left it. Each run writes it again first, whatever another copy or program wrote since.
struct RunFiles {
    explicit RunFiles(const Path& workDir)
        : fastenerList(workDir / "GPLink.txt", RunFile::Kind::HandedOn), intermediates(workDir) {}

    RunFile fastenerList;
    Intermediates intermediates;

    /// Under the run lock, before the first generator of a drawing that goes on from the general run.
    void writeForRun() const {
        fastenerList.writeForRun();
        intermediates.writeForRun();
    }
    /// Under the run lock, before the general run of `project`.
    void beginGeneralRun(const Path& project) {
        fastenerList.writeForRun();
        intermediates.beginGeneralRun(project);
    }
    /// Once another project is open.
    void forget() {
        fastenerList.forget();
        intermediates.forget();
    }
};

} // namespace korvex::sphere
