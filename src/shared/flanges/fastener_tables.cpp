#include "shared/flanges/fastener_tables.h"

#include <algorithm>

namespace korvex::flanges {
namespace {

constexpr int typeCount = 6, materialCount = 9;

std::vector<CodedName> readCodedNames(const Installation& installation, std::string_view table) {
    std::vector<CodedName> entries;
    installation.readRows(table, [&](ItemReader& in) { entries.push_back({in.text(), in.text()}); });
    return entries;
}

/// Each text of a gasket standard's file stands between two characters that mean nothing.
Texts readEnclosed(ItemReader& in, int count) {
    Texts texts;
    while (std::ssize(texts) < count) {
        const std::string item = in.text();
        texts.push_back(mid(item, 2, std::max(0, charCount(item) - 2)));
    }
    return texts;
}

MaterialList readMaterialList(ItemReader& in) {
    MaterialList list{readEnclosed(in, 1)[0]};
    const Texts names = readEnclosed(in, materialCount), codes = readEnclosed(in, materialCount);
    for (int i = 0; i < materialCount; ++i) list.materials.push_back({names[i], codes[i]});
    return list;
}

} // namespace

Texts namesOf(const std::vector<CodedName>& entries) {
    Texts names;
    for (const CodedName& entry : entries) names.push_back(entry.name);
    return names;
}

Texts readItems(const Installation& installation, std::string_view table) {
    Texts items;
    installation.readRows(table, [&](ItemReader& in) { items.push_back(in.text()); });
    return items;
}

FastenerTables readFastenerTables(const Installation& installation) {
    FastenerTables tables;
    installation.readRows("Tube\\DP.BZH", [&](ItemReader& in) {
        tables.gasketStandards.push_back({in.text(), std::clamp(in.integer(), 0, materialListCount)});
    });
    tables.boltStandards = readCodedNames(installation, "Tube\\LS.BZH");
    tables.nutStandards = readCodedNames(installation, "Tube\\LM.BZH");
    tables.boltMaterials = readItems(installation, "Tube\\LSMAT.MAT");
    tables.nutMaterials = readItems(installation, "Tube\\LMMAT.MAT");
    return tables;
}

GasketStandardFile readGasketStandard(const Installation& installation, const GasketStandard& standard) {
    GasketStandardFile file;
    installation.readTable("Tube\\" + standard.name + ".Gs", [&](ItemReader& in) {
        const Texts header = readEnclosed(in, 4);
        file.gasketName = header[1];
        file.GasketCode = header[3];

        const Texts typeNames = readEnclosed(in, typeCount);
        file.typeCodes = readEnclosed(in, typeCount);
        for (int i = 0; i < typeCount; ++i)
            if (const int number = in.integer(); number >= 1 && number <= typeCount)
                file.typeNames.push_back(typeNames[number - 1]);

        for (int i = 0; i < standard.GasketKind; ++i) file.materialLists.push_back(readMaterialList(in));
    });
    return file;
}

} // namespace korvex::flanges
