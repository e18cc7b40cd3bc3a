#include "vessels/inputs/main_record.h"

#include <utility>

namespace korvex::vessels {
namespace {

/// Clearing a flag sets its field's value aside, and ticking it again brings that back.
int flaggedValue(bool ticked, int stored, int& setAside) {
    if (stored != 0) setAside = stored;
    if (!ticked) return 0;
    return setAside != 0 ? std::exchange(setAside, 0) : 1;
}

} // namespace

MainData MainRecord::load(const Vessel& vessel) const {
    return map.load(vessel.records, record);
}

void MainRecord::store(Vessel& vessel, const MainData& data) const {
    const ProjRec before = vessel.records.read(record);
    Unrecorded& kept = vessel.unrecorded;
    ProjRec after = map.write(data, before);
    after.set(supportField, flaggedValue(data.SupportFlag, before.rounded(supportField), kept.SupportKind));
    after.set(weldDetailField,
              flaggedValue(data.WeldDetailFlag, before.rounded(weldDetailField), kept.ItemCount));
    vessel.records.write(record, after);
    kept.pipeSeries.reset();
}

void MainRecord::writeBack(Vessel& vessel, const MainData& data) const {
    writeBackAsRead(vessel.records,
                    [&] { vessel.records.write(record, map.write(data, vessel.records.read(record))); });
}

PipeSeries MainRecord::pipeSeries(const Vessel& vessel) const {
    const bool imperial = load(vessel).series == PipeSeries::Imperial;
    return vessel.unrecorded.pipeSeries.value_or(imperial ? PipeSeries::Imperial : PipeSeries::Metric);
}

} // namespace korvex::vessels
