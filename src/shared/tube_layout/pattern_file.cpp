#include "shared/tube_layout/pattern_file.h"

#include "formats/text_file.h"
#include "platform/files.h"

namespace korvex::tube_layout {
namespace {

constexpr std::string_view tag = "'TUBE_PATTERN'";
constexpr auto boundaryFile = "bjied.txt", gridFile = "number.txt", legFile = "buguiz.txt",
               tieRodFile = "lagansj.txt";

/// "(x y z)"
Point parsePoint(std::string_view line) {
    const Texts values = split(mid(trim(line), 2), ' ');
    return {singleValue(entryAt(values, 0)), singleValue(entryAt(values, 1))};
}

std::vector<Point> readPoints(const Path& file) {
    std::vector<Point> points;
    for (const std::string& line : readLines(file))
        if (!isBlank(line)) points.push_back(parsePoint(line));
    return points;
}

std::vector<Segment> readBoundary(const Path& file) {
    const std::vector<Point> points = readPoints(file);
    std::vector<Segment> segments;
    for (std::size_t end = 1; end < points.size(); end += 2) segments.push_back({points[end - 1], points[end]});
    return segments;
}

std::vector<Segment> readGridLines(const Path& file) {
    ItemReader in{file};
    in.line(); // a heading
    std::vector<Segment> lines;
    for (int count = in.integer(); count > 0; --count)
        lines.push_back({parsePoint(in.line()), parsePoint(in.line())});
    return lines;
}

void writePoints(PrintFile& out, const std::vector<Point>& points) {
    out.line(points.size());
    for (const Point point : points) out.line(point.x, point.y);
}

Texts patternLines(const TubePattern& pattern, const LayoutParams& params, Spacing spacing) {
    PrintFile out{spacing};
    out.line(tag, pattern.regions.size(), params.NominalDiameter, params.TubeOuterDiameter, params.TubePitch,
             params.TubeLayoutPattern, params.TieRodDiameter);
    out.line(pattern.regions.size());
    for (const Polyline& region : pattern.regions) writePoints(out, region);
    out.line(pattern.tieRods.size());
    for (const TieRod& rod : pattern.tieRods) out.line(rod.centre.x, rod.centre.y, rod.replacesTube);
    out.line(pattern.tubeCount);
    writePoints(out, pattern.legs);
    out.line(pattern.rows.size());
    for (const TubeRow& row : pattern.rows) out.line(row.count, row.bendRadius, row.largestX, row.y);
    return out.lines();
}

} // namespace

void ReadBackTubeLayout(const Path& workDir, const Path& patFile, const LayoutParams& params, Spacing spacing) {
    const EditedLayout layout{readBoundary(workDir / boundaryFile), readGridLines(workDir / gridFile),
                              readPoints(workDir / legFile), readPoints(workDir / tieRodFile)};
    replaceFile(patFile, encodeLines(patternLines(buildPattern(layout, params), params, spacing)));
    for (const char* name : {boundaryFile, gridFile, legFile, tieRodFile}) removeFile(workDir / name);
}

PatternHeader readPatternHeader(const Path& patFile) {
    const std::string line = entryAt(readLines(patFile), 0);
    Texts items = split(mid(line, charCount(tag) + 1), ' ');
    std::erase(items, "");
    const auto number = [&items](int position) { return roundedValue(entryAt(items, position)); };
    return {line.starts_with(tag), number(0), {number(1), number(2), number(3), number(4), number(5)}};
}

} // namespace korvex::tube_layout
