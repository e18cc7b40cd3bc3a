#pragma once

#include "platform/path.h"

#include <optional>

namespace korvex::sphere {

// The working directory serves every project, so the intermediate files that the generators leave there
// are kept in one text file beside the project they belong to.

/// `C:\P\tank.10` has the snapshot `C:\P\tank.env`.
Path snapshotOf(const Path& project);

/// If an intermediate file is missing or short, or the snapshot cannot be written, says why and leaves the
/// old snapshot alone.
std::optional<std::string> SaveSnapshot(const Path& workDir, const Path& snapshot);

/// False if the snapshot is missing or ends early. The files restored up to there stay.
bool LoadSnapshot(const Path& workDir, const Path& snapshot);

} // namespace korvex::sphere
