#pragma once

#include "platform/path.h"

#include <memory>

namespace korvex {

/// An empty directory of this program's own, on none of the designers' drives, that goes with its
/// content when this goes. For files that are made first and handed on afterwards.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    const Path& path() const { return path_; }

private:
    struct Directory;
    std::unique_ptr<Directory> directory_;
    Path path_;
};

} // namespace korvex
