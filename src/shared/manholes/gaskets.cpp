#include "shared/manholes/gaskets.h"

#include "shared/manholes/manhole_standards.h"

namespace korvex::manholes {
namespace {

bool among(int serial, std::initializer_list<int> serials) {
    return indexOf(serials, serial) >= 0;
}

bool takesAsbestosOnly(int serial) {
    return among(serial, {26, 27, 34, 35});
}

bool takesRubber(int serial) {
    return among(serial, {15, 25, 28, 33});
}

bool takesSheets(int serial, int last) {
    return (serial >= 16 && serial <= 24) || (serial >= 29 && serial <= last);
}

struct GasketType {
    std::string name, letters;
};

struct Gasket {
    std::string name;
    std::vector<GasketType> types;
    /// Empty where the designer gives the code.
    std::string materialCode;
};

const Gasket asbestos{"石棉橡胶板垫片", {{"普通型", "(A.G"}, {"耐油型", "(A.O"}}, "-"};
const Gasket oilproof{"耐油石棉橡胶板垫片", asbestos.types, "-"};
const Gasket rubber{"橡胶板垫片",
                    {{"普通型", "(R.G"}, {"耐酸碱型", "(R.A"}, {"耐油型", "(R.O"}, {"耐热型", "(R.H"}}};
const Gasket graphite{
    "柔性石墨复合垫片", {{"突面法兰", "(F.RF"}, {"凹凸面法兰", "(F.MFM"}, {"榫槽面法兰", "(F.TG"}}, "St"};
const Gasket enveloped{
    "聚四氟乙烯包覆垫片", {{"机加工翅型", "(T.PMF"}, {"机加工柜型", "(T.PMS"}, {"折包型", "(T.PFT"}}, "-"};
const Gasket wound{"缠绕式垫片",
                   {{"基本型", "(W.A"}, {"带内环型", "(W.B"}, {"带外环型", "(W.C"}, {"带内外环型", "(W.D"}}};
const Gasket metal{"金属垫片", {{"八角型", "(M.H"}, {"椭圆型", "(M.B"}}};

std::vector<Gasket> gasketsOf(int serial, const GasketCatalogue& catalogue) {
    if (takesAsbestosOnly(serial)) return {asbestos, oilproof};
    if (takesRubber(serial)) return {rubber};
    if (!takesSheets(serial, catalogue.lastSheetSerial)) return {};
    if (among(serial, {18, 21, 23, 31, 32}) && serial <= catalogue.lastMetalSerial)
        return {asbestos, graphite, enveloped, wound, metal};
    return {asbestos, graphite, enveloped};
}

/// Empty if the gasket has no such type.
std::string lettersOf(const Gasket& gasket, std::string_view type) {
    for (const GasketType& known : gasket.types)
        if (known.name == type) return known.letters;
    return {};
}

std::string facingLetters(std::string_view facing, int serial, const DesignationStyle& style) {
    if (among(serial, {15, 16, 19, 22, 25, 26, 28, 29, 33, 34})) return {};
    if (facing == "平面") return serial == 35 ? "FS" : "RF";
    if (facing == "凹凸面") return style.maleFemale;
    if (facing == "榫槽面") return "TG";
    return facing == "环连接面" ? "RJ" : "";
}

std::string gasketLetters(const GasketChoice& choice, int serial, const DesignationStyle& style) {
    std::string letters;
    for (const Gasket& gasket : gasketsOf(serial, style.catalogue))
        if (letters.empty()) letters = lettersOf(gasket, trim(choice.gasketType));
    const std::string code = trim(choice.gasketMaterial);
    return replaceAll(letters, "MFM", style.maleFemale) + (code == "-" ? "" : '-' + code) + ')';
}

} // namespace

Texts GasketCatalogue::names(std::string_view standard) const {
    Texts found;
    for (const Gasket& gasket : gasketsOf(StdSerial(standard), *this)) found.push_back(gasket.name);
    return found;
}

Texts GasketCatalogue::types(std::string_view standard, std::string_view name) const {
    const int serial = StdSerial(standard);
    const bool anyName = takesAsbestosOnly(serial) || takesRubber(serial);
    for (const Gasket& gasket : gasketsOf(serial, *this)) {
        if (!anyName && gasket.name != name) continue;
        Texts found;
        for (const GasketType& type : gasket.types) found.push_back(type.name);
        return found;
    }
    return {};
}

std::optional<MaterialCode> materialCodeFor(std::string_view standard, std::string_view type,
                                            std::string_view shown) {
    const int serial = StdSerial(standard);
    if (takesAsbestosOnly(serial)) return MaterialCode{"-", false};
    if (takesRubber(serial)) return MaterialCode{std::string{shown}};
    if (!takesSheets(serial, 30)) return std::nullopt;

    for (const Gasket& gasket : {asbestos, graphite, enveloped, wound, metal}) {
        if (lettersOf(gasket, type).empty()) continue;
        if (!gasket.materialCode.empty()) return MaterialCode{gasket.materialCode, false};
        const bool wasFilledIn = trim(shown) == "St" || trim(shown) == "-";
        return MaterialCode{std::string{wasFilledIn ? "" : shown}};
    }
    return std::nullopt;
}

std::optional<Designation> GasketDesignation(const GasketChoice& choice, const DesignationStyle& style) {
    if (!hasGasket(choice.standard)) return std::nullopt;

    const int serial = StdSerial(choice.standard);
    const std::string material = trim(choice.material), pressure = trim(choice.pressure);
    const std::string facing = facingLetters(choice.facing, serial, style);
    const std::string make = (material == "组合件" ? "" : material) + gasketLetters(choice, serial, style);
    const std::string cover = hasCoverType(choice.standard) ? left(trim(choice.coverType), 1) : "";
    const std::string size = ' ' + trim(choice.diameter) + (pressure == "常压" ? "" : '-' + pressure);

    if (style.split) return Designation{facing + cover + size + '$', make + '$'};
    return Designation{facing + make + cover + size + '$', "$"};
}

} // namespace korvex::manholes
