#pragma once

#include "forms/grid.h"
#include "forms/picture_box.h"
#include "sphere/nozzle_slots.h"

// The two ways of looking over all nozzles: a plan of each pole plate, and a table.

namespace korvex::sphere {

/// A nozzle in the plan of its plate, which is 520 by 480 with y downwards.
struct NozzleMark {
    double orbitRadius = 0;
    Point centre;
    double pipeRadius = 0, flangeRadius = 0;
    Point leaderFrom, leaderTo;
    Point labelAt;
    std::string label;
};

/// The nozzles of one plate. The first that is off its centre sets the scale: it lies 150 from there.
std::vector<NozzleMark> nozzlePlan(const std::vector<NozzleEntry>& nozzles, std::string_view plate);
void drawNozzlePlan(PictureBox& picture, const std::vector<NozzleMark>& marks);

/// A row for each listed nozzle, and empty ones up to `leastRows`.
void fillNozzleGrid(Grid& grid, const NozzleSlots& nozzles, int leastRows);

} // namespace korvex::sphere
