#include "shared/suite/pub_data.h"

#include "platform/failure.h"
#include "platform/files.h"

namespace korvex {

constexpr std::size_t pubDataSize = 150;

static void walk(BinaryFields& io, PubDataRecord& r) {
    io(r.PubKind, r.PubDN, r.PubShellThickness, r.PubShellHeight);
    io(r.PubHead1Thickness, r.PubHead1Code, r.PubHead2Thickness, r.PubHead2Code);
    io(r.PubFlangeSize, r.PubPipeSeries, r.PubScale, r.PubTitleCode);
    io(r.PubBoltStd, r.PubNutStd, r.PubBoltMat, r.PubNutMat, r.PubGasketStd, r.PubGasketMat,
       r.PubGasketThickness);
}

Path pubDataFile(const Path& workDir) {
    return workDir / "CLbjxx.Pub";
}

PubDataRecord readPubData(const Path& workDir) {
    const std::string bytes = readBytes(pubDataFile(workDir));
    if (bytes.size() < pubDataSize) throw Failure("文件 " + pubDataFile(workDir).text() + " 的数据不完整。");
    return decodeBlock<PubDataRecord>(bytes);
}

void writePubData(const Path& workDir, const PubDataRecord& record) {
    // Replaced whole, as other programs read it where they find it: a write that fails leaves another
    // program's record as it was, not half of it.
    replaceFileStart(pubDataFile(workDir), encodeBlock(record));
}

} // namespace korvex
