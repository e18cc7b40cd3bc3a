#pragma once

#include "forms/messages.h"
#include "platform/path.h"

namespace korvex {

// The questions of the tower and vessel programs. Each takes Yes, No or Cancel.

Answer askToSave(const Path& project);
Answer askToOverwrite(const Path& file);

} // namespace korvex
