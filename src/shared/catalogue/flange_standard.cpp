#include "shared/catalogue/flange_standard.h"

#include "formats/binary.h"
#include "formats/numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::catalogue {
namespace {

constexpr int rowsPerFacing = 10;
constexpr std::size_t mostSizes = 30, sizeRecordBytes = 88;

/// The text between the delimiters that the file puts at both its ends.
std::string unframed(const std::string& text) {
    return trim(mid(text, 2, charCount(text) - 2));
}

bool isListed(int unitCode, PipeSeries series, StandardsListed listed) {
    const bool metric = series == PipeSeries::Metric;
    if (listed == StandardsListed::AllUnlessImperial) return metric || unitCode == 1;
    return unitCode == 3 || unitCode == (metric ? 2 : 1);
}

void LoadStdText(ItemReader& in, FlangeStandard& standard) {
    in.skip(8 + 7);
    for (int& slot : standard.FaceSlots) slot = in.integer();
    in.skip(1);
    for (std::size_t position = 0; position < standard.FaceSlots.size(); ++position) {
        if (standard.FaceSlots[position] < 0) continue;
        for (int row = 0; row < rowsPerFacing; ++row)
            standard.PressRows[position].push_back({in.single(), in.number(), in.number()});
    }
}

std::vector<PipeSize> loadSizes(const Installation& installation, const StandardEntry& entry) {
    const std::string name = "Tube\\" + entry.StdFlangeTable, bytes = installation.bytes(name);
    const std::size_t wanted = std::max(entry.records, 1), present = bytes.size() / sizeRecordBytes;
    if (!bytes.empty() && present < wanted)
        installation.report({TableFault::Short, installation.file(name),
                             fmt::format("文件 {} 的数据不完整。", installation.file(name).text())});

    std::vector<PipeSize> sizes;
    BinaryFields io = BinaryFields::reading(bytes);
    for (std::size_t record = 0; record < std::min(wanted, present) && sizes.size() < mostSizes; ++record) {
        PipeSize size;
        io.seek(record * sizeRecordBytes + 4)(size.TabDN, size.OdImperial, size.OdMetric);
        if (sizes.empty() || size.TabDN > sizes.back().TabDN) sizes.push_back(size);
    }
    return sizes;
}

} // namespace

bool PressureRow::covers(float dn) const {
    return std::min(lowestDn, highestDn) <= dn && dn <= std::max(lowestDn, highestDn);
}

Texts FlangeStandard::facings() const {
    Texts names;
    for (const int slot : FaceSlots)
        if (const std::string name = entryAt(FaceNames, slot); !name.empty()) names.push_back(name);
    return names;
}

Texts FlangeStandard::pressures(std::string_view facing) const {
    Texts texts;
    for (const PressureRow& row : entryAt(PressRows, GetFaceIndex(facing) - 1))
        if (row.offered()) texts.push_back(pressureText(row.pressure));
    return texts;
}

Texts FlangeStandard::allDiameters() const {
    Texts texts;
    for (const PipeSize& size : FlangeTab) texts.push_back(numberText(size.TabDN));
    return texts;
}

Texts FlangeStandard::diameters(std::string_view facing, std::string_view pressure) const {
    const std::vector<PressureRow> rows = entryAt(PressRows, GetFaceIndex(facing) - 1);
    const auto match = std::ranges::find_if(
        rows, [&](const PressureRow& row) { return row.offered() && row.pressure == singleValue(pressure); });
    const PressureRow range = match == rows.end() ? entryAt(rows, 0) : *match;

    Texts texts;
    for (const PipeSize& size : FlangeTab)
        if (range.covers(size.TabDN)) texts.push_back(numberText(size.TabDN));
    return texts;
}

float FlangeStandard::outsideDiameter(std::string_view dn, PipeSeries series) const {
    for (const PipeSize& size : FlangeTab)
        if (size.TabDN == singleValue(dn))
            return series == PipeSeries::Metric ? size.OdMetric : size.OdImperial;
    return 0;
}

std::string pressureText(float pressure) {
    return (pressure == 0.25F || pressure == 0.6F ? "0" : "") + numberText(pressure);
}

std::vector<StandardEntry> LoadStdIndex(const Installation& installation, PipeSeries series,
                                        StandardsListed listed) {
    std::vector<StandardEntry> entries;
    installation.readRows("Tube\\gp.idx", [&](ItemReader& in) {
        in.integer();
        StandardEntry entry{unframed(in.text()), unframed(in.text()), unframed(in.text()), in.integer()};
        in.skip(1);
        entry.unitCode = in.integer();
        if (isListed(entry.unitCode, series, listed)) entries.push_back(std::move(entry));
    });
    return entries;
}

FlangeStandard loadFlangeStandard(const Installation& installation, const StandardEntry& entry) {
    FlangeStandard standard;
    installation.readTable("Tube\\" + entry.StdTextFile, [&](ItemReader& in) { LoadStdText(in, standard); });
    standard.FlangeTab = loadSizes(installation, entry);
    return standard;
}

} // namespace korvex::catalogue
