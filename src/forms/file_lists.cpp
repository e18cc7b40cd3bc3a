#include "forms/file_lists.h"

#include "forms/qt_support.h"
#include "platform/drives.h"
#include "platform/files.h"

namespace korvex {

DriveList::DriveList(Window* window, std::string_view name) : PickList(window, name) {
    for (const Path& drive : drives()) add(drive.text().substr(0, 2));
}

DirectoryList::DirectoryList(Window* window, std::string_view name) : ListBox(window, name, 26, 10) {
    onDoubleClick = [this] { enterHighlighted(); };
}

void DirectoryList::setPath(const Path& path) {
    const Path wanted = path.name().empty() ? path.directory() : path; // without a closing backslash
    if (wanted == path_) return;
    path_ = wanted;

    rows_ = {path_};
    while (!rows_.front().name().empty()) rows_.insert(rows_.begin(), rows_.front().directory());
    const std::size_t own = rows_.size() - 1;
    for (const std::string& name : listDirectories(path_)) rows_.push_back(path_ / name);

    clear();
    for (std::size_t row = 0; row < rows_.size(); ++row)
        add(std::string(std::min(row, own + 1), ' ') + (row == 0 ? rows_[row].text() : rows_[row].name()));
    select(static_cast<int>(own));
    fire(onChange);
}

void DirectoryList::enterHighlighted() {
    if (index() >= 0) setPath(Path{rows_[index()]});
}

void FileList::show(const Path& directory, std::string_view patterns) {
    setItems(listFiles(directory, patterns));
}

} // namespace korvex
