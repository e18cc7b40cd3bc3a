#pragma once

#include "sphere/record_map.h"

#include <optional>

namespace korvex::sphere {

/// A nozzle is its record, so that one which is not stored again goes back as it came.
using NozzleEntry = ProjRec;

namespace nozzle {

/// The fields of a NozzleEntry.
enum Field {
    number = 1,
    azimuth,
    radius,
    outsideDiameter,
    thickness,
    place,
    material,
    purpose,
    standard,
    pressure,
    dn,
    facing,      ///< its code among FaceNames
    arrangement, ///< from 1
    flangeMaterial,
    kind,          ///< 1 forging, 2 and 3 thick pipe, 4 and 5 pad, 6 and 7 short thick pipe
    reinforcement, ///< the first of the kind's own fields
    state = 25     ///< 1 stored, -1 deleted
};

} // namespace nozzle

/// The 24 places for nozzles, counted from 0. A nozzle keeps its place, so there may be gaps.
class NozzleSlots {
public:
    NozzleSlots() = default;
    explicit NozzleSlots(const RecordFile& records);

    NozzleEntry& operator[](int slot) { return NozzleEntries.at(slot); }
    const NozzleEntry& operator[](int slot) const { return NozzleEntries.at(slot); }
    /// Number, flange standard and DN.
    std::string label(int slot) const;

    /// The slots of the nozzle list, in its order.
    const std::vector<int>& listed() const { return EntryListMap; }
    bool isFull() const { return std::ssize(EntryListMap) >= at::nozzles.size; }
    std::vector<int> deleted() const;
    /// The first slot that is free or deleted, other than `except`.
    std::optional<int> firstVacant(int except = -1) const;

    /// Adds the slot at the end of the list, unless it is there already.
    void list(int slot);
    /// Takes it off the list. Its fields stay, for `restore`.
    void remove(int slot);
    /// Brings a deleted slot back, or with -1 none, and puts the list into the order of the slots.
    void restore(int slot);

    /// The entries that hold something and are not deleted, in the order of the slots.
    std::vector<NozzleEntry> live() const;
    /// All 24 records; all but the live ones are blank.
    RecordFile::Changes records() const;

private:
    bool isDeleted(int slot) const { return (*this)[slot].single(nozzle::state) == -1; }
    bool isVacant(int slot) const;

    std::array<NozzleEntry, at::nozzles.size> NozzleEntries;
    std::vector<int> EntryListMap;
};

} // namespace korvex::sphere
