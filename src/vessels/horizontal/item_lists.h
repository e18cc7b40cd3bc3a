#pragma once

#include "platform/failure.h"
#include "shared/suite/stores.h"
#include "vessels/horizontal/project.h"

#include <algorithm>

namespace korvex::dovi {

/// One of the record lists over which an editor's items are spread.
template <class Item>
struct Zone {
    RecordList list;
    FieldMap<Item> map;
    /// Tells an item that has been loaded where it lies.
    std::function<void(Item&)> mark;
    std::function<bool(const Item&)> holds;
    /// Begins the message when the list is too long.
    std::string name;
};

/// The zone of a kind that has no other.
template <class Item>
Zone<Item> onlyZone(const RecordList& list, const FieldMap<Item>& map) {
    return {list, map, [](Item&) {}, [](const Item&) { return true; }};
}

/// The items of one kind, in the order of their zones.
template <class Item>
class ItemLists {
public:
    using Items = std::vector<Item>;

    ItemLists(Project& project, std::vector<Zone<Item>> zones) : project_(project), zones_(std::move(zones)) {}

    Items load() const {
        Items items;
        for (const Zone<Item>& zone : zones_)
            for (int i = 0; i < project_.counts.of(zone.list); ++i)
                zone.mark(items.emplace_back(zone.map.load(project_.records, zone.list.recordOf(i))));
        return items;
    }

    /// Fails with a message for the designer if a zone has no room for its items.
    void checkRoom(const Items& items) const {
        for (const Zone<Item>& zone : zones_)
            if (std::ranges::count_if(items, zone.holds) > zone.list.room())
                throw Failure(zone.name + "最多只能输入" + numberText(zone.list.room()) + "个!");
    }

    /// Shows an editor through `edit` on the items, and stores what it hands back, until that is stored or the
    /// editor is left without it (`editUntilStored`).
    template <class Edit>
    void enter(Edit&& edit) const {
        editUntilStored(project_.records, load(), edit, [this](const Items& items) { store(items); });
    }

    /// Takes what an editor has handed back. An item of no zone is not stored.
    void store(const std::optional<Items>& items) const {
        if (!items) return;
        checkRoom(*items);
        RecordFile::Changes changes;
        ZoneCounts counts = project_.counts;
        for (const Zone<Item>& zone : zones_) {
            int count = 0;
            for (const Item& item : *items) {
                if (!zone.holds(item)) continue;
                const int number = zone.list.recordOf(count++);
                changes.emplace_back(number, zone.map.write(item, project_.records.read(number)));
            }
            counts.set(zone.list, count);
        }
        project_.records.write(changes);
        project_.counts = counts;
    }

private:
    Project& project_;
    std::vector<Zone<Item>> zones_;
};

} // namespace korvex::dovi
