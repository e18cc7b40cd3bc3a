#include "shared/manholes/manhole_standards.h"

#include "formats/numbers.h"

#include <fmt/core.h>

namespace korvex::manholes {
namespace {

using openings::SizeRow;

/// Each class in MPa and in kgf/cm². "2.5" is taken for MPa.
const Texts pressureClasses[] = {{"常压"},      {"0.25"},      {"0.6", "6"},  {"1.0", "10"},
                                 {"1.6", "16"}, {"2.5", "25"}, {"4.0", "40"}, {"6.4", "64"}};
const Texts diameterClasses{"150", "250", "400", "450", "500", "600"};

const struct {
    Texts standards;
    MaterialClasses materials;
} materialsByStandard[] = {
    {{"HG21516-95", "HG21519-95", "HG21522-95", "HG21529-95"}, {{"I", "II", "III", "IV", "V"}}},
    {{"HG21517-95", "HG21520-95", "HG21523-95", "HG21530-95"}, {{"III", "V", "VIII"}}},
    {{"HG21518-95", "HG21521-95", "HG21524-95", "HG21531-95", "HG21532-95"},
     {{"V", "VI", "VII", "VIII", "IX", "X"}}},
    {{"HG21515-95", "HG21525-95", "HG21527-95", "HG21528-95", "HG21533-95", "HG21534-95", "HG21535-95"},
     {{"组合件"}, true}},
};

} // namespace

bool hasGasket(std::string_view standard) {
    return standard.starts_with("HG2");
}

bool isPlain(std::string_view standard, const StandardRules& rules) {
    return standard.starts_with("JB") || standard.starts_with(rules.plainSeries);
}

int StdSerial(std::string_view standard) {
    return integerPart(right(left(trim(standard), 7), 2));
}

bool hasCoverType(std::string_view standard) {
    return hasGasket(standard) && indexOf(std::vector{16, 17, 18, 32}, StdSerial(standard)) >= 0;
}

std::string pressureCaption(std::string_view standard) {
    return hasGasket(standard) ? "公称压力 MPa" : "公称压力 kg";
}

std::string facingName(std::int16_t code, std::string_view standard) {
    if (code == 1 && standard.starts_with("HG 2")) return "突面";
    if (code == 4 && hasGasket(standard)) return "环连接面";
    return facingCodes.text(code);
}

MaterialClasses materialClasses(std::string_view standard, const StandardRules& rules) {
    MaterialClasses found;
    for (const auto& [standards, materials] : materialsByStandard)
        if (indexOf(standards, standard) >= 0) found = materials;
    if (rules.hingedHandholeIsAssembly && standard == "HG21532-95") {
        found.items.emplace_back("组合件");
        found.assembly = true;
    }
    return found;
}

Path StandardPicture(const Installation& installation, std::string_view standard, const StandardRules& rules) {
    std::string number = trim(standard);
    if (rules.plainSeries == "HG 2" && number.starts_with(rules.plainSeries))
        number = fmt::format("HGJ{}-86", integerPart(right(left(number, 8), 3)) - 91);
    return openings::standardPicture(installation, number, "ymanpic.bmp");
}

ManholeSizes::ManholeSizes(const Installation& installation, const StandardRules& rules)
    : rows_(openings::readSizeRows(installation, "com\\yrskch.dat", {8, 6, 4})),
      movedClasses_(rules.movedClasses) {}

Texts ManholeSizes::pressures(std::string_view standard) const {
    return offered(rows_, standard, &SizeRow::pressures);
}

Texts ManholeSizes::diameters(std::string_view standard, std::string_view pressure) {
    findPressureColumn(standard, pressure);
    return offered(rows_, standard, &SizeRow::diameters,
                   [&](const SizeRow& row) { return offersPressure(row, pressure); });
}

Texts ManholeSizes::facings(std::string_view standard, std::string_view pressure, std::string_view diameter) {
    findPressureColumn(standard, pressure);
    if (const int position = indexOf(diameterClasses, diameter); position >= 0) diameterColumn_ = position + 1;
    return offered(rows_, standard, &SizeRow::makes, [&](const SizeRow& row) {
        return offersPressure(row, pressure) && entryAt(row.diameters, diameterColumn_ - 1) == diameter;
    });
}

void ManholeSizes::findPressureColumn(std::string_view standard, std::string_view pressure) {
    for (int i = 0; i < std::ssize(pressureClasses); ++i)
        if (openings::findPressure(pressureClasses[i], pressure) >= 0) pressureColumn_ = i + 1;
    for (const auto& moved : movedClasses_)
        if (moved.standard == standard && moved.pressureClass == pressureColumn_)
            pressureColumn_ = moved.column;
}

bool ManholeSizes::offersPressure(const SizeRow& row, std::string_view pressure) const {
    return !pressure.empty() && openings::samePressure(entryAt(row.pressures, pressureColumn_ - 1), pressure);
}

Texts fixedDiameters(std::string_view standard) {
    return trim(standard).starts_with("HG21519") ? Texts{"450", "500", "600"} : Texts{};
}

} // namespace korvex::manholes
