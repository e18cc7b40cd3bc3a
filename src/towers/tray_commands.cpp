#include "towers/tray_commands.h"

#include "shared/internals/one_piece_trays.h"
#include "shared/internals/seal_pan.h"
#include "shared/internals/sectional_trays.h"
#include "towers/list_commands.h"
#include "towers/tray_counts.h"

namespace korvex::towers {
namespace {

using namespace internals;

constexpr RecordList trayGroups(FieldAt count, int first, int further) {
    return {count, {first, 5}, {further, 15}};
}

using O = OnePieceTrays;
constexpr auto onePieceFields = fields(
    field<&O::height>(1), field<&O::distanceBelow>(2), field<&O::distanceAbove>(3), field<&O::sealLayers>(4),
    field<&O::trays>(5), field<&O::sections>(6), field<&O::coefficient>(7), field<&O::spacing>(8),
    field<&O::weirHeight>(9), field<&O::ringHeight>(10), field<&O::panWidth>(11), field<&O::panHeight>(12),
    field<&O::panDistance>(13), field<&O::material>(14), field<&O::downcomerMaterial>(15),
    field<&O::spacerMaterial>(16), field<&O::sealMaterial>(17), field<&O::holeDiameter>(18),
    field<&O::holePitch>(19), field<&O::triangleHeight>(20), field<&O::valveType>(21));

using T = SectionalTrays;
constexpr auto placementFields =
    fields(field<&T::azimuth>(1), field<&T::height>(2), field<&T::trays>(3), field<&T::spacing>(4),
           field<&T::coefficient>(5), field<&T::plateThickness>(6));

/// Both kinds of sectional tray hold this run of fields, a single-pass tray one field later.
constexpr auto withPlates(const FieldMap<T>& map, int first) {
    return map.with(field<&T::panThickness>(first), field<&T::inletWeirHeight>(first + 1),
                    field<&T::weirHeight>(first + 2), field<&T::weirThickness>(first + 3),
                    field<&T::clearance>(first + 4), field<&T::slope>(first + 5),
                    field<&T::upperThickness>(first + 6), field<&T::lowerThickness>(first + 7),
                    field<&T::upperHeight>(first + 8), field<&T::material>(first + 9));
}

constexpr auto withHoles(const FieldMap<T>& map, int first) {
    return map.with(field<&T::holeDiameter>(first), field<&T::holePitch>(first + 1),
                    field<&T::marginAcross>(first + 2), field<&T::marginAlong>(first + 3),
                    field<&T::downcomerThickness>(first + 4));
}

constexpr auto singlePass = withPlates(placementFields, 9)
                                .with(field<&T::ringForm>(7), field<&T::panDepth>(8), field<&T::clampType>(19));
constexpr auto singlePassSieve = withHoles(singlePass, 20);
constexpr auto singlePassValve = singlePass.with(field<&T::triangleHeight>(20), field<&T::valveType>(21),
                                                 field<&T::reserved>(22), field<&T::downcomerThickness>(23));

constexpr auto doublePass = withPlates(placementFields, 8).with(field<&T::panDepth>(7));
constexpr auto doublePassSieve = withHoles(doublePass, 18);
constexpr auto doublePassValve =
    doublePass.with(field<&T::triangleHeight>(18), field<&T::valveType>(19), field<&T::downcomerThickness>(20));

Command sectionalCommand(const RecordList& list, TrayFlow flow, TrayKind kind) {
    const bool sieve = kind == TrayKind::Sieve;
    const auto& map = flow == TrayFlow::SinglePass ? (sieve ? singlePassSieve : singlePassValve)
                                                   : (sieve ? doublePassSieve : doublePassValve);
    const auto edit = [flow](const Installation& installation, const Context& context,
                             const std::vector<T>& groups) {
        return editSectionalTrays(installation, context, flow, groups);
    };
    return internalsCommand(list, map, edit, kind);
}

using P = SealPanRec;
constexpr int sealPanRecord = 160;
constexpr auto sealPanFields =
    fields(field<&P::side>(1), field<&P::height>(2), field<&P::coefficient>(3), field<&P::structure>(4),
           field<&P::depth>(5), field<&P::thickness>(6), field<&P::material>(7), field<&P::clampType>(8));

} // namespace

Command onePieceTraysCommand(TrayKind kind) {
    return internalsCommand(trayGroups(trayCount::onePieceTrays, 140, 401), onePieceFields, editOnePieceTrays,
                            kind);
}

Command singlePassTraysCommand(TrayKind kind) {
    return sectionalCommand(trayGroups(trayCount::singlePassTrays, 145, 421), TrayFlow::SinglePass, kind);
}

Command centreDowncomerTraysCommand(TrayKind kind) {
    return sectionalCommand(trayGroups(trayCount::centreDowncomerTrays, 150, 441), TrayFlow::CentreDowncomer,
                            kind);
}

Command sideDowncomerTraysCommand(TrayKind kind) {
    return sectionalCommand(trayGroups(trayCount::sideDowncomerTrays, 155, 461), TrayFlow::SideDowncomers,
                            kind);
}

void enterSealPan(Tower& tower) {
    // Without a seal pan the dialog shows none: empty boxes, welded, K10A. An OK that leaves it so keeps the
    // record as it was; any text, pick or choice is handed back, counted or not.
    const int count = tower.records.integer(trayCount::sealPans);
    const bool entered = count == 1;
    const P stored = sealPanFields.load(tower.records, sealPanRecord);
    const P shown = entered ? stored : P{.structure = "1", .clampType = "1"};
    const auto edit = [&](const P& onScreen) {
        auto pan = editSealPan(tower.installation, onScreen);
        return pan && !entered && *pan == shown ? std::nullopt : pan;
    };
    const auto store = [&](const P& pan) {
        sealPanFields.store(tower.records, sealPanRecord, pan);
        tower.records.set(trayCount::sealPans, SealPanN(pan));
    };
    if (!editUntilStored(tower.records, shown, edit, store)) {
        // What was read goes back, so a blank count becomes "0".
        writeBackAsRead(tower.records, [&] {
            sealPanFields.store(tower.records, sealPanRecord, stored);
            tower.records.set(trayCount::sealPans, count);
        });
    }
}

} // namespace korvex::towers
