#include "exchangers/project/project.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <algorithm>
#include <fmt/core.h>

namespace korvex::exchangers {

Path patFile(const Project& project) {
    return Path{project.tubesheet.PatFileName.text()};
}

void setPatFile(Project& project, const Path& file) {
    auto& field = project.tubesheet.PatFileName;
    if (byteCount(file.text()) > std::ssize(field.bytes))
        throw Failure(
            fmt::format("布管图文件名 {} 太长，不能超过 {} 个字节。", file.text(), field.bytes.size()));
    field = file.text();
}

bool hasLayoutFile(const Project& project) {
    const Path file = patFile(project);
    return !file.empty() && fileExists(file);
}

tube_layout::LayoutParams layoutParamsOf(const Project& project) {
    return {project.params.NominalDiameter, project.params.TubeOuterDiameter, project.tubesheet.TubePitch,
            project.tubesheet.TubeLayoutPattern, project.tieRods.TieRodDiameter};
}

Texts ListShellNozzles(const Project& project) {
    constexpr std::size_t offered = 10;
    Texts marks;
    for (const NozzleRecord& nozzle : project.nozzles)
        if (nozzle.PositionCode == NozzlePart::Shell && marks.size() < offered)
            marks.push_back(nozzle.NozzleMark.text());
    return marks;
}

WeldList::WeldList(Project& project, WeldDrawing drawing) {
    const auto which = static_cast<std::size_t>(drawing);
    count_ = std::array{&project.params.ShellWeldDetailCount, &project.feedChannel.WeldJointCount,
                        &project.nonFeedChannel.WeldJointCount}[which];
    entries_ =
        std::array{&project.ShellWeldDetails, &project.InnerWeldDetails, &project.OuterWeldDetails}[which];
}

std::span<WeldDetailRec> WeldList::inUse() const {
    return std::span{*entries_}.subspan(1, weldsInUse(*entries_, *count_).size());
}

void WeldList::store(std::span<const WeldDetailRec> details) const {
    if (details.size() > weldDetailRoom) throw Failure(fmt::format("焊接节点最多 {} 个。", weldDetailRoom));
    std::ranges::copy(details, entries_->begin() + 1);
    *count_ = static_cast<std::int16_t>(details.size());
}

std::span<const WeldDetailRec> weldsInUse(const WeldDetails& entries, int count) {
    return std::span{entries}.subspan(1, std::clamp(count, 0, weldDetailRoom));
}

} // namespace korvex::exchangers
