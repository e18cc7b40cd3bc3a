#include "sphere/nozzle_slots.h"

#include <algorithm>

namespace korvex::sphere {
namespace {

/// A nozzle without a number is still one, with all that is stored of it.
bool holdsNothing(const NozzleEntry& entry) {
    for (int field = 1; field <= ProjRec::fieldCount; ++field)
        if (!entry.text(field).empty()) return false;
    return true;
}

} // namespace

NozzleSlots::NozzleSlots(const RecordFile& records) {
    for (int slot = 0; slot < at::nozzles.size; ++slot) {
        const NozzleEntry entry = records.read(at::nozzles.first + slot);
        if (holdsNothing(entry)) continue;
        (*this)[slot] = entry;
        EntryListMap.push_back(slot);
    }
}

std::string NozzleSlots::label(int slot) const {
    const NozzleEntry& entry = (*this)[slot];
    return join({entry.text(nozzle::number), entry.text(nozzle::standard), entry.text(nozzle::dn)}, " ");
}

bool NozzleSlots::isVacant(int slot) const {
    return holdsNothing((*this)[slot]) || isDeleted(slot);
}

std::vector<int> NozzleSlots::deleted() const {
    std::vector<int> found;
    for (int slot = 0; slot < at::nozzles.size; ++slot)
        if (isDeleted(slot)) found.push_back(slot);
    return found;
}

std::optional<int> NozzleSlots::firstVacant(int except) const {
    // A listed nozzle whose number has just been erased is still in use.
    for (int slot = 0; slot < at::nozzles.size; ++slot)
        if (slot != except && isVacant(slot) && indexOf(EntryListMap, slot) < 0) return slot;
    return std::nullopt;
}

void NozzleSlots::list(int slot) {
    if (indexOf(EntryListMap, slot) < 0) EntryListMap.push_back(slot);
}

void NozzleSlots::remove(int slot) {
    (*this)[slot].set(nozzle::state, -1);
    std::erase(EntryListMap, slot);
}

void NozzleSlots::restore(int slot) {
    if (slot >= 0) {
        (*this)[slot].set(nozzle::state, 1);
        list(slot);
    }
    std::ranges::sort(EntryListMap);
}

std::vector<NozzleEntry> NozzleSlots::live() const {
    std::vector<NozzleEntry> entries;
    for (int slot = 0; slot < at::nozzles.size; ++slot)
        if (!isVacant(slot)) entries.push_back((*this)[slot]);
    return entries;
}

RecordFile::Changes NozzleSlots::records() const {
    RecordFile::Changes changes;
    for (int slot = 0; slot < at::nozzles.size; ++slot)
        changes.emplace_back(at::nozzles.first + slot, isVacant(slot) ? ProjRec{} : (*this)[slot]);
    return changes;
}

} // namespace korvex::sphere
