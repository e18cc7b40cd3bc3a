#include "exchangers/floating_head/recent_files.h"

#include "formats/text_file.h"
#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "shared/suite/recent_list.h"

namespace korvex::floating_head {

RecentFiles::RecentFiles(const Path& workDir) : file_(workDir / "memfile.nam") {
    constexpr std::size_t room = 5;
    if (!fileExists(file_)) return;
    try {
        for (const std::string& line : readLines(file_))
            if (entries_.size() < room) entries_.push_back(trimRight(line));
    } catch (const Failure& failure) {
        warn(failure.what()); // the program goes on without the list
    }
}

void RecentFiles::writeMemFile(const Path& saved) const {
    Texts lines{saved.text()};
    for (const std::string& entry : entries_)
        if (!entry.empty() && entry != saved.text()) lines.push_back(entry);

    noteSavedInRecentList(saved, [&] { replaceFile(file_, encodeLines(lines)); });
}

} // namespace korvex::floating_head
