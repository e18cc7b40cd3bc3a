#pragma once

#include "formats/text.h"
#include "platform/path.h"

namespace korvex::floating_head {

/// The list as it stood at start-up. Of the projects saved in one run, only the last joins it.
class RecentFiles {
public:
    explicit RecentFiles(const Path& workDir);

    /// At most five; an empty one keeps its place.
    const Texts& entries() const { return entries_; }
    /// Whole or not at all. A list that cannot be written is reported, but stops no command.
    void writeMemFile(const Path& saved) const;

private:
    Path file_;
    Texts entries_;
};

} // namespace korvex::floating_head
