// The agitated vessel's openings, nozzles and process pipes.
#include "shared/manholes/manhole_editor.h"
#include "shared/nozzles/nozzle_editor.h"
#include "shared/nozzles/vessel_forms.h"
#include "shared/sight_glasses/combined_editor.h"
#include "shared/sight_glasses/sight_glass_editor.h"
#include "vessels/inputs/devarude_commands.h"
#include "vessels/inputs/main_record.h"
#include "vessels/inputs/opening_fields.h"
#include "vessels/pipework/gas_outlet_editor.h"
#include "vessels/pipework/process_pipe_editor.h"
#include "vessels/pipework/steam_inlet_editor.h"

namespace korvex::vessels::agitated {
namespace {

using manholes::ManHoleKind;

constexpr Zone manhole = onTheHead({{31, 4}, {46, 1}}), handholes = onTheHead({{31, 5}, {48, 2}}),
               sightGlasses = onTheHead({{31, 6}, {50, 2}}), combinedGlasses = onTheHead({{31, 7}, {52, 2}});
constexpr OptionalRecord dischargePipe{42, {31, 2}}, feedPipe{44, {31, 3}}, gasOutlet{63, {34, 3}};
constexpr RoundedList steamInlets{{34, 2}, {79, mostSteamInlets}};

using Z = sight_glasses::ZMirrorRec;
constexpr ZonedFields<Z> combinedGlassFields{
    fields(slot<&Z::Number>(1), slot<&Z::Azimuth>(2), slot<&Z::Radius>(3), slot<&Z::Angle>(4),
           slot<&Z::PipeOD>(5), slot<&Z::PipeThick>(6), slot<&Z::PipeLength>(7), slot<&Z::Standard>(8),
           slot<&Z::DN>(9), slot<&Z::PN>(10), slot<&Z::GroupCode>(11), slot<&Z::PadOD>(12),
           slot<&Z::PadThick>(13), slot<&Z::PadMat>(14), slot<&Z::PipeMat>(15), slot<&Z::FlangeMat>(16),
           slot<&Z::SeatMat>(17), slot<&Z::View>(18), slot<&Z::Groove>(19)),
    &Z::Location, &Z::View};

using I = SteamInletRec;
constexpr auto steamInletFields =
    fields(field<&I::PipeNo>(1), slot<&I::PipeType>(2), slot<&I::Azimuth>(3), slot<&I::InstallHeight>(4),
           slot<&I::PipeOD>(5), slot<&I::PipeThick>(6), slot<&I::Projection>(7), field<&I::FlangeStd>(8),
           slot<&I::FlangeDN>(9), slot<&I::FlangePN>(10), slot<&I::FaceCode>(11), slot<&I::PadOD>(12),
           slot<&I::PadThick>(13), field<&I::PadMat>(14), field<&I::PipeMat>(15), field<&I::FlangeMat>(16),
           field<&I::Purpose>(17), slot<&I::Position>(18), slot<&I::GrooveForm>(19));

using G = GasOutletRec;
constexpr auto gasOutletFields =
    fields(field<&G::PipeNo>(1), slot<&G::PipeType>(2), slot<&G::Azimuth>(3), field<&G::PipeMat>(4));

bool enterHoles(Vessel& vessel, const Zone& zone, ManHoleKind kind) {
    return enterZones(vessel.records, {zone}, manholeFields, [&](const manholes::Manholes& holes) {
        return editManholes(vessel.installation, holes, agitatedVesselManholes(kind));
    });
}

} // namespace

void enterManhole(Vessel& vessel) {
    // The manhole's record is read and written whatever the count, and has no number once the manhole is
    // deleted. The editor shows the manhole that it numbers, and OK counts what the editor hands back.
    RecordFile& records = vessel.records;
    const int record = manhole.list.recordOf(0);
    const int count = manhole.list.count(records);
    manholes::ManHoleRec stored = manholeFields.map.load(records, record);
    stored.*manholeFields.place = manhole.place;
    manholeFields.shiftView(stored, manhole.viewOffset);
    const manholes::Manholes shown = isBlank(stored.Number) ? manholes::Manholes{} : manholes::Manholes{stored};

    const auto edited = editManholes(vessel.installation, shown, agitatedVesselManholes(ManHoleKind::Manhole));
    const auto store = [&](const manholes::Manholes& entries) {
        manhole.list.checkRoom(entries.size());
        manholes::ManHoleRec entry = entries.empty() ? manholes::ManHoleRec{} : entries.front();
        if (!entries.empty()) manholeFields.shiftView(entry, -manhole.viewOffset);
        manholeFields.map.store(records, record, entry);
        records.set(manhole.list.countField, static_cast<int>(entries.size()));
    };
    if (edited && *edited != shown) return store(*edited);

    writeBackAsRead(records, [&] {
        manholeFields.shiftView(stored, -manhole.viewOffset);
        manholeFields.map.store(records, record, stored);
        records.set(manhole.list.countField, count);
    });
    if (edited && std::ssize(*edited) != count)
        records.set(manhole.list.countField, static_cast<int>(edited->size()));
}

void enterHandholes(Vessel& vessel) {
    enterHoles(vessel, handholes, ManHoleKind::Handhole);
}

void enterSightGlasses(Vessel& vessel) {
    enterZones(
        vessel.records, {sightGlasses}, sightGlassFields, [&](const sight_glasses::SightGlasses& glasses) {
            return editSightGlasses(vessel.installation, glasses, sight_glasses::agitatedVesselSightGlasses());
        });
}

void enterCombinedSightGlasses(Vessel& vessel) {
    enterZones(vessel.records, {combinedGlasses}, combinedGlassFields, [&](const std::vector<Z>& glasses) {
        return editCombinedSightGlasses(vessel.installation, glasses, sight_glasses::agitatedVesselCombined());
    });
}

void enterNozzles(Vessel& vessel) {
    const MainData body = mainRecord.load(vessel);
    // A flat cover has no feed pipe, and counts its nozzles in that field.
    const FieldAt upperCount = body.hasFlatCover() ? feedPipe.presence : FieldAt{31, 8};
    Zones zones{{{upperCount, {54, 9}}, 1}, {{{32, 2}, {66, 5}}, 2}, {{{33, 2}, {73, 4}}, 3}};
    const Zones jacket{{{{34, 1}, {77, 2}}, 4}, {{{35, 1}, {81, 2}}, 5}};
    if (body.JacketFlag) zones.insert(zones.end(), jacket.begin(), jacket.end());

    auto withCarriedValue = nozzleFields;
    withCarriedValue.map = nozzleFields.map.with(slot<&nozzles::Nozzle::NzItem22>(22));
    const bool stored =
        enterZones(vessel.records, zones, withCarriedValue, [&](const std::vector<nozzles::Nozzle>& nozzles) {
            return editNozzles(vessel.installation, nozzles, mainRecord.pipeSeries(vessel),
                               nozzles::agitatedVesselForm(roomsOf(zones), body.JacketFlag));
        });
    if (stored && !body.JacketFlag)
        for (const Zone& zone : jacket) vessel.records.set(zone.list.countField, 0);
}

void enterFeedPipe(Vessel& vessel) {
    const auto edit = [&](const ProcPipeRec& pipe) {
        return editFeedPipe(vessel.installation, mainRecord.pipeSeries(vessel), pipe,
                            PipeworkOf::AgitatedVessel);
    };
    enterOptional(vessel.records, feedPipe, feedPipeFields, edit, isNumbered);
}

void enterDischargePipe(Vessel& vessel) {
    const auto edit = [&](const ProcPipeRec& pipe) {
        return editDischargePipe(vessel.installation, mainRecord.pipeSeries(vessel), pipe,
                                 PipeworkOf::AgitatedVessel);
    };
    enterOptional(vessel.records, dischargePipe,
                  dischargePipeFields.with(field<&ProcPipeRec::Spare>(23, Numeric{})), edit, isNumbered);
}

void enterSteamInlets(Vessel& vessel) {
    const bool stored =
        enterList(vessel.records, steamInlets, steamInletFields,
                  [&](const std::vector<I>& inlets) { return editSteamInlets(vessel.installation, inlets); });
    if (stored && steamInlets.count(vessel.records) == 0)
        for (int inlet = 0; inlet < steamInlets.room(); ++inlet)
            vessel.records.write(steamInlets.recordOf(inlet), {});
}

void enterGasOutlet(Vessel& vessel) {
    enterOptional(
        vessel.records, gasOutlet, gasOutletFields,
        [&](const G& outlet) { return editGasOutlet(vessel.installation, outlet); },
        [](const G& outlet) { return !isBlank(outlet.PipeNo); });
}

} // namespace korvex::vessels::agitated
