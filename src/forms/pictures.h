#pragma once

// Private to the forms layer.

#include "forms/buttons.h"

#include <QIcon>

namespace korvex {

/// The suite's own small pictures, drawn when asked for. They look the same on every desktop, and showing
/// them reads no icon theme.
QIcon drawnIcon(StandardIcon icon);
/// A picture of nothing, for a title bar that would otherwise show the toolkit's.
QIcon blankIcon();

} // namespace korvex
