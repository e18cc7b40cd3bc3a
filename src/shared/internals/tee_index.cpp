#include "shared/internals/tee_index.h"

#include "formats/numbers.h"
#include "platform/failure.h"
#include "shared/suite/generators.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::internals {
namespace {

Texts indexLines(const Installation& installation, int kind) {
    try {
        const std::string TfpqPartCode =
            programSetting(installation, "Tables", fmt::format("TeeDistributorIndex{}", kind));
        return installation.lines(fmt::format("Btq\\{}.Idx", TfpqPartCode));
    } catch (const Failure& failure) {
        installation.report({.table = installation.file("Programs.ini"), .message = failure.what()});
        return {};
    }
}

} // namespace

TfpqTable LoadTfpqIdx(const Installation& installation, int LbjKind, int ShellDN) {
    TfpqTable table;
    for (const std::string& line : indexLines(installation, LbjKind)) {
        const float value = singleValue(column(line, 6, 5));
        if (integerPart(left(line, 4)) != ShellDN || value == 0) continue;

        const std::string text = FormatNumberDigits(value, 3);
        const int dn = roundedValue(column(line, 12, 3));
        const auto known = std::find_if(table.begin(), table.end(),
                                        [&](const TeeCoefficient& entry) { return entry.text == text; });
        if (known == table.end())
            table.push_back({text, dn, dn});
        else
            known->TfpqDnLast = dn;
    }
    return table;
}

Texts FilterTfpqDg(Texts diameters, const TeeCoefficient& coefficient) {
    std::erase_if(diameters, [&](const std::string& dn) {
        return numberValue(dn) < coefficient.TfpqDnFirst || numberValue(dn) > coefficient.TfpqDnLast;
    });
    return diameters;
}

} // namespace korvex::internals
