#include "towers/flange_commands.h"

#include "platform/files.h"
#include "shared/flanges/connection_parts_editor.h"
#include "shared/flanges/equipment_flange.h"
#include "shared/rings/ring_editor.h"
#include "shared/supports/support_editor.h"
#include "towers/commands.h"

#include <algorithm>

namespace korvex::towers {
namespace {

using flanges::FlangeData;
using flanges::FlangeJoint;
using rings::Ring;
using supports::SupportRec;

constexpr RecordList flangePairs{{7, 2}, {10, 5}, {70, 5}};
constexpr RecordList stiffeningRings{{8, 1}, {15, 5}};
constexpr int supportRecord = 240;

/// Every pair's record repeats what the pairs share.
struct FlangePair {
    float height = 0;
    FlangeData shared;
};

template <auto... Members>
constexpr auto sharedField(int number) {
    return field<&FlangePair::shared, Members...>(number);
}

template <auto Member>
constexpr auto jointField(int number) {
    return sharedField<&FlangeData::joint, Member>(number);
}

constexpr auto pairFields =
    fields(field<&FlangePair::height>(1), sharedField<&FlangeData::PN>(2),
           sharedField<&FlangeData::StdIndex>(3), sharedField<&FlangeData::FacingCode>(4),
           jointField<&FlangeJoint::FlangeMat>(5), jointField<&FlangeJoint::RingMat>(6),
           jointField<&FlangeJoint::StudStd>(7), jointField<&FlangeJoint::StudMat>(8),
           jointField<&FlangeJoint::NutStd>(9), jointField<&FlangeJoint::NutMat>(10),
           jointField<&FlangeJoint::GasketStd>(11), jointField<&FlangeJoint::GasketMat>(12),
           jointField<&FlangeJoint::GasketThick>(13), sharedField<&FlangeData::PairCount>(14));

/// A text that is read as the number it holds: "0.5", and "0" for a blank.
struct Decimal : Untrimmed {
    static void read(const std::string& text, std::string& value) {
        value = FormatNumberDigits(singleValue(text), 0);
    }
};

using Link = PipeLinkRec;
constexpr auto linkFields =
    fields(field<&Link::BoltMaterial>(1, Untrimmed{}), field<&Link::BoltStandard>(2, Untrimmed{}),
           field<&Link::NutMaterial>(3, Untrimmed{}), field<&Link::NutStandard>(4, Untrimmed{}),
           field<&Link::GasketMaterial>(5, Untrimmed{}), field<&Link::GasketThickness>(6, Decimal{}),
           field<&Link::GasketStandard>(7, Untrimmed{}), field<&Link::GasketName>(8, Untrimmed{}),
           field<&Link::BoltKind>(9, Rounded{}), field<&Link::GasketTypeCode>(10, Untrimmed{}),
           field<&Link::GasketKind>(11, Rounded{}));

constexpr auto supportFields =
    fields(field<&SupportRec::SupportCount>(1), field<&SupportRec::SupportAngle>(2),
           field<&SupportRec::SupportHeight>(3), field<&SupportRec::SupportViewSide>(4),
           field<&SupportRec::SupportNumber>(5), field<&SupportRec::SupportCategory>(6),
           field<&SupportRec::PadMaterial>(7), field<&SupportRec::PadThickness>(8),
           field<&SupportRec::SupportModel>(9));

constexpr auto ringFields =
    fields(field<&Ring::RingPos>(1), field<&Ring::RingMount>(2), field<&Ring::RingProfile>(3),
           field<&Ring::RingSize>(4), field<&Ring::RingMaterial>(5), field<&Ring::RingWidth>(6),
           field<&Ring::RingThick>(7));

FlangeData loadFlanges(const RecordFile& records, int dn) {
    const std::vector<FlangePair> pairs = loadList(records, flangePairs, pairFields);
    FlangeData flange = pairs.empty() ? FlangeData{} : pairs.back().shared;
    flange.DN = dn;
    // The count in the main parameters is the one that every reader follows; a pair's own copy may lag behind.
    flange.PairCount = toInt16(static_cast<int>(pairs.size()));
    for (const FlangePair& pair : pairs) flange.Height.push_back(pair.height);
    return flange;
}

} // namespace

std::optional<int> enterFlangePairs(Tower& tower, int dn) {
    const FlangeData stored = loadFlanges(tower.records, dn);
    const auto store = [&](const FlangeData& flange) {
        std::vector<FlangePair> pairs;
        for (int i = 0; i < flange.PairCount; ++i) pairs.push_back({flange.Height[i], flange});
        storeList(tower.records, flangePairs, pairFields, pairs);
    };
    const auto edited = editUntilStored(
        tower.records, stored,
        [&](const FlangeData& shown) {
            return flanges::editEquipmentFlange(tower.installation, shown, flanges::towerFlangeForm());
        },
        store);
    if (!edited) {
        writeBackRead(tower, {&flangePairs, 1}, [&] { store(stored); });
        return std::nullopt;
    }
    return edited->PairCount;
}

void enterConnectionParts(Tower& tower) {
    const flanges::ConnectionParts stored{linkFields.load(tower.records, at::connectionParts),
                                          tower.pipeSeries};
    const auto store = [&](flanges::ConnectionParts parts) {
        linkFields.store(tower.records, at::connectionParts, parts.link);
        tower.fastenerList.write(boltList(parts.link, parts.series));
        tower.pipeSeries = parts.series;
    };
    const auto edited = editUntilStored(
        tower.records, stored,
        [&](const flanges::ConnectionParts& shown) {
            return flanges::editConnectionParts(tower.installation, shown,
                                                {.PipeLinkLoaded = flanges::holdsStoredChoice(stored.link)});
        },
        store);
    if (!edited) store(stored);
}

void writeFastenerListForRun(const Tower& tower) {
    if (tower.fastenerList.bytes()) return tower.fastenerList.writeForRun();
    PipeLinkRec link = linkFields.load(tower.records, at::connectionParts);
    if (flanges::holdsStoredChoice(link))
        replaceFile(tower.fastenerList.file(),
                    boltList(link, tower.pipeSeries)); // whole, as the list is handed on
}

void enterSupport(Tower& tower) {
    const SupportRec stored = supportFields.load(tower.records, supportRecord);
    if (!editUntilStored(
            tower.records, stored,
            [&](const SupportRec& shown) {
                return supports::editSupport(tower.installation, shown, supports::towerSupportForm());
            },
            [&](const SupportRec& entered) { supportFields.store(tower.records, supportRecord, entered); }))
        writeBackAsRead(tower.records, [&] { supportFields.store(tower.records, supportRecord, stored); });
}

void enterRings(Tower& tower) {
    const rings::Rings stored = loadList(tower.records, stiffeningRings, ringFields);
    if (!editUntilStored(
            tower.records, stored,
            [&](const rings::Rings& shown) {
                return rings::editRings(tower.installation, shown, rings::towerRingForm());
            },
            [&](const rings::Rings& entered) {
                storeList(tower.records, stiffeningRings, ringFields, entered);
            }))
        writeBackRead(tower, {&stiffeningRings, 1},
                      [&] { storeList(tower.records, stiffeningRings, ringFields, stored); });
}

} // namespace korvex::towers
