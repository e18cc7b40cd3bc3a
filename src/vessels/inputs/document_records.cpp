#include "vessels/inputs/document_records.h"

#include "shared/documents/weld_details.h"
#include "vessels/inputs/entering.h"

#include <algorithm>
#include <utility>

namespace korvex::vessels {
namespace {

using namespace documents;

constexpr auto titleBlockFields =
    fields(slot<&TitleBlock::equipmentName>(1), slot<&TitleBlock::specification>(2), slot<&TitleBlock::note>(3),
           slot<&TitleBlock::projectNumber>(4), slot<&TitleBlock::drawingNumber>(5),
           slot<&TitleBlock::sheetCount>(6), slot<&TitleBlock::sheetCode>(7), slot<&TitleBlock::scale>(8));

constexpr auto weldDetailFields =
    fields(slot<&DugEntry::DugNo>(1), slot<&DugEntry::ThickD>(2), slot<&DugEntry::ThickT>(3),
           slot<&DugEntry::ThickE>(4), slot<&DugEntry::DugName>(5));

constexpr auto blankNumberFields =
    fields(slot<&BlankNumber::region>(1), slot<&BlankNumber::distance>(2), slot<&BlankNumber::notchWidth>(3));
constexpr auto blankPartFields =
    fields(slot<&BlankPart::drawingNumber>(1), slot<&BlankPart::name>(2), slot<&BlankPart::material>(3),
           slot<&BlankPart::quantity>(4), slot<&BlankPart::unitWeight>(5), slot<&BlankPart::remark>(6));

/// Calls `visit(field, text)` for every text of the requirements that has a field.
template <class Visit>
void forEachText(Requirements& texts, const RequirementRecords& at, Visit visit) {
    for (int group = 1; group <= std::ssize(at.groupSizes); ++group)
        for (int field = 1; field <= at.groupSizes[group - 1]; ++field)
            visit(FieldAt{group, field}, texts[{group, field}]);
    for (int row = 0; row < WeldRods::room; ++row) {
        visit(FieldAt{at.weldMaterials, row + 1}, texts.weldRods.materials[row]);
        for (int rod = 0; rod < WeldRods::room; ++rod)
            visit(FieldAt{at.firstWeldRods + row, rod + 1}, texts.weldRods.rods[row][rod]);
    }
}

/// A zone's records hold 1 for its left half and 2 for its right; the editor counts the halves of all zones.
struct ZoneHalves {
    BlankNumberZone zone;
    int regionOffset = 0;

    RoundedList parts(int number) const {
        return {{zone.list.recordOf(number), 4},
                {zone.firstPartRecord + number * BlankNumber::partRoom, BlankNumber::partRoom}};
    }

    void load(const RecordFile& records, std::vector<BlankNumber>& numbers) const {
        int position = 0;
        for (BlankNumber& number : loadList(records, zone.list, blankNumberFields)) {
            if (number.region != 1 && number.region != 2) number.keptSide = std::exchange(number.region, 1);
            number.region += regionOffset;
            number.parts = loadList(records, parts(position++), blankPartFields);
            numbers.push_back(number);
        }
    }

    void store(RecordFile& records, std::vector<BlankNumber> numbers) const {
        for (BlankNumber& number : numbers) number.region -= regionOffset;
        std::erase_if(numbers,
                      [](const BlankNumber& number) { return number.region < 1 || number.region > 2; });
        for (BlankNumber& number : numbers) number.region = number.keptSide.value_or(number.region);
        storeList(records, zone.list, blankNumberFields, numbers);
        int position = 0;
        for (const BlankNumber& number : numbers)
            storeList(records, parts(position++), blankPartFields, number.parts);
    }
};

} // namespace

void enterTitleBlockAt(Vessel& vessel, int record, const TitleBlockOptions& options) {
    enterRecord(vessel.records, record, titleBlockFields,
                [&](const TitleBlock& block) { return editTitleBlock(vessel.installation, block, options); });
}

void enterRequirementsAt(Vessel& vessel, const RequirementRecords& at, const RequirementsForm& form) {
    RecordFile& records = vessel.records;
    Requirements stored;
    forEachText(stored, at, [&](FieldAt field, std::string& text) {
        text = trimRight(records.read(field.record).padded(field.field));
    });
    editUntilStored(
        records, stored,
        [&](const Requirements& shown) { return editRequirements(vessel.installation, shown, form); },
        [&](Requirements edited) {
            forEachText(edited, at, [&](FieldAt field, const std::string& text) { records.set(field, text); });
        });
}

void enterWeldDetailsAt(Vessel& vessel, const RoundedList& list) {
    enterList(vessel.records, list, weldDetailFields, [&](const WeldDetails& details) {
        return editWeldDetails(vessel.installation, details, {.maxItems = list.room()});
    });
}

void enterBlankNumbersAt(Vessel& vessel, const BlankNumberZones& zones, const BlankNumberOptions& options) {
    const ZoneHalves all[] = {{zones.upperHead, 2}, {zones.shell, 0}, {zones.lowerHead, 4}};
    std::vector<BlankNumber> numbers;
    for (const ZoneHalves& zone : all) zone.load(vessel.records, numbers);
    const auto store = [&](const std::vector<BlankNumber>& entries) {
        for (const ZoneHalves& zone : all) zone.store(vessel.records, entries);
    };
    const auto edit = [&](const std::vector<BlankNumber>& shown) {
        return editBlankNumbers(vessel.installation, shown, options);
    };
    if (!storeChange(vessel.records, numbers, edit, store))
        writeBackAsRead(vessel.records, [&] { store(numbers); });
}

} // namespace korvex::vessels
