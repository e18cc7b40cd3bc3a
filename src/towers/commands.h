#pragma once

#include "shared/suite/stores.h"
#include "towers/tower.h"

#include <functional>
#include <optional>
#include <span>

namespace korvex::towers {

/// A data-input command reads its records, shows the editor, and writes back what that hands back. After
/// Cancel it writes back what it read (`writeBackAsRead`), so a blank count becomes "0".
using Command = std::function<void(Tower&)>;

inline void writeBackCount(Tower& tower, const RecordList& list) {
    tower.records.set(list.countField, list.count(tower.records));
}

/// After Cancel: `store` writes back what was read, as `writeBackAsRead` lets it, and the lists' counts are
/// written as they were read, within the lists' room.
inline void writeBackRead(Tower& tower, std::span<const RecordList> lists, const std::function<void()>& store) {
    writeBackAsRead(tower.records, store);
    for (const RecordList& list : lists) writeBackCount(tower, list);
}

/// `edit` takes the entries, and hands back others or nothing.
template <class Entry, class Edit>
void enterList(Tower& tower, const RecordList& list, const FieldMap<Entry>& map, Edit edit) {
    const std::vector<Entry> stored = loadList(tower.records, list, map);
    if (!editUntilStored(tower.records, stored, edit, [&](const std::vector<Entry>& edited) {
            storeList(tower.records, list, map, edited);
        }))
        writeBackRead(tower, {&list, 1}, [&] { storeList(tower.records, list, map, stored); });
}

/// A single with the zero before its point: "0.6".
struct Decimal : Plain {
    static std::string write(float value) { return FormatNumberDigits(value, 0); }
};

} // namespace korvex::towers
