#include "vessels/horizontal/project.h"

#include "platform/files.h"

#include <algorithm>

namespace korvex::dovi {
namespace {

constexpr int firstCountRecord = 11;

} // namespace

int ZoneCounts::of(const RecordList& list) const {
    const auto [record, field] = list.countField;
    return std::clamp(counts_[record - firstCountRecord][field - 1], 0, list.room());
}

void ZoneCounts::set(const RecordList& list, int count) {
    counts_[list.countField.record - firstCountRecord][list.countField.field - 1] = count;
}

void ZoneCounts::LoadZoneCounts(const RecordFile& records) {
    for (int zone = 0; zone < std::ssize(counts_); ++zone)
        for (int field = 1; int& count : counts_[zone])
            count = roundedValue(records.text({firstCountRecord + zone, field++}));
}

void ZoneCounts::StoreZoneCounts(RecordFile& records) const {
    RecordFile::Changes changes;
    for (int number = firstCountRecord; const std::vector<int>& zone : counts_) {
        ProjRec record = records.read(number);
        for (int field = 1; const int count : zone) record.set(field++, count);
        changes.emplace_back(number++, record);
    }
    records.write(changes);
}

void Project::deriveFlags() {
    const MainData data = main();
    DoneFlags[TitleBlock] = roundedValue(data.TitleDoneMark);
    DoneFlags[ShellAndHeads] = data.MainDoneMark;
    DoneFlags[EquipmentFlanges] = data.FlangeMounting > 0 ? 1 : 0;
    DoneFlags[WeldDetails] = data.WeldDetailCount > 0 ? 1 : 0;

    DoneFlags[Nozzles] = counts.of(at::nozzles);
    DoneFlags[Manholes] = counts.of(at::manholes);
    DoneFlags[Handholes] = counts.of(at::handholes);
    DoneFlags[SightGlasses] = counts.of(at::sightGlasses);
    DoneFlags[Gauges] = counts.of(at::leftGauges) + counts.of(at::rightGauges);
    DoneFlags[Inlets] = counts.of(at::inlets);
    DoneFlags[Rings] = counts.of(at::rings);
    DoneFlags[Outlets] = counts.of(at::outlets) + counts.of(at::outletsNearHeads);
    DoneFlags[Coils] = counts.of(at::leftCoil) + counts.of(at::rightCoil);
    DoneFlags[BlankParts] = counts.of(at::blankParts);
    DoneFlags[VortexBreakers] = counts.of(at::vortexBreakers);
}

std::vector<ProjRec> Project::bottomNozzles() const {
    constexpr int azimuthField = 3;
    std::vector<ProjRec> found;
    for (int i = 0; i < at::nozzles.shell.count(records); ++i)
        if (const ProjRec nozzle = records.read(at::nozzles.shell.recordOf(i));
            nozzle.single(azimuthField) == 180)
            found.push_back(nozzle);
    return found;
}

void Project::saveTo(const Path& file) {
    // The project file goes first, so that a failure names the file that the designer saves, not the
    // working copy. It is written from a copy that no working copy stands behind.
    RecordFile saved{records.count()};
    RecordFile::Changes all;
    for (int number = 1; number <= records.count(); ++number) all.emplace_back(number, records.read(number));
    saved.write(all);
    counts.StoreZoneCounts(saved);
    replaceFile(file, saved.bytes());
    counts.StoreZoneCounts(records);
    ProjectFileName = file;
}

} // namespace korvex::dovi
