#pragma once

#include "platform/path.h"

#include <functional>

namespace korvex {

/// Runs `write`, which puts the saved `project` into a program's recent list. A list that cannot be
/// written is told as that alone: the project is saved, and whatever asked for the save goes on.
void noteSavedInRecentList(const Path& project, const std::function<void()>& write);

} // namespace korvex
