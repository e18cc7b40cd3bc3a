#include "shared/tube_layout/results.h"

#include "formats/text_file.h"
#include "platform/files.h"

namespace korvex::tube_layout {

std::optional<std::string> readLayoutRefusal(const Path& workDir) {
    const Path file = workDir / "information.txt";
    if (!fileExists(file) || readBytes(file).empty()) return {};
    ItemReader in{file};
    return in.atEnd() ? "" : in.text();
}

int readInitialTubeCount(const Path& workDir) {
    return ItemReader{workDir / "pgsc.da"}.integer();
}

double readCutDistance(const Path& workDir) {
    return ItemReader{workDir / "zlhb1.da"}.number();
}

std::vector<float> readPartitionDistances(const Path& workDir, int count) {
    ItemReader in{workDir / "gbwz1.da"};
    std::vector<float> distances;
    while (std::ssize(distances) < count) distances.push_back(in.single());
    return distances;
}

Path layoutCountsFile(const Path& workDir) {
    return workDir / "lgshj.da";
}

LayoutCounts readLayoutCounts(const Path& workDir, CountsEnd end) {
    ItemReader in{layoutCountsFile(workDir)};
    LayoutCounts counts;
    for (int rods = in.integer(); rods > 0; --rods) counts.tieRods.push_back({in.single(), in.single()});
    counts.tubes = in.integer();
    if (end == CountsEnd::AtBaffleHoles) counts.baffleHoles = in.integer();
    return counts;
}

Texts readDrawingCodes(const Path& workDir) {
    const Path file = workDir / "jt.inf";
    Texts codes;
    if (!fileExists(file)) return codes;
    for (const std::string& line : readLines(file))
        if (!isBlank(line)) codes.push_back(split(trim(line), ' ').front());
    return codes;
}

} // namespace korvex::tube_layout
