#pragma once

#include "forms/picture_box.h"

namespace korvex::vessels {

// For sketches in a picture box's own pixels.

constexpr Pen wallPen{.width = 2}, axisPen{colours::grey, LineStyle::DashDot}, measurePen{colours::blue};

/// A horizontal dimension with its name above, or a vertical one with its name at the right.
void drawDimension(PictureBox& picture, Point from, Point to, std::string_view name);

/// The plan of a vessel with the azimuth β of a pipe, in 190 by 190 pixels.
void drawAzimuthPlan(PictureBox& picture);

} // namespace korvex::vessels
