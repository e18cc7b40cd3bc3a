#include "towers/pipe_commands.h"

#include "shared/distributors/pipe_list_editor.h"
#include "shared/internals/multi_pipe_sprayers.h"
#include "shared/internals/tee_distributors.h"
#include "towers/list_commands.h"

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

bool isTee(PipeKind kind) {
    return indexOf(std::array{PipeKind::Tee4, PipeKind::Tee5, PipeKind::Tee6}, kind) >= 0;
}

/// The tees and the bottom pipes, whose lists end at an entry without a pipe. A tee has none where its outside
/// diameter is 0; a bottom pipe also where it is below 0.
distributors::Pipeless pipelessOf(PipeKind kind) {
    using enum distributors::Pipeless;
    if (isTee(kind)) return Zero;
    return kind == PipeKind::BottomPipe ? NotAboveZero : Untold;
}

auto pipeless(PipeKind kind) {
    return [rule = pipelessOf(kind)](const P& entry) { return withoutPipe(rule, entry); };
}

bool endsWithoutPipe(PipeKind kind) {
    return pipelessOf(kind) != distributors::Pipeless::Untold;
}

/// Of the tees and the bottom pipes, whether an entry with a pipe comes after the first without one. Such a
/// list is read and written whole, so that no entry with a pipe goes uncounted.
bool pipedAfterPipeless(PipeKind kind, const std::vector<P>& entries) {
    return !std::all_of(std::ranges::find_if(entries, pipeless(kind)), entries.end(), pipeless(kind));
}

/// Otherwise the reading stops at the first entry without a pipe and counts one entry fewer. Each entry that is
/// read is its own record, whole, so nothing of another entry joins it.
std::vector<P> asRead(PipeKind kind, std::vector<P> entries) {
    if (!pipedAfterPipeless(kind, entries) && std::ranges::any_of(entries, pipeless(kind))) entries.pop_back();
    return entries;
}

/// The first entry whose writing stops that of the rest: of the tees, the first without a pipe, unless one with
/// a pipe comes after it.
std::vector<P>::const_iterator firstUnwritten(PipeKind kind, const std::vector<P>& entries) {
    if (!isTee(kind) || pipedAfterPipeless(kind, entries)) return entries.end();
    return std::ranges::find_if(entries, pipeless(kind));
}

/// What the count becomes as the entries that the editor hands back are written: the number of those before
/// the first unwritten one, so that no entry stays counted whose record keeps what it held before.
int countAsWritten(PipeKind kind, const std::vector<P>& entries) {
    return static_cast<int>(firstUnwritten(kind, entries) - entries.begin());
}

/// What it becomes as the entries are written back as they were read: where the writing stops, one entry
/// fewer. The records stay as they are, so no entry that the designer changed can stay counted.
int countAsWrittenBack(PipeKind kind, const std::vector<P>& entries) {
    const int count = static_cast<int>(entries.size());
    return firstUnwritten(kind, entries) == entries.end() ? count : count - 1;
}

/// The bottom pipes are written as they stand. The writing of the tees stops at the first entry without a
/// pipe, which no entry with a pipe follows, and counts the entries before it, so that no entry is written
/// into the record of another.
void store(RecordFile& records, PipeKind kind, const RecordList& list, const std::vector<P>& entries) {
    const std::vector<P> written{entries.begin(), firstUnwritten(kind, entries)};
    storeList(records, list, fieldsOf(kind), written);
    records.set(list.countField, countAsWritten(kind, entries));
}

using T = internals::TeeDistributor;

/// The fields after the azimuth, which begin one later where there is an inlet angle.
constexpr auto withTee(const FieldMap<T>& map, int first) {
    return map.with(field<&T::height>(first), field<&T::distance>(first + 1), field<&T::coefficient>(first + 2),
                    field<&T::pipeDiameter>(first + 3), field<&T::pipeWall>(first + 4),
                    field<&T::dn>(first + 5), field<&T::pressure>(first + 6), field<&T::facingCode>(first + 7),
                    field<&T::projection>(first + 8), field<&T::standard>(first + 9),
                    field<&T::flangeMaterial>(first + 10), field<&T::pipeMaterial>(first + 11),
                    field<&T::padDiameter>(first + 12), field<&T::padThickness>(first + 13),
                    field<&T::padMaterial>(first + 14), field<&T::purpose>(first + 15),
                    field<&T::grooveType>(first + 16), field<&T::facing>(first + 17));
}

constexpr auto markedTee = fields(field<&T::mark>(1), field<&T::azimuth>(2));
constexpr auto angledTeeFields = withTee(markedTee.with(field<&T::inletAngle>(3)), 4);
constexpr auto straightTeeFields = withTee(markedTee, 3);

using M = internals::MultiPipeRec;
constexpr auto multiPipeFields = fields(
    field<&M::mark>(1), field<&M::azimuth>(2), field<&M::height>(3), field<&M::projection>(4),
    field<&M::standard>(5), field<&M::pressure>(6), field<&M::facingCode>(7), field<&M::pipeMaterial>(8),
    field<&M::flangeMaterial>(9), field<&M::rows>(10), field<&M::rowSpacing>(11), field<&M::holeDiameter>(12),
    field<&M::holeSpacing>(13), field<&M::dn>(14), field<&M::pipeDiameter>(15), field<&M::pipeWall>(16),
    field<&M::branchDn>(17), field<&M::branchDiameter>(18), field<&M::branchWall>(19),
    field<&M::padDiameter>(20), field<&M::padThickness>(21), field<&M::padMaterial>(22), field<&M::purpose>(23),
    field<&M::grooveType>(24), field<&M::facing>(25));

} // namespace

Command pipesCommand(PipeKind kind, const RecordList& list) {
    return [=](Tower& tower) {
        const auto stored = asRead(kind, loadList(tower.records, list, fieldsOf(kind)));
        const auto edit = [&](const auto& shown) {
            return editPipes(tower.installation, kind,
                             {.ShellDN = tower.ShellDN(),
                              .ShellHeight = tower.ShellHeight(),
                              .series = tower.pipeSeries,
                              .pipesFirst = pipelessOf(kind)},
                             shown);
        };
        // After Cancel the entries stay as stored, and the count is written as it is after their reading.
        if (editUntilStored(tower.records, stored, edit,
                            [&](const auto& entered) { store(tower.records, kind, list, entered); }))
            return;
        if (endsWithoutPipe(kind))
            tower.records.set(list.countField, countAsWrittenBack(kind, stored));
        else
            writeBackCount(tower, list);
    };
}

Command teeDistributorsCommand(int type, const RecordList& list) {
    const auto edit = [type](const Installation& installation, const internals::Context& context,
                             const std::vector<T>& tees) {
        return editTeeDistributors(installation, context, type, tees);
    };
    return internalsCommand(list, type == 3 ? straightTeeFields : angledTeeFields, edit);
}

Command multiPipeSprayersCommand(const RecordList& list) {
    return internalsCommand(list, multiPipeFields, internals::editMultiPipeSprayers);
}

} // namespace korvex::towers
