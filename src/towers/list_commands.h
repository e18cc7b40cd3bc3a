#pragma once

#include "shared/internals/context.h"
#include "towers/commands.h"

namespace korvex::towers {

/// The packed tower has two blocks of five records for each kind of internals.
constexpr RecordList packedList(FieldAt count, int first, int further) {
    return {count, {first, 5}, {further, 5}};
}

/// The command of a list of internals. `edit` takes the installation, the context and the entries.
template <class Entry, class Edit>
Command internalsCommand(const RecordList& list, const FieldMap<Entry>& map, Edit edit,
                         internals::TrayKind trayKind = {}) {
    return [=](Tower& tower) {
        const internals::Context context{tower.ShellDN(), tower.ShellHeight(), tower.pipeSeries, trayKind,
                                         list.room()};
        enterList(tower, list, map,
                  [&](const std::vector<Entry>& stored) { return edit(tower.installation, context, stored); });
    };
}

} // namespace korvex::towers
