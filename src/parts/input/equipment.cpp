#include "parts/input/equipment.h"

#include "platform/failure.h"

#include <cmath>

namespace korvex::parts {
namespace {

constexpr std::int16_t componentSheetCode = 2;
constexpr float sheetWidth = 559, sheetHeight = 400;

int straightHeightOf(int headThickness) {
    return headThickness < 10 ? 25 : headThickness < 20 ? 40 : 50;
}

} // namespace

PubDataRecord loadSharedRecord(const Path& workDir) {
    PubDataRecord record = readPubData(workDir);
    if (!std::isfinite(record.PubScale * sheetWidth))
        throw Failure("文件 " + pubDataFile(workDir).text() + " 中的绘图比例不正确。");
    record.PubTitleCode = componentSheetCode;
    if (record.PubHead2Thickness <= 0) record.PubHead2Thickness = record.PubShellThickness;
    return record;
}

PipeSeries pipeSeriesOf(const PubDataRecord& record) {
    return record.PubPipeSeries == 1 ? PipeSeries::Imperial : PipeSeries::Metric;
}

Equipment::Equipment(const PubDataRecord& record)
    : PubDN(record.PubDN), PubThick(record.PubShellThickness), PubHeight(record.PubShellHeight),
      headThickness(record.PubHead2Thickness), HeadStraightHeight(straightHeightOf(headThickness)),
      flangeSize(record.PubFlangeSize), pipeSeries(pipeSeriesOf(record)), scale(record.PubScale),
      FrameWidth(scale * sheetWidth), FrameHeight(scale * sheetHeight),
      SheetCode(record.PubTitleCode), LinkTexts{.BoltStd = record.PubBoltStd.text(),
                                                .NutStd = record.PubNutStd.text(),
                                                .GasketStd = record.PubGasketStd.text(),
                                                .BoltMat = record.PubBoltMat.text(),
                                                .NutMat = record.PubNutMat.text(),
                                                .GasketMat = record.PubGasketMat.text(),
                                                .GasketThick = static_cast<float>(record.PubGasketThickness)} {}

} // namespace korvex::parts
