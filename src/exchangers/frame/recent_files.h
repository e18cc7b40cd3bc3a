#pragma once

#include "exchangers/frame/profile.h"

namespace korvex::exchangers {

/// One program's slot in the list of recent projects. The programs may run side by side, so every change
/// reads the file afresh. Each hands back the slot's entries, of which the unused ones are empty.
class RecentFiles {
public:
    static constexpr int room = 4;

    RecentFiles(const Installation& installation, const RecentOptions& options);

    /// Puts the project first, if there is one. A missing list is only created.
    Texts UpdateRecentFiles(const Path& project) const;
    Texts drop(const Path& project) const;

private:
    Texts rewrite(const std::function<void(Texts& slot)>& change) const;

    Path file_;
    int firstLine_;
};

} // namespace korvex::exchangers
