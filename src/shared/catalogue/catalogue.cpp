#include "shared/catalogue/catalogue.h"

#include "formats/numbers.h"

namespace korvex::catalogue {
namespace {

Texts itemsOf(const Installation& installation, std::string_view table) {
    Texts items;
    installation.readRows(table, [&](ItemReader& in) { items.push_back(trim(in.text())); });
    return items;
}

} // namespace

Texts pipeMaterials(const Installation& installation) {
    return itemsOf(installation, "Tube\\tube.mat");
}

Texts flangeMaterials(const Installation& installation) {
    return itemsOf(installation, "Tube\\Flang.mat");
}

Texts padMaterials(const Installation& installation) {
    return itemsOf(installation, "Tube\\QQQ.MAT");
}

Texts nozzlePurposes(const Installation& installation) {
    return itemsOf(installation, "Tube\\JGYT");
}

PadTable::PadTable(const Installation& installation) {
    installation.readRows("Tube\\QQQ.Txt", [&](ItemReader& in) {
        rows_.push_back({numberValue(in.text()), trim(in.text())});
    });
    constexpr std::size_t rowsSearched = 16;
    if (rows_.size() > rowsSearched) rows_.resize(rowsSearched);
}

std::optional<std::string> PadTable::outsideDiameter(std::string_view dn) const {
    for (const Row& row : rows_)
        if (row.dn == roundedValue(dn)) return row.outsideDiameter;
    return std::nullopt;
}

Catalogue::Catalogue(const Installation& installation, PipeSeries series, CatalogueRules rules)
    : installation_(installation), series_(series), rules_(rules), pipes_(LoadPipeTables(installation, series)),
      pads_(installation), StdList(LoadStdIndex(installation, series, rules.standards)) {}

Texts Catalogue::standardNames() const {
    Texts names;
    for (const StandardEntry& entry : StdList) names.push_back(entry.name);
    return names;
}

void Catalogue::loadStandard(int position) {
    position = std::max(position, 0);
    standard_ = position < std::ssize(StdList) ? loadFlangeStandard(installation_, StdList[position])
                                               : FlangeStandard{};
}

Texts Catalogue::diameters(std::string_view facing, std::string_view pressure) const {
    return rules_.everyDn ? standard_.allDiameters() : standard_.diameters(facing, pressure);
}

} // namespace korvex::catalogue
