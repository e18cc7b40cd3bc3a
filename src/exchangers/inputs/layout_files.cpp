#include "exchangers/inputs/layout_files.h"

#include "platform/files.h"
#include "shared/tube_layout/pattern_file.h"
#include "shared/tube_layout/results.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace korvex::exchangers {
namespace {

/// The two chords, each a "line" command that an empty line ends.
Texts cutLines(const Project& project, std::optional<double> givenDistance) {
    const float stored = project.baffles.BaffleCutDistance;
    const double distance = givenDistance.value_or(stored);
    const double radius = project.params.NominalDiameter / 2.0;
    const double halfChord = std::sqrt(std::max(radius * radius - distance * distance, 0.0));

    const auto point = [&](int side, int end) {
        const std::string across =
            givenDistance ? numberText(side * distance) : numberText(static_cast<float>(side) * stored);
        const std::string along = numberText(end * halfChord);
        return project.baffles.BaffleCutOrientation == 0 ? across + ',' + along : along + ',' + across;
    };
    return {"line", point(-1, -1), point(-1, 1), "", "line", point(1, -1), point(1, 1), ""};
}

std::string withLeadingZero(double value) {
    const std::string text = numberText(value);
    return text.starts_with('.') ? '0' + text : text;
}

std::string countsLine(int diameter, const LayoutStart& start) {
    const double unit = static_cast<float>(diameter / 100.0);
    std::string line =
        fmt::format("text {},{}\r{} 0 初始换热管数: {}", withLeadingZero(diameter / 2.0 + 10 * unit),
                    withLeadingZero(start.tieRods ? unit : 0), withLeadingZero(5 * unit), start.tubes);
    if (start.tieRods) line += fmt::format("\r  初始拉杆数: {}", *start.tieRods);
    return line;
}

} // namespace

void removeLayoutResults(const Path& workDir) {
    if (!directoryExists(workDir)) return;
    for (const std::string& name : listFiles(workDir, "*.da")) removeFile(workDir / name);
}

void writeLayoutScript(const Path& workDir, const Project& project, const LayoutStart& start) {
    Texts script = cutLines(project, start.cutDistance);
    script.insert(script.begin(), {"-osnap off", "layer set 5 "});
    // The circle is erased at once, but its radius stays AutoCAD's proposal.
    script.insert(script.end(),
                  {"-osnap int", "layer set 1 ", countsLine(project.params.NominalDiameter, start),
                   "layer set 2 ", "circle 0,0 " + numberText(project.tieRods.TieRodDiameter / 2.0), "erase l ",
                   "redraw", "zoom", "e"});
    writeLines(workDir / "tzq.scr", script);
}

void readBackLayout(const Path& workDir, const Project& project) {
    tube_layout::ReadBackTubeLayout(workDir, patFile(project), layoutParamsOf(project), Spacing::Joined);
}

void takeLayoutResults(const Path& workDir, Project& project) {
    Project updated = project;
    const auto counts = tube_layout::readLayoutCounts(workDir, tube_layout::CountsEnd::AtBaffleHoles);
    updated.tieRods.TieRodCount = toInt16(static_cast<double>(counts.tieRods.size()));
    updated.tieRods.BaffleTieRodHoleCount = toInt16(counts.baffleHoles);
    updated.tubesheet.TubeCount = toInt16(counts.tubes);
    updated.baffles.BaffleCutDistance = static_cast<float>(tube_layout::readCutDistance(workDir));
    if (!project.hasUTubes()) {
        const auto distances = tube_layout::readPartitionDistances(workDir, 2);
        updated.tubesheet.PartitionDistanceL1 = distances[0];
        updated.tubesheet.PartitionDistanceL2 = distances[1];
    }
    project = std::move(updated);
}

} // namespace korvex::exchangers
