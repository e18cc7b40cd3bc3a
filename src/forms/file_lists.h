#pragma once

#include "forms/lists.h"
#include "platform/path.h"

namespace korvex {

/// The drives as "C:". Click runs when another is chosen.
class DriveList : public PickList {
public:
    DriveList(Window* window, std::string_view name);

    /// `C:\`
    Path root() const { return Path{text() + '\\'}; }
    void setDrive(const Path& path) { selectText(path.upper().text().substr(0, 2)); }
};

/// A directory below those it lies in, and above its own subdirectories. A double click enters one, and
/// Change runs when the path has changed.
class DirectoryList : public ListBox {
public:
    DirectoryList(Window* window, std::string_view name);

    const Path& path() const { return path_; }
    void setPath(const Path& path);
    void enterHighlighted();

private:
    Path path_;
    std::vector<Path> rows_;
};

class FileList : public ListBox {
public:
    FileList(Window* window, std::string_view name) : ListBox(window, name, 22, 10) {}

    /// `patterns` is like "*.091" or "*.091;*.COL".
    void show(const Path& directory, std::string_view patterns);
};

} // namespace korvex
