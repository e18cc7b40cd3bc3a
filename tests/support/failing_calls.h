#pragma once

#include "platform/path.h"

#include <functional>

namespace korvex {

/// The calls that end a write, which a full quota or a lost network share fails after every byte was taken.
enum class EndOfWrite { Sync, Close };

/// Runs `action` while each such call fails with the system's error `error`, for every file open for writing
/// whose host path begins with that of `file` (so also a file beside it of a longer name), and for the file
/// that a save writes beside it to replace it. A close that fails
/// has closed the file nonetheless, as the system's does.
void withFailingEnd(EndOfWrite call, int error, const Path& file, const std::function<void()>& action);

} // namespace korvex
