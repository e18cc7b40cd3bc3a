#pragma once

#include "formats/records.h"
#include "forms/messages.h"
#include "platform/failure.h"

#include <optional>
#include <utility>

namespace korvex {

/// Shows an editor through `edit` on `shown`, and has `store` store what it hands back. A store that fails,
/// as on a full disk, leaves the records as they were and says why, and the editor shows again what it
/// handed back, so that what the designer typed is there to be stored once more. Hands back what was
/// stored, or nothing once the editor is left by Cancel or its close box.
template <class Value, class Edit, class Store>
std::optional<Value> editUntilStored(RecordFile& records, Value shown, Edit&& edit, Store&& store) {
    while (true) {
        std::optional<Value> edited = edit(std::as_const(shown));
        if (!edited) return edited;
        const RecordFile before = records;
        try {
            store(std::as_const(*edited));
            return edited;
        } catch (const Failure& failure) {
            records = before;
            warn(failure.what());
            shown = std::move(*edited);
        }
    }
}

} // namespace korvex
