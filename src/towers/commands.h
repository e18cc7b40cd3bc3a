#pragma once

#include "towers/tower.h"

#include <functional>
#include <optional>

namespace korvex::towers {

/// A data-input command reads its records, shows the editor, and writes back what that hands back. After
/// Cancel it writes nothing, or only the count that it read, so the entries stay exactly as they were.
using Command = std::function<void(Tower&)>;

/// What a list's command writes after Cancel or the close box.
enum class AfterCancel {
    Nothing,
    /// The count as it was read, within the list's room: a blank count becomes "0".
    Count
};

inline void writeBackCount(Tower& tower, const RecordList& list) {
    tower.records.set(list.countField, list.count(tower.records));
}

/// `edit` takes the entries, and hands back others or nothing.
template <class Entry, class Edit>
void enterList(Tower& tower, const RecordList& list, const FieldMap<Entry>& map, Edit edit,
               AfterCancel afterCancel = AfterCancel::Nothing) {
    if (const auto edited = edit(loadList(tower.records, list, map)))
        storeList(tower.records, list, map, *edited);
    else if (afterCancel == AfterCancel::Count)
        writeBackCount(tower, list);
}

/// A single with the zero before its point: "0.6".
struct Decimal : Plain {
    static std::string write(float value) { return FormatNumberDigits(value, 0); }
};

} // namespace korvex::towers
