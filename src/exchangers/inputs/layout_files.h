#pragma once

#include "exchangers/project/project.h"

#include <optional>

namespace korvex::exchangers {

// The files of the tube layout's way to AutoCAD and back; see also shared/tube_layout.

/// Deletes every "*.da" of the working directory, so that no result of an earlier run is read.
void removeLayoutResults(const Path& workDir);

/// What the drawing shows when the edit begins.
struct LayoutStart {
    /// Without one, the project's own BaffleCutDistance.
    std::optional<double> cutDistance;
    int tubes = 0;
    /// Only an existing layout has them.
    std::optional<int> tieRods;
};

/// "tzq.scr": has AutoCAD draw the baffle cuts and the counts, and propose the radius of a tie rod.
void writeLayoutScript(const Path& workDir, const Project& project, const LayoutStart& start);

/// Writes the project's ".pat" file from the edit.
void readBackLayout(const Path& workDir, const Project& project);

/// After the layout has been processed: takes its counts and distances into the project, all or none.
void takeLayoutResults(const Path& workDir, Project& project);

} // namespace korvex::exchangers
