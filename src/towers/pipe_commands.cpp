#include "towers/pipe_commands.h"

#include "shared/distributors/pipe_list_editor.h"

#include <algorithm>

namespace korvex::towers {
namespace {

using P = distributors::PipeEntry;

constexpr auto placed = fields(field<&P::number>(1), field<&P::azimuth>(2), field<&P::height>(3));

constexpr auto withPad(const FieldMap<P>& map, int first) {
    return map.with(field<&P::pad>(first), field<&P::padThickness>(first + 1),
                    field<&P::padMaterial>(first + 2));
}

constexpr auto sprayerFields =
    withPad(placed, 13)
        .with(field<&P::dn>(4), field<&P::outsideDiameter>(5), field<&P::wall>(6), field<&P::projection>(7),
              field<&P::standard>(8), field<&P::pressure>(9), field<&P::facing>(10),
              field<&P::pipeMaterial>(11), field<&P::flangeMaterial>(12), field<&P::purpose>(16),
              field<&P::distance>(17));

constexpr auto distributorFields =
    withPad(placed, 15)
        .with(field<&P::distance>(4), field<&P::coefficient>(5), field<&P::outsideDiameter>(6),
              field<&P::wall>(7), field<&P::dn>(8), field<&P::pressure>(9), field<&P::facing>(10),
              field<&P::projection>(11), field<&P::standard>(12), field<&P::flangeMaterial>(13),
              field<&P::pipeMaterial>(14), field<&P::purpose>(18));

constexpr auto bottomPipeFields =
    withPad(placed, 12)
        .with(field<&P::mountingRadius>(4), field<&P::outsideDiameter>(5), field<&P::wall>(6),
              field<&P::distance>(7), field<&P::standard>(8), field<&P::dn>(9), field<&P::pressure>(10),
              field<&P::facing>(11), field<&P::pipeMaterial>(15), field<&P::flangeMaterial>(16),
              field<&P::purpose>(17), field<&P::bendRadius>(18));

constexpr auto showerHeadFields = withPad(
    fields(field<&P::number>(1), field<&P::azimuth>(2), field<&P::innerJoint>(3), field<&P::height>(4),
           field<&P::dn>(5), field<&P::outsideDiameter>(6), field<&P::wall>(7), field<&P::projection>(8),
           field<&P::sprayAngle>(9), field<&P::inletPressure>(10), field<&P::holeDiameter>(11),
           field<&P::holeCount>(12), field<&P::standard>(13), field<&P::pressure>(14), field<&P::facing>(15),
           field<&P::pipeMaterial>(16), field<&P::flangeMaterial>(17), field<&P::purpose>(21)),
    18);

constexpr auto straightSprayerFields =
    withPad(placed, 16)
        .with(field<&P::dn>(4), field<&P::outsideDiameter>(5), field<&P::wall>(6), field<&P::projection>(7),
              field<&P::holeCount>(8), field<&P::holeSpacing>(9), field<&P::holeDiameter>(10),
              field<&P::standard>(11), field<&P::pressure>(12), field<&P::facing>(13),
              field<&P::pipeMaterial>(14), field<&P::flangeMaterial>(15), field<&P::purpose>(19));

const FieldMap<P>& fieldsOf(PipeKind kind) {
    switch (kind) {
    case PipeKind::BentSprayer:
    case PipeKind::NotchedSprayer: return sprayerFields;
    case PipeKind::BottomPipe: return bottomPipeFields;
    case PipeKind::ShowerHead: return showerHeadFields;
    case PipeKind::StraightSprayer: return straightSprayerFields;
    default: return distributorFields;
    }
}

/// Of the tees and the bottom pipes, an entry without a pipe ends the list.
std::vector<P> withoutUnused(PipeKind kind, std::vector<P> entries) {
    if (indexOf(std::array{PipeKind::Tee4, PipeKind::Tee5, PipeKind::Tee6, PipeKind::BottomPipe}, kind) >= 0)
        entries.erase(std::find_if(entries.begin(), entries.end(),
                                   [](const P& pipe) { return numberValue(pipe.outsideDiameter) <= 0; }),
                      entries.end());
    return entries;
}

} // namespace

Command pipesCommand(PipeKind kind, const RecordList& list) {
    return [=](Tower& tower) {
        const auto stored = withoutUnused(kind, loadList(tower.records, list, fieldsOf(kind)));
        const auto edited = editPipes(tower.installation, kind,
                                      {tower.ShellDN(), tower.ShellHeight(), tower.pipeSeries}, stored);
        storeList(tower.records, list, fieldsOf(kind), withoutUnused(kind, edited.value_or(stored)));
    };
}

} // namespace korvex::towers
