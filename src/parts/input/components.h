#pragma once

#include "parts/input/edit_run.h"

namespace korvex::parts {

/// Nothing for a number that names no component.
std::optional<Component> componentOf(ComponentType type);

} // namespace korvex::parts
