// The vertical vessel's body, its documents and its internals.
#include "vessels/inputs/erecta_commands.h"

#include "shared/documents/requirement_forms.h"
#include "shared/internals/demister.h"
#include "shared/rings/ring_editor.h"
#include "shared/vortex/vortex_editor.h"
#include "vessels/inputs/document_records.h"
#include "vessels/inputs/fitting_records.h"

namespace korvex::vessels::vertical {
namespace {

constexpr int titleBlockRecord = 10, flangeRecord = 16, supportRecord = 17, connectionPartsRecord = 18;
constexpr FieldAt nozzleCounts[] = {{12, 8}, {13, 12}, {14, 1}, {104, 1}};
constexpr RoundedList weldDetails{mainRecord.weldDetailCount(), {129, 5}}, stiffeningRings{{13, 14}, {89, 10}};
constexpr OptionalRecord vortexBreaker{107, {15, 1}}, demister{113, {15, 2}};

using R = rings::Ring;
constexpr auto ringFields =
    fields(slot<&R::RingProfile>(1), slot<&R::RingSize>(2), slot<&R::RingPos>(3), slot<&R::RingMount>(4),
           slot<&R::RingThick>(5), slot<&R::RingWidth>(6), slot<&R::RingMaterial>(7));

using V = vortex::VortexRec;
constexpr auto vortexFields =
    fields(slot<&V::Angle>(1), slot<&V::PosR>(2), slot<&V::NozzleDN>(3), slot<&V::Projection>(4),
           slot<&V::BreakerType>(5), slot<&V::Width>(6), slot<&V::Material>(7));

using D = internals::DemisterRec;
constexpr auto demisterFields =
    fields(slot<&D::HT>(1), slot<&D::Locate>(2), slot<&D::H>(3), slot<&D::StandardNo>(4), slot<&D::Dg1>(5),
           slot<&D::Xsdh>(6), slot<&D::Wkdh>(7), slot<&D::Cldh>(8));

/// A deleted demister still comes back with the shell's diameter.
bool isPresent(const D& entered) {
    return numberValue(entered.Dg1) != 0 && !(isBlank(entered.HT) && isBlank(entered.H));
}

} // namespace

void enterMainData(Vessel& vessel) {
    const MainData stored = mainRecord.load(vessel);
    const auto store = [&](const MainData& data) {
        if (data.series != stored.series)
            for (const FieldAt count : nozzleCounts) vessel.records.set(count, 0);
        mainRecord.store(vessel, data);
    };
    const auto edit = [&](const MainData& shown) { return editVerticalMainData(vessel.installation, shown); };
    if (!storeChange(vessel.records, stored, edit, store)) mainRecord.writeBack(vessel, stored);
}

void enterTitleBlock(Vessel& vessel) {
    enterTitleBlockAt(vessel, titleBlockRecord, documents::verticalVesselTitleBlock());
}

void enterRequirements(Vessel& vessel) {
    enterRequirementsAt(vessel, {.groupSizes = {19, 10, 13}, .weldMaterials = 4, .firstWeldRods = 5},
                        documents::verticalVesselRequirements(vessel.installation.WorkDir));
}

void enterSupports(Vessel& vessel) {
    enterSupportsAt(vessel, mainRecord, supportRecord, supports::verticalVesselSupportForm);
}

void enterVesselFlange(Vessel& vessel) {
    enterVesselFlangeAt(vessel, mainRecord, flangeRecord, flanges::verticalVesselFlangeForm());
}

void enterWeldDetails(Vessel& vessel) {
    enterWeldDetailsAt(vessel, weldDetails);
}

void enterConnectionParts(Vessel& vessel) {
    enterConnectionPartsAt(vessel, mainRecord, connectionPartsRecord);
}

void enterBlankNumbers(Vessel& vessel) {
    const FieldAt lowerCount = mainRecord.load(vessel).hasDishedBottom() ? FieldAt{14, 3} : FieldAt{104, 2};
    enterBlankNumbersAt(vessel,
                        {.upperHead = {{{12, 1}, {141, 2}}, 151},
                         .shell = {{{13, 13}, {144, 3}}, 161},
                         .lowerHead = {{lowerCount, {148, 2}}, 176}},
                        documents::verticalVesselBlankNumbers());
}

void enterRings(Vessel& vessel) {
    enterList(vessel.records, stiffeningRings, ringFields, [&](const rings::Rings& stored) {
        return editRings(vessel.installation, stored, rings::vesselRingForm());
    });
}

void enterVortexBreaker(Vessel& vessel) {
    enterOptional(
        vessel.records, vortexBreaker, vortexFields,
        [&](const V& stored) {
            return editVortexBreaker(vessel.installation, stored, vortex::vesselVortexForm());
        },
        [](const V& breaker) { return breaker.NozzleDN != 0; });
}

void enterDemister(Vessel& vessel) {
    const auto edit = [&](const D& stored) {
        return editDemister(vessel.installation, stored, mainRecord.load(vessel).ShellDN,
                            {.heightFromTop = true});
    };
    enterOptional(vessel.records, demister, demisterFields, edit, isPresent);
}

void writeFastenerList(const Vessel& vessel) {
    writeFastenerListFrom(vessel, mainRecord, connectionPartsRecord);
}

} // namespace korvex::vessels::vertical
