#pragma once

#include "platform/path.h"

#include <functional>

namespace korvex::towers {

/// Asks for a project when a command needs one and none is open. The chooser stays until `open` has
/// taken a name, or the designer cancels.
void chooseProject(const Path& directory, const std::string& pattern,
                   const std::function<bool(const Path&)>& open);

} // namespace korvex::towers
