#pragma once

#include "towers/tower.h"

#include <functional>
#include <optional>

namespace korvex::towers {

/// A data-input command reads its records, shows the editor, and writes back what that hands back. After
/// Cancel it writes back what it read, so a blank count becomes "0".
using Command = std::function<void(Tower&)>;

/// `edit` takes the entries, and hands back others or nothing.
template <class Entry, class Edit>
void enterList(Tower& tower, const RecordList& list, const FieldMap<Entry>& map, Edit edit) {
    const std::vector<Entry> stored = loadList(tower.records, list, map);
    storeList(tower.records, list, map, edit(stored).value_or(stored));
}

/// A single with the zero before its point: "0.6".
struct Decimal : Plain {
    static std::string write(float value) { return FormatNumberDigits(value, 0); }
};

} // namespace korvex::towers
