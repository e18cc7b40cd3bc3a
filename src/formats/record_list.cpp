#include "formats/record_list.h"

#include "platform/failure.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex {

int RecordList::count(const RecordFile& file) const {
    return std::clamp(roundsCount ? file.rounded(countField) : file.integer(countField), 0, room());
}

void RecordList::checkRoom(std::size_t entries) const {
    if (entries > static_cast<std::size_t>(room()))
        throw Failure(fmt::format("数据文件中此项最多只能存放 {} 个，现有 {} 个，未能存入！", room(), entries));
}

void RecordList::store(RecordFile& file, const std::vector<ProjRec>& entries) const {
    checkRoom(entries.size());
    const auto count = static_cast<int>(entries.size());

    RecordFile::Changes changes;
    ProjRec counts = file.read(countField.record);
    for (int i = 0; i < count; ++i) {
        changes.emplace_back(recordOf(i), entries[i]);
        if (recordOf(i) == countField.record) counts = entries[i]; // some lists count in their first record
    }
    changes.emplace_back(countField.record, counts.set(countField.field, count));
    file.write(changes);
}

} // namespace korvex
