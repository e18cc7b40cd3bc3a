#pragma once

#include "forms/picture_box.h"

namespace korvex::vessels {

// Each draws in the pixels that its comment gives.

/// The three structure forms side by side; 540 by 230.
void drawFeedPipes(PictureBox& picture);
void drawDischargePipes(PictureBox& picture);
/// 250 by 190.
void drawOutletPipe(PictureBox& picture);
/// The figures a to d; 250 by 330.
void drawSteamInlets(PictureBox& picture);
/// The figures a and b; 280 by 160.
void drawGasOutlets(PictureBox& picture);
/// 270 by 400.
void drawCoil(PictureBox& picture);

} // namespace korvex::vessels
