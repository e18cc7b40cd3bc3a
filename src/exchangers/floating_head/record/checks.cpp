#include "exchangers/floating_head/record/checks.h"

#include "formats/text_file.h"
#include "platform/files.h"
#include "platform/processes.h"

#include <cstdlib>

namespace korvex::floating_head {
namespace {

using enum NozzleEntry::Location;
using enum NozzleEntry::Side;

struct NeededNozzle {
    NozzleEntry::Location location;
    NozzleEntry::Side side;
    const char* message;

    int countIn(std::span<const NozzleEntry> nozzles) const {
        return static_cast<int>(std::ranges::count_if(nozzles, [this](const NozzleEntry& nozzle) {
            return nozzle.location == location && nozzle.viewPos == side;
        }));
    }
    bool appliesTo(const FtHrqRecord& data) const {
        return location != OnShellCover || data.outCapNozzlesFlanged == 1;
    }
};

constexpr NeededNozzle neededNozzles[] = {
    {OnChannel, Upper, "管箱缺少上接管!"},      {OnChannel, Lower, "管箱缺少下接管!"},
    {OnShell, Upper, "壳体缺少上接管!"},        {OnShell, Lower, "壳体缺少下接管!"},
    {OnShellCover, Upper, "缺少外头盖上接管!"}, {OnShellCover, Lower, "缺少外头盖下接管!"},
};

Texts checkNozzleSides(const FtHrqRecord& data) {
    Texts faults;
    for (const NeededNozzle& needed : neededNozzles) {
        const auto nozzles = needed.location == OnShellCover ? shellCoverNozzles(data) : bodyNozzles(data);
        if (needed.appliesTo(data) && needed.countIn(nozzles) == 0) faults.emplace_back(needed.message);
    }
    return faults;
}

} // namespace

Texts checkTubeLayoutFile(const FtHrqRecord& data) {
    if (!fileExists(layoutFile(data))) return {"请先输入布管图数据!"};
    const std::string heading = trimRight(entryAt(readLines(layoutFile(data)), 0));
    if (!heading.starts_with("'TUBE_PATTERN' ")) return {"布管图数据错，必须重新输入!"};
    return {};
}

Texts runDataChecks(const FtHrqRecord& data, const Path& workDir) {
    for (const auto check : {checkTubeLayoutFile, checkNozzleSides})
        if (Texts faults = check(data); !faults.empty()) return faults;

    const BundleBlock& bundle = data.body.bundle;
    if (bundle.tieRods.count == 0) return {"拉杆数量有误!"};
    if (bundle.acc.select.impingement && !impingedNozzle(data)) return {"防冲板所在管口编号有误!"};
    if (!fileExists(workDir / "lgshj.da")) return {"请先运行[生成布管图文件]!"};
    refuseToHandOver(workDir / "lgshj.da"); // the assembly generators read it
    if (data.titleBlock.drawingNo.text().empty()) return {"请填写总图号!"};
    if (hasEccentricNozzles(data.mainPara) && std::abs(data.body.tubeBox.base.nozzleOffset) < 10)
        return {"请修改管箱接管安装偏心距!"};
    return {};
}

} // namespace korvex::floating_head
