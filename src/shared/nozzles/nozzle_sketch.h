#pragma once

#include "forms/picture_box.h"

namespace korvex::nozzles {

/// An upright vessel with a head nozzle and a shell nozzle, and its plan, with H, L, β, b, C1 and T marked.
void drawNozzleSketch(PictureBox& picture, bool measuredFromBelow);

} // namespace korvex::nozzles
