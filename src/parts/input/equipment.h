#pragma once

#include "shared/pipes/pipe_tables.h"
#include "shared/suite/pub_data.h"

namespace korvex::parts {

/// The shared record, with our own sheet code and a lower head that is never without a thickness.
PubDataRecord loadSharedRecord(const Path& workDir);
PipeSeries pipeSeriesOf(const PubDataRecord& record);

struct FastenerTexts {
    std::string BoltStd, NutStd, GasketStd, BoltMat, NutMat, GasketMat;
    float GasketThick = 0;
};

/// What the editors and the input files need of the equipment that the component belongs to.
struct Equipment {
    explicit Equipment(const PubDataRecord& record);

    int PubDN, PubThick, PubHeight;
    /// Of the lower head.
    int headThickness, HeadStraightHeight;
    int flangeSize;
    PipeSeries pipeSeries;
    /// The drawing's scale, and its frame at that scale.
    float scale, FrameWidth, FrameHeight;
    int SheetCode;
    FastenerTexts LinkTexts;

    // Items that most input files have in a row.
    std::array<int, 2> shell() const { return {PubDN, PubThick}; }
    std::array<float, 3> sheet() const { return {FrameWidth, FrameHeight, static_cast<float>(SheetCode)}; }
};

} // namespace korvex::parts
