#include "exchangers/floating_head/record/record.h"

#include "platform/failure.h"
#include "platform/gbk.h"

#include <fmt/core.h>

namespace korvex::floating_head {
namespace {

template <class Record>
auto& tieRodAt(Record& data, int rod) {
    constexpr int inBundle = 25;
    return rod < inBundle ? data.body.bundle.tieRods.pos[rod] : data.tieRodPosExtra[rod - inBundle];
}

} // namespace

std::span<const NozzleEntry> bodyNozzles(const FtHrqRecord& data) {
    return inUse(data.body.nozzles.entry, data.body.shell.base.nozzleCount + 2);
}

std::span<const NozzleEntry> shellCoverNozzles(const FtHrqRecord& data) {
    return inUse(data.outCapNozzles, data.outCapNozzlesFlanged == 1 ? 2 : 0);
}

const NozzleEntry* impingedNozzle(const FtHrqRecord& data) {
    const std::string number = data.body.bundle.acc.impingement.nozzle.text();
    for (const NozzleEntry& nozzle : bodyNozzles(data))
        if (nozzle.location == NozzleEntry::OnShell && nozzle.number.text() == number) return &nozzle;
    return nullptr;
}

bool hasEccentricNozzles(const MainParaBlock& mainPara) {
    return mainPara.tubePasses == 4 || mainPara.tubePasses == 42;
}

bool hasOffCentreGrooves(const MainParaBlock& mainPara) {
    return mainPara.tubePasses == 41 || mainPara.tubePasses == 6;
}

std::vector<PointXY> tieRodPositions(const FtHrqRecord& data) {
    std::vector<PointXY> positions;
    for (int rod = 0; rod < std::min<int>(data.body.bundle.tieRods.count, mostTieRods); ++rod)
        positions.push_back(tieRodAt(data, rod));
    return positions;
}

void setTieRodPositions(FtHrqRecord& data, std::span<const PointXY> positions) {
    const auto count = static_cast<std::int16_t>(std::min<std::size_t>(positions.size(), mostTieRods));
    data.body.bundle.tieRods.count = count;
    for (int rod = 0; rod < count; ++rod) tieRodAt(data, rod) = positions[rod];
}

Path layoutFile(const FtHrqRecord& data) {
    return Path{data.patFileName.text()};
}

void nameLayoutFile(FtHrqRecord& data, const Path& project) {
    refuseUnstorableName(project);
    const std::string name = project.withExtension(".pat").text();
    if (byteCount(name) > std::ssize(data.patFileName.bytes))
        throw Failure(fmt::format("文件名 {} 太长，请换一个。", project.text()));
    data.patFileName = name;
}

} // namespace korvex::floating_head
