#pragma once

#include "platform/path.h"
#include "shared/tube_layout/geometry.h"

#include <vector>

namespace korvex::tube_layout {

// What the generators leave in the working directory. Unless said otherwise, a file that is missing or
// short fails, naming it.

/// "information.txt": why no layout could be made. Nothing if the file is empty or missing.
std::optional<std::string> readLayoutRefusal(const Path& workDir);
/// "pgsc.da": the tubes of a new layout.
int readInitialTubeCount(const Path& workDir);
/// "zlhb1.da": the distance of the baffle cut from the centre.
double readCutDistance(const Path& workDir);
/// "gbwz1.da": the distances of the first `count` pass partitions from the centre.
std::vector<float> readPartitionDistances(const Path& workDir, int count);

/// "lgshj.da"
struct LayoutCounts {
    std::vector<Point> tieRods;
    int tubes = 0;
    int baffleHoles = 0; ///< tie-rod holes in a baffle
};

enum class CountsEnd { AtTubes, AtBaffleHoles };

Path layoutCountsFile(const Path& workDir);
LayoutCounts readLayoutCounts(const Path& workDir, CountsEnd end);

/// "jt.inf": the first word of each line, which is the code of a component drawing that can be made. None
/// if the file is missing.
std::vector<std::string> readDrawingCodes(const Path& workDir);

} // namespace korvex::tube_layout
