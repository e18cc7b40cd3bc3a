#pragma once

#include "formats/binary.h"
#include "platform/path.h"

namespace korvex {

/// What an assembly run leaves in "CLbjxx.Pub" for the programs that draw one component: 150 bytes.
struct PubDataRecord {
    /// 2 towers and upright vessels, 1 the horizontal vessel and the floating head, 0 the other exchangers.
    std::int16_t PubKind = 0;
    std::int16_t PubDN = 0, PubShellThickness = 0;
    std::int32_t PubShellHeight = 0;
    std::int16_t PubHead1Thickness = 0, PubHead1Code = 0, PubHead2Thickness = 0, PubHead2Code = 0;
    std::int16_t PubFlangeSize = 0, PubPipeSeries = 0;
    float PubScale = 0;
    std::int16_t PubTitleCode = 0;
    FixedText<20> PubBoltStd, PubNutStd, PubBoltMat, PubNutMat, PubGasketStd, PubGasketMat;
    std::int16_t PubGasketThickness = 0;

    bool operator==(const PubDataRecord&) const = default;
};

Path pubDataFile(const Path& workDir);
/// Fails if the file is missing or short.
PubDataRecord readPubData(const Path& workDir);
/// Whole or not at all, and what the file holds beyond the record stays (`replaceFileStart`).
void writePubData(const Path& workDir, const PubDataRecord& record);

} // namespace korvex
