#pragma once

// Private to the forms layer.

#include "forms/buttons.h"

#include <QIcon>
#include <QImage>

namespace korvex {

/// The suite's own small pictures, drawn when asked for. They look the same on every desktop, and showing
/// them reads no icon theme.
QIcon drawnIcon(StandardIcon icon);
/// A picture of nothing, for a title bar that would otherwise show the toolkit's.
QIcon blankIcon();
/// The picture that a file holds; none where no ordinary file has the name, as a FIFO of it would hold
/// the window for ever.
QImage pictureFile(const Path& file);

} // namespace korvex
