#include "vessels/stirring/reducer.h"

#include "vessels/editing/showing.h"

#include <array>

namespace korvex::vessels {
namespace {

constexpr std::array<std::string_view, 4> kindNames{"单级圆柱齿轮减速机", "两级圆柱齿轮减速机",
                                                    "单级摆线针轮行星减速机", "双级摆线针轮行星减速机"},
    tables{"Com\\zdc", "Com\\zlc", "Com\\zlbd", "Com\\zlbs"};

std::string nameOf(ReducerKind kind) {
    return std::string{kindNames.at(static_cast<std::size_t>(kind))};
}

bool isGear(std::string_view designation) {
    return contains(designation, "DC") || contains(designation, "LC");
}

/// The text from the first `mark` on; empty without one.
std::string from(std::string_view text, std::string_view mark) {
    return std::string{text.substr(std::min(text.find(mark), text.size()))};
}

std::string beforeDash(std::string_view text) {
    return std::string{text.substr(0, text.find('-'))};
}

std::string afterDash(std::string_view text) {
    return mid(from(text, "-"), 2);
}

Reducer readCycloidal(const std::string& text, int powerStart) {
    Reducer reducer{.series = left(text, 1)};
    if (!contains(text, "-")) return reducer;
    reducer.power = mid(beforeDash(text), powerStart);

    std::string rest = trim(afterDash(text));
    if (rest.ends_with('Q')) rest.pop_back();
    if (!contains(rest, "-")) return reducer;
    reducer.typeCode = reducer.series + beforeDash(rest);
    reducer.suffix = afterDash(rest);
    return reducer;
}

Reducer readGear(const std::string& text) {
    if (!contains(text, "DC")) return {};
    return {.typeCode = left(from(text, "DC"), 5), .suffix = afterDash(text)};
}

Reducer readTwoStageGear(const std::string& text) {
    const bool smallest = contains(text, "LC75");
    const int codeLength = smallest ? 4 : 5;
    const std::string fromCode = from(text, smallest ? "LC75" : "LC"), rest = mid(fromCode, codeLength + 1);
    const bool improved = rest.starts_with('A');
    return {.typeCode = left(fromCode, codeLength),
            .suffix = improved ? mid(rest, 2) : rest,
            .motorLink = text.starts_with('F'),
            .improved = improved};
}

} // namespace

std::optional<ReducerKind> reducerKindNamed(std::string_view name) {
    const int position = indexOf(kindNames, name);
    return position < 0 ? std::nullopt : std::optional{static_cast<ReducerKind>(position)};
}

std::string GetDriveName(std::string_view designation) {
    // A leading "B" is either the series of a cycloidal reducer or the motor letter of a gear.
    if (designation.starts_with('X') || (designation.starts_with('B') && !isGear(mid(designation, 2, 2)))) {
        const bool powerComesFourth = numberValue(mid(beforeDash(designation), 4)) != 0;
        return nameOf(powerComesFourth ? ReducerKind::Cycloidal : ReducerKind::TwoStageCycloidal);
    }
    if (contains(designation, "LC")) return nameOf(ReducerKind::TwoStageGear);
    return contains(designation, "DC") ? nameOf(ReducerKind::Gear) : "";
}

bool fitsKind(std::string_view designation, ReducerKind kind) {
    if (!isCycloidal(kind)) return contains(designation, kind == ReducerKind::Gear ? "DC" : "LC");
    return !isGear(designation) && contains(designation, "E") == (kind == ReducerKind::TwoStageCycloidal);
}

std::string designationOf(ReducerKind kind, const Reducer& reducer, std::string_view motor) {
    std::string motorLetter = mid(motor, 2, 1);
    if (motorLetter != "A" && motorLetter != "B") motorLetter = isCycloidal(kind) ? "Y" : "";

    if (kind == ReducerKind::Gear) return motorLetter + reducer.typeCode + "-" + reducer.suffix;
    if (kind == ReducerKind::TwoStageGear)
        return (reducer.motorLink ? "F" : "") + motorLetter + reducer.typeCode + (reducer.improved ? "A" : "") +
               reducer.suffix;
    return (kind == ReducerKind::Cycloidal ? reducer.series + "L" : "XLE") + motorLetter + reducer.power + "-" +
           mid(reducer.typeCode, 2) + "-" + reducer.suffix;
}

Reducer readDesignation(ReducerKind kind, std::string_view designation) {
    const std::string text = trim(designation);
    if (isCycloidal(kind)) return readCycloidal(text, kind == ReducerKind::Cycloidal ? 4 : 5);
    return kind == ReducerKind::Gear ? readGear(text) : readTwoStageGear(text);
}

std::string storedDesignation(const std::string& designation, std::string_view outsideCoupling) {
    const bool unmarked = !designation.empty() && !isGear(designation) && !contains(designation, "Q");
    return unmarked && contains(outsideCoupling, "D") ? designation + "Q" : designation;
}

ReducerTable loadReducers(const Installation& installation, ReducerKind kind) {
    ReducerTable table;
    for (const std::string& line : tableItems(installation, tables.at(static_cast<std::size_t>(kind))))
        table.push_back({column(line, 1, 5), column(line, 6, 5), column(line, 11, 5), column(line, 16, 10)});
    return table;
}

Texts reducerPowers(const ReducerTable& table, ReducerKind kind) {
    Texts powers;
    for (const ReducerRow& row : table) {
        const bool repeated = kind == ReducerKind::Gear ? !powers.empty() && powers.back() == row.power
                                                        : indexOf(powers, row.power) >= 0;
        if (!repeated) powers.push_back(row.power);
    }
    return powers;
}

Texts reducerSpeeds(const ReducerTable& table, ReducerKind kind, std::string_view power) {
    Texts speeds;
    for (const ReducerRow& row : table)
        if (row.power == power && (!isCycloidal(kind) || indexOf(speeds, row.speed) < 0))
            speeds.push_back(row.speed);
    return speeds;
}

Texts reducerTypes(const ReducerTable& table, std::string_view power, std::string_view speed) {
    Texts types;
    for (const ReducerRow& row : table)
        if (row.power == power && row.speed == speed) types.push_back(row.typeCode);
    return types;
}

} // namespace korvex::vessels
