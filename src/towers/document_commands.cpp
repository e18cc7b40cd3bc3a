#include "towers/document_commands.h"

#include "shared/documents/blank_parts.h"
#include "shared/documents/requirement_forms.h"
#include "shared/documents/title_block.h"
#include "shared/documents/weld_details.h"

#include <algorithm>

namespace korvex::towers {
namespace {

using namespace documents;

constexpr int titleBlockRecord = 192, titleBlockFields = 8;
/// The three groups of requirements lie in records 1 to 3.
constexpr int groupSizes[] = {21, 13, 16};
constexpr int weldMaterialsRecord = 4, firstWeldRodRecord = 210;
constexpr FieldAt weldTableSize{110, 1}, unusedRequirement{3, 17};

constexpr RecordList weldDetails{{8, 11}, {241, 6}}, blankParts{{8, 13}, {201, 9}};

constexpr auto weldDetailFields =
    fields(field<&DugEntry::DugNo>(1), field<&DugEntry::ThickD>(2), field<&DugEntry::ThickT>(3),
           field<&DugEntry::ThickE>(4), field<&DugEntry::DugName>(5));

constexpr auto part = &RegionPart::part;
constexpr auto blankPartFields =
    fields(field<&RegionPart::region>(1), field<&RegionPart::distance>(2), field<&RegionPart::notchWidth>(3),
           field<part, &BlankPart::unitWeight>(4), field<part, &BlankPart::drawingNumber>(5),
           field<part, &BlankPart::name>(6), field<part, &BlankPart::quantity>(7),
           field<part, &BlankPart::material>(8), field<part, &BlankPart::remark>(9));

Texts loadTexts(const RecordFile& records, int record, int count) {
    Texts texts;
    for (int field = 1; field <= count; ++field) texts.push_back(records.text({record, field}));
    return texts;
}

WeldRods::Line lineOf(const Texts& texts) {
    WeldRods::Line line;
    std::copy(texts.begin(), texts.end(), line.begin());
    return line;
}

template <class Range>
void storeTexts(RecordFile& records, int number, const Range& texts, int count) {
    ProjRec record = records.read(number);
    for (int field = 1; field <= count; ++field) record.set(field, trim(entryAt(texts, field - 1)));
    records.write(number, record);
}

} // namespace

void enterTitleBlock(Tower& tower) {
    const Texts stored = loadTexts(tower.records, titleBlockRecord, titleBlockFields);
    const auto store = [&](const Texts& texts) {
        storeTexts(tower.records, titleBlockRecord, texts, titleBlockFields);
    };
    const auto edited = editUntilStored(
        tower.records, titleBlockOf(stored),
        [&](const TitleBlock& shown) { return editTitleBlock(tower.installation, shown, towerTitleBlock()); },
        [&](const TitleBlock& block) { store(titleFields(block)); });
    if (!edited) store(stored);
}

void enterRequirements(Tower& tower) {
    RecordFile& records = tower.records;
    Requirements texts;
    int size = std::clamp(records.integer(weldTableSize), 0, WeldRods::room);
    for (int group = 0; group < std::ssize(groupSizes); ++group)
        texts.groups.push_back(loadTexts(records, group + 1, groupSizes[group]));
    texts.weldRods.materials = lineOf(loadTexts(records, weldMaterialsRecord, WeldRods::room));
    for (int row = 0; row < size; ++row)
        texts.weldRods.rods[row] = lineOf(loadTexts(records, firstWeldRodRecord + row, size));

    const auto store = [&](const Requirements& kept, int rows) {
        for (int group = 0; group < std::ssize(groupSizes); ++group)
            storeTexts(records, group + 1, kept.groups[group], groupSizes[group]);
        records.set(unusedRequirement, "");
        storeTexts(records, weldMaterialsRecord, kept.weldRods.materials, WeldRods::room);
        for (int row = 0; row < rows; ++row)
            storeTexts(records, firstWeldRodRecord + row, kept.weldRods.rods[row], rows);
        records.set(weldTableSize, rows);
    };
    // The stored size stays until the designer changes the table.
    const auto edited = editUntilStored(
        records, texts,
        [&](const Requirements& shown) {
            return editRequirements(tower.installation, shown, towerRequirements());
        },
        [&](const Requirements& entered) {
            store(entered, entered.weldRods != texts.weldRods ? entered.weldRods.count() : size);
        });
    if (!edited) store(texts, size);
}

void enterWeldDetails(Tower& tower) {
    // This count, unlike the others, is read to the nearest.
    tower.records.set(weldDetails.countField, roundedValue(tower.records.text(weldDetails.countField)));
    enterList(tower, weldDetails, weldDetailFields, [&](const WeldDetails& details) {
        return editWeldDetails(tower.installation, details, {.maxItems = weldDetails.room()});
    });
}

void enterBlankParts(Tower& tower) {
    enterList(tower, blankParts, blankPartFields, [&](const std::vector<RegionPart>& parts) {
        return editRegionParts(tower.installation, parts, {.limit = blankParts.room()});
    });
}

} // namespace korvex::towers
