#pragma once

#include "support/driver.h"

namespace korvex {

/// The name of the modal window in front; empty if there is none, or a message is.
std::string modalWindowName();

/// The commands below a menu, at any depth, that could be chosen now. Each submenu is opened on the way.
Texts commandsBelow(const Shown& window, const std::string& menu);

} // namespace korvex
