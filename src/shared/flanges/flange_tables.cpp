#include "shared/flanges/flange_tables.h"

#include "formats/numbers.h"
#include "shared/flanges/fastener_tables.h"

#include <set>

namespace korvex::flanges {
namespace {

PressureRow parseRow(std::string_view line, std::string_view year) {
    return {column(line, 1, 10) + std::string{year}, column(line, 11, 5), numberValue(column(line, 16, 5)),
            numberValue(column(line, 21, 5))};
}

/// Entries of the diameter table, counted from 1.
struct DiameterRun {
    int standard;
    const char* pressure;
    int first, last;
};

constexpr DiameterRun diameterRuns[] = {
    {1, ".25", 9, 22},  {1, ".6", 4, 14},  {1, "1", 1, 11},   {1, "1.6", 1, 8},
    {2, ".25", 25, 27}, {2, ".6", 15, 24}, {2, "1", 12, 20},  {2, "1.6", 9, 16},
    {2, "2.5", 1, 10},  {2, "4", 1, 7},    {3, ".6", 15, 22}, {3, "1", 1, 22},
    {3, "1.6", 1, 22},  {3, "2.5", 1, 22}, {3, "4", 1, 18},   {3, "6.4", 1, 10},
};

const std::vector<Facing> gradedOfFirstStandard{{"平面 PI", 1},   {"平面 PII", 2},    {"凹面 ", 3},
                                                {"凸面 ", 4},     {"衬环平面 PI", 5}, {"衬环平面 PII", 8},
                                                {"衬环凹面 ", 9}, {"衬环凸面", 10}};

const std::vector<Facing> gradedOfOthers{
    {"平面 PI", 1},    {"平面 PII", 2},  {"平面 PIII", 3},   {"凹面 ", 4},        {"凸面 ", 5},
    {"榫面 ", 6},      {"槽面 ", 7},     {"衬环平面 PI", 8}, {"衬环平面 PII", 9}, {"衬环平面 PIII", 10},
    {"衬环凹面 ", 11}, {"衬环凸面", 12}, {"衬环榫面", 13},   {"衬环槽面", 14}};

const std::vector<Facing> plainOfFirstStandard{{"平面", 1},      {"凹面 ", 4},      {"凸面 ", 5},
                                               {"衬环平面", 10}, {"衬环凹面 ", 11}, {"衬环凸面", 12}};

const std::vector<Facing> plainOfOthers{{"平面", 3},      {"凹面 ", 4},     {"凸面 ", 5},      {"榫面 ", 6},
                                        {"槽面 ", 7},     {"衬环平面", 10}, {"衬环凹面 ", 11}, {"衬环凸面", 12},
                                        {"衬环榫面", 13}, {"衬环槽面", 14}};

} // namespace

int standardNumber(std::string_view standard) {
    return indexOf(flangeStandards, standard) + 1;
}

PressureTable readEquipmentPressures(const Installation& installation) {
    PressureTable table;
    for (const std::string& line : readItems(installation, "Com\\vflange.Txt"))
        table.push_back(parseRow(line, "-2000"));
    return table;
}

PressureTable readPipeFlangePressures(const Installation& installation) {
    PressureTable table;
    std::set<std::string> seen;
    std::string run;
    for (const std::string& line : readItems(installation, "com\\vflang1.txt")) {
        const PressureRow row = parseRow(line, "");
        if (seen.insert(row.standard).second) run = row.standard;
        if (row.standard == run)
            table.push_back(row);
        else
            run.clear();
    }
    return table;
}

Texts pressuresFor(const PressureTable& table, std::string_view standard, int dn) {
    Texts pressures;
    for (const PressureRow& row : table)
        if (row.standard == standard && row.covers(dn)) pressures.push_back(row.pressure);
    return pressures;
}

bool offersPressure(const PressureTable& table, std::string_view standard, float pressure, int dn) {
    for (const PressureRow& row : table)
        if (row.standard == standard && singleValue(row.pressure) == pressure) return row.covers(dn);
    return false;
}

Texts FillDiameter(const Installation& installation, std::string_view standard, std::string_view pressure) {
    Texts diameters;
    for (const DiameterRun& run : diameterRuns) {
        if (run.standard != standardNumber(standard) || !sameValue(run.pressure, pressure)) continue;
        installation.readTable("Com\\SBFL.DN", [&](ItemReader& in) {
            for (int entry = 1; entry <= run.last; ++entry)
                if (const int dn = in.integer(); entry >= run.first) diameters.push_back(numberText(dn));
        });
    }
    return diameters;
}

Texts gasketStandardsFor(const Installation& installation, std::string_view pressure) {
    const float value = singleValue(pressure);
    Texts standards;
    for (const std::string& line : readItems(installation, "com\\nflange.txt"))
        if (singleValue(column(line, 11, 5)) <= value && value <= singleValue(column(line, 16, 5)))
            standards.push_back(column(line, 1, 10));
    return standards;
}

std::vector<Facing> facingsOf(FacingScheme scheme, int standard) {
    if (standard == 0) return {};
    if (scheme == FacingScheme::Graded) return standard == 1 ? gradedOfFirstStandard : gradedOfOthers;
    return standard == 1 ? plainOfFirstStandard : plainOfOthers;
}

std::optional<int> facingPosition(FacingScheme scheme, int standard, int code) {
    if (scheme == FacingScheme::Graded) return standard == 1 && code >= 6 && code <= 10 ? code - 3 : code - 1;

    const std::vector<Facing>& facings = standard == 1 ? plainOfFirstStandard : plainOfOthers;
    for (int position = 0; position < std::ssize(facings); ++position)
        if (facings[position].code == code) return position;
    return std::nullopt;
}

} // namespace korvex::flanges
