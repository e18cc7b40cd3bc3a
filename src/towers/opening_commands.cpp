#include "towers/opening_commands.h"

#include "shared/gauges/upright_gauges.h"
#include "shared/manholes/manhole_editor.h"
#include "shared/nozzles/nozzle_editor.h"
#include "shared/nozzles/vessel_forms.h"
#include "shared/sight_glasses/sight_glass_editor.h"

#include <algorithm>

namespace korvex::towers {
namespace {

/// A single that is read by its integer part.
struct WholeSingle : Plain {
    static void read(const std::string& text, float& value) { value = static_cast<float>(integerPart(text)); }
};

/// Only the two ratings below 1 MPa get the zero before their point.
struct Rating : Plain {
    static std::string write(float value) {
        return value == .25F || value == .6F ? Decimal::write(value) : numberText(value);
    }
};

/// The entries of each zone, as stored.
template <class Entry, std::size_t Zones>
using ZoneEntries = std::array<std::vector<Entry>, Zones>;

template <class Entry, std::size_t Zones>
ZoneEntries<Entry, Zones> loadEach(const RecordFile& records, const std::array<RecordList, Zones>& zones,
                                   const FieldMap<Entry>& map) {
    ZoneEntries<Entry, Zones> entries;
    for (std::size_t zone = 0; zone < Zones; ++zone) entries[zone] = loadList(records, zones[zone], map);
    return entries;
}

/// The entries of all zones, zone after zone.
template <class Entry, std::size_t Zones>
std::vector<Entry> joined(const ZoneEntries<Entry, Zones>& entries) {
    std::vector<Entry> all;
    for (const std::vector<Entry>& zone : entries) all.insert(all.end(), zone.begin(), zone.end());
    return all;
}

/// Stores each entry in the zone of its code. One without a known code can only be an entry that was stored so
/// and came back unchanged: it stays in the zone it was read from.
template <class Entry, std::size_t Zones, class ZoneOf>
void storeByCode(RecordFile& records, const std::array<RecordList, Zones>& zones, const FieldMap<Entry>& map,
                 const std::vector<Entry>& entries, const ZoneEntries<Entry, Zones>& read, ZoneOf zoneOf) {
    storeZones(records, zones, map, entries, [&](const Entry& entry) {
        if (const int zone = zoneOf(entry); zone >= 0 && zone < static_cast<int>(Zones)) return zone;
        for (std::size_t zone = 0; zone < Zones; ++zone)
            if (std::find(read[zone].begin(), read[zone].end(), entry) != read[zone].end())
                return static_cast<int>(zone);
        return -1;
    });
}

using N = nozzles::Nozzle;

// A text longer than the editor's cells stays whole until the designer edits it.
template <class Size, class Pressure>
constexpr auto nozzleFields = fields(
    field<&N::NzMark>(1), field<&N::NzPairing>(2), field<&N::NzAzimuth>(3), field<&N::NzPosition>(4),
    field<&N::NzAngleB>(5), field<&N::NzOD>(6, Size{}), field<&N::NzWall>(7, Size{}), field<&N::NzHeight>(8),
    field<&N::NzInnerT>(9, Size{}), field<&N::NzInnerAngle>(10), field<&N::NzStd>(11), field<&N::NzDN>(12),
    field<&N::NzPN>(13, Pressure{}), field<&N::NzFace>(14), field<&N::NzPad>(15), field<&N::NzPadWall>(16),
    field<&N::NzPadMat>(17), field<&N::NzPipeMat>(18), field<&N::NzFlangeMat>(19), field<&N::NzPurpose>(20),
    field<&N::NzView>(21), field<&N::NzItem22>(22), field<&N::NzPart>(23), field<&N::NzItem24>(24));

/// In the order of the part codes, from 1: upper head, shell, lower head.
using NozzleZones = std::array<RecordList, 3>;

constexpr NozzleZones nozzleZones(int furtherShellRecord) {
    return {{{{8, 9}, {120, 10}}, {{8, 5}, {80, 20}, {furtherShellRecord, 40}}, {{8, 14}, {106, 2}}}};
}

/// `read` is in the order of `zones`, `stored` in that of the list.
void enterNozzles(Tower& tower, const NozzleZones& zones, const FieldMap<N>& map, const std::vector<N>& stored,
                  const ZoneEntries<N, 3>& read) {
    const auto store = [&](const std::vector<N>& nozzles) {
        storeByCode(tower.records, zones, map, nozzles, read,
                    [](const N& nozzle) { return nozzle.NzPart - 1; });
    };
    const auto edit = [&](const std::vector<N>& shown) {
        return nozzles::editNozzles(tower.installation, shown, tower.pipeSeries,
                                    nozzles::towerForm({zones[0].room(), zones[1].room(), zones[2].room()}));
    };
    if (!editUntilStored(tower.records, stored, edit, store))
        writeBackRead(tower, zones, [&] { store(stored); });
}

/// The shell's list, then the head's.
using OpeningZones = std::array<RecordList, 2>;
constexpr OpeningZones manholeZones{{{{8, 2}, {20, 20}}, {{8, 6}, {100, 2}}}};
constexpr OpeningZones handholeZones{{{{8, 3}, {40, 20}}, {{8, 7}, {102, 2}}}};
constexpr OpeningZones sightGlassZones{{{{8, 4}, {60, 10}}, {{8, 8}, {104, 2}}}};

int zoneOfLocation(int code) {
    return indexOf(std::array{4, 1}, code);
}

using M = manholes::ManHoleRec;
constexpr auto manholeFields = fields(
    field<&M::Number>(1), field<&M::AzimuthB>(2), field<&M::PosR>(3), field<&M::AngleA>(4), field<&M::StdNo>(5),
    field<&M::DN>(6), field<&M::Pressure>(7), field<&M::FaceCode>(8), field<&M::Projection>(9),
    field<&M::PadOD>(10), field<&M::PadThick>(11), field<&M::PadMaterial>(12), field<&M::Material>(13),
    field<&M::OpenAngle>(14), field<&M::ViewCode>(15), field<&M::GasketDesig>(16, Untrimmed{}),
    field<&M::DesigEnd>(17, Untrimmed{}), field<&M::GrooveCode>(18), field<&M::LocCode>(19),
    field<&M::GasketName>(20, Untrimmed{}), field<&M::GasketType>(21, Untrimmed{}),
    field<&M::GasketMatCode>(22, Untrimmed{}), field<&M::CoverType>(23, Untrimmed{}));

void enterOpenings(Tower& tower, const OpeningZones& zones, manholes::ManHoleKind kind) {
    const auto read = loadEach(tower.records, zones, manholeFields);
    const std::vector<M> stored = joined(read);
    const auto store = [&](const std::vector<M>& openings) {
        storeByCode(tower.records, zones, manholeFields, openings, read,
                    [](const M& opening) { return zoneOfLocation(opening.LocCode); });
    };
    const auto edit = [&](const std::vector<M>& shown) {
        return editManholes(tower.installation, shown, towerManholes(kind));
    };
    if (!editUntilStored(tower.records, stored, edit, store))
        writeBackRead(tower, zones, [&] { store(stored); });
}

using S = sight_glasses::MirrorEntry;
constexpr auto sightGlassFields =
    fields(field<&S::Number>(1), field<&S::Azimuth>(2), field<&S::Position>(3), field<&S::Angle>(4),
           field<&S::Standard>(5), field<&S::DN>(6), field<&S::PN>(7, Decimal{}), field<&S::GlassMatCode>(8),
           field<&S::PadOD>(10, WholeSingle{}), field<&S::PadThick>(11), field<&S::PadMaterial>(12),
           field<&S::ViewCode>(13), field<&S::LocationCode>(14), field<&S::BevelCode>(15));

using G = gauges::YmjRec;
constexpr RecordList levelGauges{{8, 12}, {134, 5}};
constexpr auto gaugeFields = fields(
    field<&G::UpNozzle>(1), field<&G::LowNozzle>(2), field<&G::SetAzimuth>(3, Decimal{}),
    field<&G::SetHeight>(4, Decimal{}), field<&G::NozzleOD>(5, Rounded{}), field<&G::NozzleThick>(6, Decimal{}),
    field<&G::NozzleExt>(7, Rounded{}), field<&G::NozzleMat>(8), field<&G::FlangeStd>(9),
    field<&G::FlangeDN>(10, Rounded{}), field<&G::FlangePN>(11, Decimal{}),
    field<&G::FlangeFace>(12, Rounded{}), field<&G::GaugeStd>(13), field<&G::StyleCode>(14, Rounded{}),
    field<&G::PressClass>(15, Decimal{}), field<&G::GaugeLen>(16, Rounded{}), field<&G::BodyMat>(17, Rounded{}),
    field<&G::GaugeWeight>(18, Decimal{}), field<&G::LowNozzlePos>(19, Decimal{}),
    field<&G::ViewSide>(20, Rounded{}), field<&G::FlangeMat>(21), field<&G::SpareCode>(22, Rounded{}));

} // namespace

/// The shell's nozzles come first, and each nozzle's record says where it sits.
void enterTrayTowerNozzles(Tower& tower) {
    constexpr NozzleZones zones = nozzleZones(361);
    constexpr auto& map = nozzleFields<Decimal, Decimal>;
    const auto read = loadEach(tower.records, zones, map);
    enterNozzles(tower, zones, map, joined(ZoneEntries<N, 3>{read[1], read[0], read[2]}), read);
}

/// The nozzles come from top to bottom, and the list that holds one says where it sits.
void enterPackedTowerNozzles(Tower& tower) {
    constexpr NozzleZones zones = nozzleZones(261);
    constexpr auto& map = nozzleFields<Plain, Rating>;
    auto read = loadEach(tower.records, zones, map);
    for (std::int16_t part = 1; part <= 3; ++part)
        for (N& nozzle : read[part - 1]) nozzle.NzPart = part;
    enterNozzles(tower, zones, map, joined(read), read);
}

void enterManholes(Tower& tower) {
    enterOpenings(tower, manholeZones, manholes::ManHoleKind::Manhole);
}

void enterHandholes(Tower& tower) {
    enterOpenings(tower, handholeZones, manholes::ManHoleKind::Handhole);
}

void enterSightGlasses(Tower& tower) {
    const auto read = loadEach(tower.records, sightGlassZones, sightGlassFields);
    const std::vector<S> stored = joined(read);
    const auto store = [&](const std::vector<S>& glasses) {
        storeByCode(tower.records, sightGlassZones, sightGlassFields, glasses, read,
                    [](const S& glass) { return zoneOfLocation(glass.LocationCode); });
    };
    const auto edit = [&](const std::vector<S>& shown) {
        return editSightGlasses(tower.installation, shown, sight_glasses::towerSightGlasses());
    };
    if (!editUntilStored(tower.records, stored, edit, store))
        writeBackRead(tower, sightGlassZones, [&] { store(stored); });
}

void enterLevelGauges(Tower& tower) {
    enterList(tower, levelGauges, gaugeFields, [&](const std::vector<G>& stored) {
        return editUprightGauges(tower.installation, stored, tower.pipeSeries, levelGauges.room());
    });
}

} // namespace korvex::towers
