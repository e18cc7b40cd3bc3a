#pragma once

#include "forms/lists.h"
#include "shared/suite/installation.h"

namespace korvex::floating_head {

/// The directory of this program's own tables.
Path FqDir(const Installation& installation);
/// The materials that the component dialogs offer.
Path MatNameFile(const Installation& installation);

/// Fills a list from a file of one entry a line, and shows `value` in it. In both, what follows a double
/// blank is a comment. A missing file is reported to the installation and leaves the list empty.
void fillCombo(List& combo, std::string_view value, const Path& listFile, const Installation& installation);

} // namespace korvex::floating_head
