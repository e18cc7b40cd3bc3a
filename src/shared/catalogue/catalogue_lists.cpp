#include "shared/catalogue/catalogue_lists.h"

#include "formats/numbers.h"
#include "shared/suite/stored_choice.h"

namespace korvex::catalogue {
namespace {

void offer(List& list, const Texts& items) {
    list.setItems(items);
    list.select(0);
}

std::string facingShown(const List& facing) {
    return isBlank(facing.text()) ? facing.item(0) : facing.text();
}

void refill(const CatalogueRules& rules, List& list, const List& facing, const Texts& items) {
    const std::string earlier = list.text();
    list.setItems(items);
    const bool waitsForFacing = rules.everyDn && isBlank(facing.text());
    if (rules.reselects && !waitsForFacing) selectNumber(list, earlier);
}

} // namespace

void Creat_GGCL(const Catalogue& catalogue, List& pipeMaterial) {
    offer(pipeMaterial, pipeMaterials(catalogue.installation()));
}

void Creat_BQCL(const Catalogue& catalogue, List& padType, List& padMaterial) {
    offer(padType, padTypes);
    offer(padMaterial, padMaterials(catalogue.installation()));
}

void Creat_FaLanCmd(const Catalogue& catalogue, List& standard, List& flangeMaterial) {
    offer(flangeMaterial, flangeMaterials(catalogue.installation()));
    standard.setItems(catalogue.standardNames());
}

void Creat_MfmCmd(Catalogue& catalogue, const List& standard, List& facing) {
    catalogue.loadStandard(standard.index());
    facing.setItems(catalogue.standard().facings());
}

void Creat_YaLiCmd(const Catalogue& catalogue, List& pressure, const List& facing) {
    refill(catalogue.rules(), pressure, facing, catalogue.standard().pressures(facingShown(facing)));
}

void Creat_DGCmd(const Catalogue& catalogue, const List& pressure, List& dn, const List& facing) {
    refill(catalogue.rules(), dn, facing, catalogue.diameters(facingShown(facing), pressure.text()));
}

void showListed(List& list, const std::string& value) {
    if (!value.empty()) showStoredChoice(list, value);
}

} // namespace korvex::catalogue
