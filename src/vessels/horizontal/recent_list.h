#pragma once

#include "vessels/horizontal/project.h"

namespace korvex::dovi {

/// The last six projects, newest first, each with its completion flags. A list that cannot be read or
/// written is reported and stops nothing.
class RecentList {
public:
    static constexpr int room = 6;

    struct Entry {
        Path file;
        Flags flags{};
    };

    /// Leaves out the projects that no longer exist. A missing list is created.
    explicit RecentList(Path RecentListFile);

    const std::vector<Entry>& entries() const { return entries_; }
    /// All 0 unless the list spells the file in just this way.
    Flags flagsOf(const Path& file) const;
    /// Writes the list, whole or not at all. A project that is in it keeps its place.
    void remember(const Entry& project);

private:
    int positionOf(const Path& file) const;
    void read();

    Path list_;
    std::vector<Entry> entries_;
};

} // namespace korvex::dovi
