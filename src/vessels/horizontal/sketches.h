#pragma once

#include "forms/picture_box.h"

namespace korvex::dovi {

// Each for a picture box of this many pixels.
constexpr int sketchWidth = 280, sketchHeight = 220;

/// A pipe in a pipe on the shell, with C, H, T and L.
void drawInlet(PictureBox& picture);
/// A head with its coil, with H and L.
void drawCoil(PictureBox& picture);
/// A flanged pipe and its pad.
void drawPaddedPipe(PictureBox& picture);

} // namespace korvex::dovi
