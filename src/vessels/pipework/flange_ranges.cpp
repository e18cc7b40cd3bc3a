#include "vessels/pipework/flange_ranges.h"

#include "formats/numbers.h"

namespace korvex::vessels {
namespace {

/// By the table's facing code, from 1.
const std::vector<FlangeOffer> facingOffers{{{}, {"突面"}, "突面"},         {{}, {"凹面", "凸面"}, "凹面"},
                                            {{}, {"榫面", "槽面"}, "槽面"}, {{}, {"全平面"}, "全平面"},
                                            {{}, {"环连接面"}, "环连接面"}, {{}, {"平面"}, "平面"}};

/// The first run of lines of a standard.
Texts blockOf(const Installation& installation, std::string_view standard) {
    Texts block;
    for (const std::string& line : installation.lines("Com\\hgj45_65.txt")) {
        if (column(line, 1, 10) == trim(standard))
            block.push_back(line);
        else if (!block.empty())
            break;
    }
    return block;
}

} // namespace

FlangeOffer FillPressure(const Installation& installation, std::string_view standard) {
    const Texts block = blockOf(installation, standard);
    if (block.empty()) return {};
    FlangeOffer offer = entryAt(facingOffers, integerPart(column(block.back(), 27, 2)) - 1);
    for (const std::string& line : block) offer.pressures.push_back(column(line, 11, 5));
    return offer;
}

Texts FillDiameter(const Installation& installation, std::string_view standard, std::string_view pressure) {
    Texts diameters;
    for (const std::string& line : blockOf(installation, standard)) {
        if (!sameValue(column(line, 11, 5), pressure)) continue;
        const double first = numberValue(column(line, 16, 5)), last = numberValue(column(line, 21, 5));
        for (const std::string& size : installation.lines("Com\\diameter.txt"))
            if (const std::string dn = column(size, 1, 5); first <= numberValue(dn) && numberValue(dn) <= last)
                diameters.push_back(dn);
        break;
    }
    return diameters;
}

} // namespace korvex::vessels
