#include "vessels/horizontal/recent_list.h"

#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "shared/suite/recent_list.h"

namespace korvex::dovi {

RecentList::RecentList(Path RecentListFile) : list_(std::move(RecentListFile)) {
    try {
        if (!fileExists(list_)) replaceFile(list_, encodeLines({""}));
        read();
    } catch (const Failure& failure) {
        warn(failure.what());
    }
}

void RecentList::read() {
    for (ItemReader reader{list_}; !reader.atEnd() && entries_.size() < room;) {
        Entry entry{Path{trim(reader.text())}};
        if (entry.file.empty()) return;
        for (int& flag : entry.flags) flag = reader.integer();
        if (fileExists(entry.file)) entries_.push_back(entry);
    }
}

int RecentList::positionOf(const Path& file) const {
    for (int position = 0; position < std::ssize(entries_); ++position)
        if (entries_[position].file.text() == trim(file.text())) return position;
    return -1;
}

Flags RecentList::flagsOf(const Path& file) const {
    return entryAt(entries_, positionOf(file)).flags;
}

void RecentList::remember(const Entry& project) {
    if (const int position = positionOf(project.file); position >= 0)
        entries_[position] = project;
    else
        entries_.insert(entries_.begin(), project);
    if (entries_.size() > room) entries_.pop_back();

    Texts lines;
    for (const Entry& entry : entries_) {
        lines.push_back('"' + entry.file.text() + '"');
        for (const int flag : entry.flags) lines.back() += ',' + numberText(flag);
    }
    noteSavedInRecentList(project.file, [&] { replaceFile(list_, encodeLines(lines)); });
}

} // namespace korvex::dovi
