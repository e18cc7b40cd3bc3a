#include "vessels/upright/component_record.h"

#include "formats/text_file.h"
#include "platform/files.h"

namespace korvex::vessels {

std::int16_t lowerHeadClass(int storedKind) {
    return storedKind >= 3 && storedKind <= 7 ? dishedClass : conicalClass;
}

PubDataRecord shellRecord(const ProjRec& mainData, float scale) {
    return {.PubKind = 2,
            .PubDN = toInt16(numberValue(mainData.text(1))),
            .PubShellThickness = toInt16(mainData.single(3)),
            .PubShellHeight = roundedValue(mainData.single(2)),
            .PubScale = scale};
}

std::int16_t optionalResult(const Path& file, double otherwise) {
    return toInt16(fileExists(file) ? ItemReader{file}.number() : otherwise);
}

} // namespace korvex::vessels
