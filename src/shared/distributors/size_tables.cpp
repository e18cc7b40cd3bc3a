#include "shared/distributors/size_tables.h"

#include "formats/numbers.h"
#include "shared/pipes/pipe_tables.h"

#include <limits>

namespace korvex::distributors {
namespace {

constexpr std::string_view diameterTable = "Com\\Diameter.Txt";
constexpr int dnColumns = 5;

/// What follows this DN in a table whose lines begin with one.
std::string valueFor(const Texts& lines, std::string_view dn, int columns) {
    if (isBlank(dn)) return "";
    for (const std::string& line : lines)
        if (column(line, 1, dnColumns) == trim(dn)) return column(line, dnColumns + 1, columns);
    return "";
}

double largestDn(const Installation& installation, std::string_view standard, std::string_view pressure) {
    for (const std::string& line : installation.lines("Com\\Hgj45_65.Txt"))
        if (!isBlank(line) && column(line, 1, 10) == standard && sameValue(column(line, 11, 5), pressure))
            return numberValue(column(line, 21, 5));
    return std::numeric_limits<double>::infinity();
}

} // namespace

DnSeries teeDns(int ShellDN) {
    const struct {
        std::vector<int> shells;
        DnSeries dns;
    } rows[] = {
        {{1800, 2000, 2200, 2400}, {80, 100, 125, 150, 200}},
        {{2600}, {100, 125, 150, 200, 250}},
        {{2800, 3000}, {125, 150, 200, 250, 300}},
        {{3200, 3400, 3600}, {150, 200, 250, 300}},
        {{3800, 4000}, {200, 250, 300}},
    };
    for (const auto& row : rows)
        if (indexOf(row.shells, ShellDN) >= 0) return row.dns;
    return {};
}

void FillDgCmb(const Installation& installation, std::string_view standard, std::string_view pressure,
               ComboBox& dn, const DnSeries& series) {
    const std::string shown = dn.trimmed();
    const double limit = largestDn(installation, standard, pressure);
    dn.clear();
    for (const std::string& line : installation.lines(diameterTable)) {
        const std::string size = column(line, 1, dnColumns);
        if (numberValue(size) > limit) break;
        if (indexOf(series, numberValue(size)) >= 0) dn.add(size);
        if (size == shown) dn.setText(size);
    }
}

void fillStraightSprayerDns(const Installation& installation, ComboBox& dn) {
    const double shown = numberValue(dn.text());
    dn.clear();
    for (const std::string& line : installation.lines("Tq\\ZG.DAT")) {
        if (isBlank(line)) continue;
        const double size = numberValue(column(line, 1, 3));
        dn.add(numberText(size));
        if (size == shown) dn.setText(numberText(size));
    }
}

std::string proposedWall(double dn) {
    constexpr struct {
        double from, to;
        const char* wall;
    } ranges[] = {{10, 20, "3"},   {25, 50, "3.5"}, {65, 125, "4"},   {150, 150, "4.5"}, {200, 200, "6"},
                  {250, 300, "8"}, {350, 500, "9"}, {600, 900, "10"}, {1000, 1400, "11"}};
    for (const auto& range : ranges)
        if (range.from <= dn && dn <= range.to) return range.wall;
    return "12";
}

void FillPipeSize(const Installation& installation, const Input& dn, Input& outsideDiameter, Input& wall) {
    outsideDiameter.setText(valueFor(installation.lines(diameterTable), dn.text(), 5));
    wall.setText(proposedWall(numberValue(dn.text())));
}

std::string GetBqqD(const Installation& installation, std::string_view dn) {
    return valueFor(installation.lines("Com\\Reinpad.Txt"), dn, 10);
}

std::string ComboToFaceCode(const Input& facing) {
    return numberText(GetFaceIndex(facing.text()));
}

void FaceCodeToCombo(std::string_view code, Input& facing) {
    if (const std::string name = entryAt(FaceNames, roundedValue(code) - 1); !name.empty())
        facing.setText(name);
}

} // namespace korvex::distributors
