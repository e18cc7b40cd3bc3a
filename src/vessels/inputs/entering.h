#pragma once

#include "formats/record_list.h"
#include "shared/suite/stores.h"

// The ways in which a command moves a component between the records and its editor. `edit` takes the
// stored value, and hands back another or nothing.
namespace korvex::vessels {

/// The vessels read a whole number to the nearest, and a text keeps its leading blanks.
struct AsEntered {
    template <class Value>
    static void read(const std::string& text, Value& value) {
        Conversion<Value>::read(text, value);
    }
    template <class Value>
    static std::string write(const Value& value) {
        return Conversion<Value>::write(value);
    }

private:
    template <class Value>
    using Conversion = std::conditional_t<std::is_same_v<Value, std::string>, Untrimmed,
                                          std::conditional_t<std::is_floating_point_v<Value>, Plain, Rounded>>;
};

/// A field with the vessels' usual conversion.
template <auto... Members>
constexpr auto slot(int number) {
    return field<Members...>(number, AsEntered{});
}

/// A text of which only the first characters are read.
template <int Width>
struct Cut : Untrimmed {
    static void read(const std::string& text, std::string& value) { value = trimRight(left(text, Width)); }
};

/// A text that is read as the number it holds, "0" for a blank.
struct Numeric : Plain {
    static void read(const std::string& text, std::string& value) { value = numberText(numberValue(text)); }
};

/// What an editor hands back, unless it was left by Cancel or the close box, or by an OK that changed
/// nothing. Then the command writes back what it read (`writeBackAsRead`), and takes none of the steps that
/// follow a change.
template <class Value>
std::optional<Value> changed(std::optional<Value> edited, const Value& stored) {
    if (edited && *edited == stored) return std::nullopt;
    return edited;
}

/// Shows `edit` on `stored` and has `store` store a change, until it is stored or the editor is left
/// without one (`editUntilStored`). What was stored, if anything.
template <class Value, class Edit, class Store>
std::optional<Value> storeChange(RecordFile& records, const Value& stored, Edit&& edit, Store&& store) {
    return editUntilStored(
        records, stored, [&](const Value& shown) { return changed(edit(shown), stored); }, store);
}

template <class Value, class Edit>
void enterRecord(RecordFile& records, int record, const FieldMap<Value>& map, Edit edit) {
    const Value stored = map.load(records, record);
    if (!storeChange(records, stored, edit, [&](const Value& value) { map.store(records, record, value); }))
        writeBackAsRead(records, [&] { map.store(records, record, stored); });
}

/// Whether every field of the record is blank.
inline bool holdsNothing(const ProjRec& record) {
    for (int field = 1; field <= ProjRec::fieldCount; ++field)
        if (!record.text(field).empty()) return false;
    return true;
}

/// A component that a vessel has once or not at all.
struct OptionalRecord {
    int record = 0;
    FieldAt presence;
};

/// The record of a component that is not present is blanked, once the designer has changed it. One that was
/// never entered stays blank, and is counted as none.
template <class Value, class Edit, class IsPresent>
void enterOptional(RecordFile& records, OptionalRecord at, const FieldMap<Value>& map, Edit edit,
                   IsPresent isPresent) {
    const Value stored = map.load(records, at.record);
    const auto store = [&](const Value& value) {
        const bool present = isPresent(value);
        records.write(at.record, present ? map.write(value, records.read(at.record)) : ProjRec{});
        records.set(at.presence, present ? 1 : 0);
    };
    if (storeChange(records, stored, edit, store)) return;
    if (!isPresent(stored) && holdsNothing(records.read(at.record))) {
        records.write(at.record, ProjRec{});
        records.set(at.presence, 0);
        return;
    }
    writeBackAsRead(records, [&] { records.write(at.record, map.write(stored, records.read(at.record))); });
}

inline constexpr auto isNumbered = [](const auto& pipe) { return !isBlank(pipe.Number); };

/// Whether the list was stored.
template <class Entry, class Edit>
bool enterList(RecordFile& records, const RoundedList& list, const FieldMap<Entry>& map, Edit edit) {
    const std::vector<Entry> stored = loadList(records, list, map);
    if (storeChange(records, stored, edit,
                    [&](const std::vector<Entry>& entries) { storeList(records, list, map, entries); }))
        return true;
    writeBackAsRead(records, [&] { storeList(records, list, map, stored); });
    return false;
}

/// The openings of one kind on one part of the vessel. No record holds the place: the zone tells it.
struct Zone {
    RoundedList list;
    std::int16_t place = 0;
    /// The records hold the view's code less this.
    int viewOffset = 0;
};
using Zones = std::vector<Zone>;

template <class Entry>
struct ZonedFields {
    FieldMap<Entry> map;
    std::int16_t Entry::*place;
    std::int16_t Entry::*view;

    void shiftView(Entry& entry, int offset) const {
        entry.*view = static_cast<std::int16_t>(entry.*view + offset);
    }
};

/// The editor gets the entries of all zones as one list. Whether they were stored.
template <class Entry, class Edit>
bool enterZones(RecordFile& records, const Zones& zones, const ZonedFields<Entry>& fields, Edit edit) {
    std::vector<Entry> entries;
    std::vector<RecordList> lists;
    std::vector<std::int16_t> places;
    for (const Zone& zone : zones) {
        lists.push_back(zone.list);
        places.push_back(zone.place);
        for (Entry& entry : loadList(records, zone.list, fields.map)) {
            entry.*fields.place = zone.place;
            fields.shiftView(entry, zone.viewOffset);
            entries.push_back(entry);
        }
    }
    const auto zoneOf = [&](const Entry& entry) { return indexOf(places, entry.*fields.place); };
    const auto store = [&](std::vector<Entry> stored) {
        for (Entry& entry : stored) fields.shiftView(entry, -entryAt(zones, zoneOf(entry)).viewOffset);
        storeZones(records, lists, fields.map, stored, zoneOf);
    };
    if (storeChange(records, entries, edit, store)) return true;
    writeBackAsRead(records, [&] { store(entries); });
    return false;
}

} // namespace korvex::vessels
