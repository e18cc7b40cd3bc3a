#pragma once

#include "formats/print_file.h"
#include "shared/tube_layout/pattern.h"

namespace korvex::tube_layout {

/// Turns the four files that AutoCAD's SHEET command left in `workDir` into the project's ".pat" file and
/// deletes them. If one is missing or short it fails, and nothing has changed. The floating-head program
/// writes in Spacing::Zones, the others Spacing::Joined.
void ReadBackTubeLayout(const Path& workDir, const Path& patFile, const LayoutParams& params, Spacing spacing);

/// The first line of a ".pat" file. Numbers that it lacks are 0.
struct PatternHeader {
    bool tagged = false; ///< whether it begins with 'TUBE_PATTERN'
    int passes = 0;
    LayoutParams params;
};

PatternHeader readPatternHeader(const Path& patFile);

} // namespace korvex::tube_layout
