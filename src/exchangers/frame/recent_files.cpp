#include "exchangers/frame/recent_files.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <algorithm>

namespace korvex::exchangers {
namespace {

constexpr std::size_t lineCount = 24;

std::string entryOf(std::string_view path) {
    constexpr int width = 100;
    return trim(left(trim(path), width));
}

} // namespace

RecentFiles::RecentFiles(const Installation& installation, const RecentOptions& options)
    : file_(options.ownList ? installation.file("hq\\hrq.ini") : installation.WorkDir / "HRQ.ini"),
      firstLine_(room * (options.slot - 1)) {}

Texts RecentFiles::UpdateRecentFiles(const Path& project) const {
    return rewrite([entry = entryOf(project.text())](Texts& slot) {
        if (entry.empty()) return;
        std::erase(slot, entry);
        slot.insert(slot.begin(), entry);
    });
}

Texts RecentFiles::drop(const Path& project) const {
    return rewrite([&project](Texts& slot) { std::erase(slot, entryOf(project.text())); });
}

Texts RecentFiles::rewrite(const std::function<void(Texts&)>& change) const {
    Texts slot(room);
    try {
        const bool exists = fileExists(file_);
        Texts lines = exists ? readLines(file_) : Texts{};
        lines.resize(lineCount);
        std::ranges::transform(lines, lines.begin(), entryOf);

        std::copy_n(lines.begin() + firstLine_, room, slot.begin());
        if (exists) change(slot);
        slot.resize(room);
        std::ranges::copy(slot, lines.begin() + firstLine_);
        makeDirectory(file_.directory());
        replaceFile(file_, encodeLines(lines));
    } catch (const Failure& failure) {
        warn(failure.what()); // no command is worth stopping for this list
    }
    return slot;
}

} // namespace korvex::exchangers
