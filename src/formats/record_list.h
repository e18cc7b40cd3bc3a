#pragma once

#include "formats/field_map.h"

#include <span>

namespace korvex {

/// Consecutive records.
struct RecordBlock {
    int first = 0;
    int size = 0;
};

/// Where a list lies in a project: its count, its records, and those it goes on in when they are full.
///
///     constexpr RecordList shellNozzles{{8, 5}, {80, 20}, {361, 40}};
struct RecordList {
    FieldAt countField;
    RecordBlock block;
    RecordBlock overflow;
    /// The towers take a stored count's integer part, the vessels round it.
    bool roundsCount = false;

    constexpr int room() const { return block.size + overflow.size; }
    /// The record of an entry, counted from 0.
    constexpr int recordOf(int entry) const {
        return entry < block.size ? block.first + entry : overflow.first + entry - block.size;
    }

    /// The stored count, within the room.
    int count(const RecordFile& file) const;
    /// Fails with a message for the designer if so many entries do not fit.
    void checkRoom(std::size_t entries) const;
    /// Writes the entries and their count. Records beyond them keep their content.
    void store(RecordFile& file, const std::vector<ProjRec>& entries) const;
};

/// A list of the vessels, which read every whole number to the nearest, their counts too.
struct RoundedList : RecordList {
    constexpr RoundedList() : RecordList{.roundsCount = true} {}
    constexpr RoundedList(FieldAt count, RecordBlock block, RecordBlock overflow = {})
        : RecordList{count, block, overflow, true} {}
};

template <class Entry>
std::vector<Entry> loadList(const RecordFile& file, const RecordList& list, const FieldMap<Entry>& map) {
    std::vector<Entry> entries;
    for (int i = 0, count = list.count(file); i < count; ++i)
        entries.push_back(map.load(file, list.recordOf(i)));
    return entries;
}

/// A list that does not fit is refused whole.
template <class Entry>
void storeList(RecordFile& file, const RecordList& list, const FieldMap<Entry>& map,
               const std::vector<Entry>& entries) {
    std::vector<ProjRec> records;
    for (const Entry& entry : entries)
        records.push_back(map.write(entry, file.read(list.recordOf(static_cast<int>(records.size())))));
    list.store(file, records);
}

// Entries that an editor shows as one list may lie in several, one for each zone: shell, upper head, ...

template <class Entry>
std::vector<Entry> loadZones(const RecordFile& file, std::span<const RecordList> zones,
                             const FieldMap<Entry>& map) {
    std::vector<Entry> entries;
    for (const RecordList& zone : zones)
        for (Entry& entry : loadList(file, zone, map)) entries.push_back(std::move(entry));
    return entries;
}

/// `zoneOf(entry)` is a position in `zones`; an entry of no zone is not stored. If one zone overflows,
/// nothing is stored.
template <class Entry, class ZoneOf>
void storeZones(RecordFile& file, std::span<const RecordList> zones, const FieldMap<Entry>& map,
                const std::vector<Entry>& entries, ZoneOf zoneOf) {
    std::vector<std::vector<Entry>> sorted(zones.size());
    for (const Entry& entry : entries)
        if (const auto zone = static_cast<std::size_t>(zoneOf(entry)); zone < zones.size())
            sorted[zone].push_back(entry);

    for (std::size_t zone = 0; zone < zones.size(); ++zone) zones[zone].checkRoom(sorted[zone].size());
    for (std::size_t zone = 0; zone < zones.size(); ++zone) storeList(file, zones[zone], map, sorted[zone]);
}

} // namespace korvex
