// The vertical vessel's openings, nozzles and process pipes.
#include "shared/gauges/upright_gauges.h"
#include "shared/manholes/manhole_editor.h"
#include "shared/nozzles/nozzle_editor.h"
#include "shared/nozzles/vessel_forms.h"
#include "shared/sight_glasses/sight_glass_editor.h"
#include "vessels/inputs/erecta_commands.h"
#include "vessels/inputs/main_record.h"
#include "vessels/inputs/opening_fields.h"
#include "vessels/pipework/coil_editor.h"
#include "vessels/pipework/outlet_pipe_editor.h"
#include "vessels/pipework/process_pipe_editor.h"

namespace korvex::vessels::vertical {
namespace {

using manholes::ManHoleKind;

constexpr RoundedList levelGauges{{13, 2}, {49, 4}};
constexpr OptionalRecord feedPipe{33, {12, 4}}, outletPipe{103, {14, 2}}, coil{109, {12, 2}};

/// A press-discharge pipe of the first structure enters through the shell, the others through the head.
constexpr OptionalRecord shellDischarge{61, {13, 7}}, headDischarge{29, {12, 3}};
constexpr int throughShell = 1;
/// Through the shell there is no sleeve, and the side is repeated in the field of its diameter.
constexpr int sleeveDiameterField = 19;

using G = gauges::YmjRec;
constexpr auto gaugeFields =
    fields(slot<&G::UpNozzle>(1), slot<&G::LowNozzle>(2), slot<&G::SetAzimuth>(3), slot<&G::SetHeight>(4),
           slot<&G::NozzleOD>(5), slot<&G::NozzleThick>(6), slot<&G::NozzleExt>(7), slot<&G::FlangeStd>(8),
           slot<&G::FlangeDN>(9), slot<&G::FlangePN>(10), slot<&G::FlangeFace>(11), slot<&G::NozzleMat>(12),
           slot<&G::FlangeMat>(13), slot<&G::GaugeStd>(14), slot<&G::PressClass>(15), slot<&G::GaugeLen>(16),
           slot<&G::StyleCode>(17), slot<&G::BodyMat>(18), slot<&G::GaugeWeight>(19),
           slot<&G::LowNozzlePos>(20), slot<&G::ViewSide>(21));

using O = OutletRec;
constexpr auto outletFields =
    FieldMap<O>{}.with(slot<&O::Number>(1), slot<&O::Azimuth>(2), slot<&O::Radius>(3), slot<&O::Height>(4),
                       slot<&O::Length>(5), slot<&O::PipeOD>(6), slot<&O::PipeThick>(7), slot<&O::FlangeStd>(8),
                       slot<&O::DN>(9), slot<&O::PN>(10), slot<&O::FaceCode>(11), slot<&O::PadCode>(12),
                       slot<&O::PadThick>(13), slot<&O::PadMat>(14), slot<&O::PipeMat>(15),
                       slot<&O::FlangeMat>(16), slot<&O::Usage>(17), slot<&O::Side>(18), slot<&O::Extra>(19));

using C = CoilRec;
constexpr Cut<10> text10;
constexpr Cut<20> text20;
constexpr auto coilFields = fields(
    field<&C::CoilNo1>(1, text10), field<&C::CoilNo2>(2, text10), slot<&C::CoilAzimuth>(3),
    slot<&C::CoilRadius>(4), slot<&C::CoilTubeOD>(5), slot<&C::CoilTubeThick>(6), slot<&C::CoilExtension>(7),
    slot<&C::CoilHeight>(8), slot<&C::CoilDiameter>(9), slot<&C::CoilTurns>(10), slot<&C::CoilPitch>(11),
    field<&C::CoilFlangeStd>(12, text20), slot<&C::CoilDN>(13), slot<&C::CoilPN>(14), slot<&C::CoilFacing>(15),
    slot<&C::CoilPadOD>(16), slot<&C::CoilPadThick>(17), field<&C::CoilPadMat>(18, text20),
    field<&C::CoilTubeMat>(19, text20), field<&C::CoilFlangeMat>(20, text20), field<&C::CoilUse1>(21, text10),
    field<&C::CoilUse2>(22, text10), slot<&C::CoilGroove>(23));

void enterHoles(Vessel& vessel, const Zones& zones, ManHoleKind kind) {
    enterZones(vessel.records, zones, manholeFields, [&](const manholes::Manholes& holes) {
        return editManholes(vessel.installation, holes, verticalVesselManholes(kind));
    });
}

ProcPipeRec loadDischargePipe(const RecordFile& records) {
    if (records.integer(shellDischarge.presence) == 0)
        return dischargePipeFields.load(records, headDischarge.record);
    return dischargePipeFields.read(records.read(shellDischarge.record).set(sleeveDiameterField, 0));
}

void storeDischargePipe(RecordFile& records, const ProcPipeRec& pipe) {
    const bool present = isNumbered(pipe), inShell = pipe.Structure == throughShell;
    if (!present) {
        records.write({{headDischarge.record, {}}, {shellDischarge.record, {}}});
    } else if (inShell) {
        dischargePipeFields.store(records, shellDischarge.record, pipe);
        records.set({shellDischarge.record, sleeveDiameterField}, pipe.Side);
    } else {
        dischargePipeFields.store(records, headDischarge.record, pipe);
    }
    records.set(shellDischarge.presence, present && inShell ? 1 : 0);
    records.set(headDischarge.presence, present && !inShell ? 1 : 0);
}

} // namespace

void enterManholes(Vessel& vessel) {
    enterHoles(vessel, {onTheHead({{12, 5}, {21, 2}}), onTheShell({{13, 4}, {53, 2}})}, ManHoleKind::Manhole);
}

void enterHandholes(Vessel& vessel) {
    enterHoles(vessel, {onTheHead({{12, 6}, {23, 2}}), onTheShell({{13, 5}, {55, 2}})}, ManHoleKind::Handhole);
}

void enterSightGlasses(Vessel& vessel) {
    const Zones zones{onTheHead({{12, 7}, {25, 4}}), onTheShell({{13, 6}, {57, 4}})};
    enterZones(vessel.records, zones, sightGlassFields, [&](const sight_glasses::SightGlasses& glasses) {
        return editSightGlasses(vessel.installation, glasses, sight_glasses::verticalVesselSightGlasses());
    });
}

void enterLevelGauges(Vessel& vessel) {
    enterList(vessel.records, levelGauges, gaugeFields, [&](const std::vector<G>& stored) {
        return editUprightGauges(vessel.installation, stored, mainRecord.pipeSeries(vessel),
                                 levelGauges.room());
    });
}

void enterNozzles(Vessel& vessel) {
    const FieldAt lowerCount{mainRecord.load(vessel).hasDishedBottom() ? 14 : 104, 1};
    const Zones zones{{{{12, 8}, {39, 10}}, 1}, {{{13, 12}, {69, 20}}, 2}, {{lowerCount, {99, 4}}, 3}};
    enterZones(vessel.records, zones, nozzleFields, [&](const std::vector<nozzles::Nozzle>& stored) {
        return editNozzles(vessel.installation, stored, mainRecord.pipeSeries(vessel),
                           nozzles::verticalVesselForm(roomsOf(zones)));
    });
}

void enterFeedPipe(Vessel& vessel) {
    const auto edit = [&](const ProcPipeRec& pipe) {
        return editFeedPipe(vessel.installation, mainRecord.pipeSeries(vessel), pipe,
                            PipeworkOf::VerticalVessel);
    };
    enterOptional(vessel.records, feedPipe, feedPipeFields, edit, isNumbered);
}

void enterDischargePipe(Vessel& vessel) {
    const ProcPipeRec stored = loadDischargePipe(vessel.records);
    const auto edit = [&](const ProcPipeRec& shown) {
        return editDischargePipe(vessel.installation, mainRecord.pipeSeries(vessel), shown,
                                 PipeworkOf::VerticalVessel);
    };
    const auto store = [&](const ProcPipeRec& pipe) {
        const bool hasStructure = pipe.Structure >= throughShell && pipe.Structure <= sleevedStructure;
        if (hasStructure || !isNumbered(pipe)) storeDischargePipe(vessel.records, pipe);
    };
    if (!storeChange(vessel.records, stored, edit, store))
        writeBackAsRead(vessel.records, [&] { storeDischargePipe(vessel.records, stored); });
}

void enterOutletPipe(Vessel& vessel) {
    const auto edit = [&](const O& pipe) {
        return editOutletPipe(vessel.installation, mainRecord.pipeSeries(vessel), pipe);
    };
    enterOptional(vessel.records, outletPipe, outletFields, edit, isNumbered);
}

void enterCoil(Vessel& vessel) {
    enterOptional(
        vessel.records, coil, coilFields,
        [&](const C& stored) { return editCoil(vessel.installation, stored); },
        [](const C& entered) { return !isBlank(entered.CoilNo1); });
}

} // namespace korvex::vessels::vertical
