#include "vessels/horizontal/component_commands.h"

#include "shared/gauges/horizontal_gauges.h"
#include "shared/manholes/manhole_editor.h"
#include "shared/nozzles/nozzle_editor.h"
#include "shared/nozzles/vessel_forms.h"
#include "shared/sight_glasses/sight_glass_editor.h"
#include "vessels/horizontal/component_fields.h"
#include "vessels/horizontal/item_lists.h"

namespace korvex::dovi {
namespace {

/// The zone of the items whose `member` is `code`.
template <class Item>
Zone<Item> zoneOf(const RecordList& list, const FieldMap<Item>& map, std::string Item::*member, int code) {
    return {list, map, [=](Item& item) { item.*member = numberText(code); },
            [=](const Item& item) { return numberValue(item.*member) == code; }};
}

template <class Item, class Code>
Zone<Item> zoneOf(const RecordList& list, const FieldMap<Item>& map, Code Item::*member, Code code) {
    return {list, map, [=](Item& item) { item.*member = code; },
            [=](const Item& item) { return item.*member == code; }};
}

template <class Item>
std::vector<Zone<Item>> openingZones(const at::Zones& lists, const FieldMap<Item>& map,
                                     std::int16_t Item::*location) {
    return {zoneOf(lists.leftHead, map, location, openings::onLeftHead),
            zoneOf(lists.rightHead, map, location, openings::onRightHead),
            zoneOf(lists.shell, map, location, openings::onShell)};
}

openings::Walls wallsOf(const MainData& main) {
    return {{main.ShellThick, main.ShellMaterial}, {main.HeadThick, main.HeadMaterial}};
}

void enterOpenings(Project& project, const at::Zones& zones, manholes::ManHoleKind kind) {
    const ItemLists lists{project, openingZones(zones, manholeFields, &manholes::ManHoleRec::LocCode)};
    lists.enter([&](const auto& shown) {
        return editManholes(project.installation, shown,
                            horizontalVesselManholes(kind, wallsOf(project.main())));
    });
}

Zone<OutletPipe> headOutlets(const RecordList& list, int place, const char* name) {
    return {list, paddedOutletFields,
            [place](OutletPipe& pipe) {
                pipe.type = OutletType::OnHead;
                pipe.place = numberText(place);
            },
            [place](const OutletPipe& pipe) {
                return pipe.type == OutletType::OnHead && numberValue(pipe.place) == place;
            },
            name};
}

Zone<OutletPipe> shellOutlets(const RecordList& list, const FieldMap<OutletPipe>& map, OutletType type,
                              const char* name) {
    Zone<OutletPipe> zone = zoneOf(list, map, &OutletPipe::type, type);
    zone.name = name;
    return zone;
}

/// The lower half's code follows that of the upper half.
Zone<BlankPart> blankPartsOn(const RecordList& list, int upperHalf, const char* name) {
    return {.list = list,
            .map = blankPartFields,
            .mark = [](BlankPart&) {},
            .holds =
                [upperHalf](const BlankPart& part) {
                    const int region = roundedValue(part.region);
                    return region == upperHalf || region == upperHalf + 1;
                },
            .name = name};
}

} // namespace

void enterNozzles(Project& project) {
    constexpr auto place = &nozzles::NozzleRow::part;
    const auto [leftHead, rightHead, shell] = at::nozzles;
    const ItemLists<nozzles::NozzleRow> lists{project,
                                              {zoneOf(leftHead, nozzleFields, place, 1),
                                               zoneOf(rightHead, nozzleFields, place, 3),
                                               zoneOf(shell, nozzleFields, place, 2)}};
    const MainData main = project.main();
    const nozzles::NozzleForm form = nozzles::horizontalVesselForm(
        {leftHead.room(), shell.room(), rightHead.room()}, {main.ShellDN, main.ShellLength});
    lists.enter(
        [&](const auto& shown) { return editNozzleRows(project.installation, shown, main.series, form); });
}

void enterManholes(Project& project) {
    enterOpenings(project, at::manholes, manholes::ManHoleKind::Manhole);
}

void enterHandholes(Project& project) {
    enterOpenings(project, at::handholes, manholes::ManHoleKind::Handhole);
}

void enterSightGlasses(Project& project) {
    using sight_glasses::MirrorEntry;
    auto zones = openingZones(at::sightGlasses, sightGlassFields, &MirrorEntry::LocationCode);
    // The right head comes back from the editor under another code than it went in with.
    zones[1].holds = [](const MirrorEntry& glass) { return glass.LocationCode == openings::onHead; };
    const ItemLists lists{project, zones};
    lists.enter([&](const auto& shown) {
        return editSightGlasses(project.installation, shown,
                                sight_glasses::horizontalVesselSightGlasses(wallsOf(project.main())));
    });
}

void enterGauges(Project& project) {
    using gauges::Gauge;
    const ItemLists<Gauge> lists{project,
                                 {zoneOf(at::leftGauges, gaugeFields, &Gauge::head, 1),
                                  zoneOf(at::rightGauges, gaugeFields, &Gauge::head, 2)}};
    const MainData main = project.main();
    lists.enter([&](const auto& shown) {
        return editHorizontalGauges(project.installation, shown,
                                    {main.series, main.ShellLength, at::leftGauges.room()});
    });
}

void enterInlets(Project& project) {
    const ItemLists<InletPipe> lists{project, {onlyZone(at::inlets, inletFields)}};
    lists.enter([&](const auto& shown) {
        return editInletPipes(project.installation, shown, project.main().series, at::inlets.room());
    });
}

void enterRings(Project& project) {
    const ItemLists<Ring> lists{project, {onlyZone(at::rings, ringFields)}};
    lists.enter([&](const auto& shown) { return editRings(project.installation, shown, at::rings.room()); });
}

void enterOutlets(Project& project) {
    const ItemLists<OutletPipe> lists{
        project,
        {headOutlets(at::outlets.leftHead, 0, "左封头上的出料管"),
         headOutlets(at::outlets.rightHead, 1, "右封头上的出料管"),
         shellOutlets(at::outletsNearHeads, paddedOutletFields, OutletType::NearHead, "类型三的出料管"),
         shellOutlets(at::outlets.shell, shellOutletFields, OutletType::OnShell, "类型一的出料管")}};
    const MainData main = project.main();
    lists.enter([&](const OutletPipes& shown) {
        return editOutletPipes(
            project.installation, shown,
            {main.series, main.ShellDN, [&](const OutletPipes& pipes) { lists.checkRoom(pipes); }});
    });
}

void enterCoil(Project& project) {
    const ItemLists<Coil> lists{project,
                                {zoneOf(at::leftCoil, coilFields, &Coil::onRightHead, false),
                                 zoneOf(at::rightCoil, coilFields, &Coil::onRightHead, true)}};
    lists.enter([&](const std::vector<Coil>& shown) -> std::optional<std::vector<Coil>> {
        const auto coil =
            editCoil(project.installation, shown.empty() ? std::nullopt : std::optional{shown.front()},
                     project.main().series);
        if (!coil) return std::nullopt;
        return std::vector{*coil};
    });
}

void enterBlankParts(Project& project) {
    const ItemLists<BlankPart> lists{project,
                                     {blankPartsOn(at::blankParts.leftHead, 0, "左封头上的空件号"),
                                      blankPartsOn(at::blankParts.rightHead, 4, "右封头上的空件号"),
                                      blankPartsOn(at::blankParts.shell, 2, "筒体上的空件号")}};
    lists.enter([&](const std::vector<BlankPart>& shown) {
        return editBlankParts(
            project.installation, shown,
            {project.main().ShellDN, [&](const std::vector<BlankPart>& parts) { lists.checkRoom(parts); }});
    });
}

void enterVortexBreakers(Project& project) {
    std::vector<BottomNozzle> candidates;
    for (const ProjRec& record : project.bottomNozzles()) {
        const nozzles::NozzleRow nozzle = nozzleFields.read(record);
        candidates.push_back(
            {nozzle.mark, nozzle.dn, record.text(23), nozzle.position, nozzle.azimuth, nozzle.innerLength});
    }
    const ItemLists<vortex::VortexRec> lists{project, {onlyZone(at::vortexBreakers, vortexFields)}};
    lists.enter([&](const auto& shown) {
        return editVortexBreakers(project.installation, shown, candidates, at::vortexBreakers.room());
    });
}

} // namespace korvex::dovi
