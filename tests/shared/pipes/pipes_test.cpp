#include "shared/pipes/pipe_link.h"
#include "support/failing_calls.h"
#include "support/office.h"

namespace korvex {
namespace {

using Pipes = OfficeTest;

TEST_F(Pipes, ADiameterTakesTheWallOfTheRowBelowIt) {
    putLines("C:\\Korvex\\Tube\\pipedh.Txt", {"25,2.5,1.315,0.133", "32,3,1.66,0.109", "38,3.5,1.9,0.154"});
    const PipeTables metric = LoadPipeTables(installation, PipeSeries::Metric);
    for (const auto& [diameter, wall] : {std::pair{25.F, 0.F}, {30, 2.5}, {32, 2.5}, {33, 3}, {39, 0}})
        EXPECT_EQ(metric.GetPipeThick(diameter), wall) << diameter;

    const PipeTables imperial = LoadPipeTables(installation, PipeSeries::Imperial);
    EXPECT_FLOAT_EQ(imperial.PipeOdTable[0], 33.401F);
    EXPECT_EQ(imperial.PipeThkTable, (std::array<float, 29>{3.4F, 2.8F, 3.9F}));
    EXPECT_EQ(takeTableFaults().size(), 2U) << "the table is short";
}

TEST_F(Pipes, TheFastenerListQuotesAllButTheThickness) {
    PipeLinkRec link{"", "GB6170", "HG20606", "35", "25", "XB350", "垫片", " 3 ", "RF"};
    WriteBoltList(installation.WorkDir, link, PipeSeries::Imperial);
    EXPECT_EQ(linesOf("GPLink.txt"), (Texts{"1", "'','六角螺栓','35'", "'GB6170','螺母','25'",
                                            "'HG20606','垫片','XB350','RF','01273000',3"}));
    EXPECT_EQ(link.BoltKind, 1);
}

TEST_F(Pipes, AFastenerListWhoseDiskFillsAsItIsWrittenLeavesTheOneThatWasThere) {
    putLines("GPLink.txt", {"1", "'tower'"});
    PipeLinkRec link{"GB5782"};
    withDiskFillingAt(installation.WorkDir / "GPLink.txt", 10, [&] {
        EXPECT_THROW(WriteBoltList(installation.WorkDir, link, PipeSeries::Metric), Failure);
    });
    EXPECT_EQ(linesOf("GPLink.txt"), (Texts{"1", "'tower'"}));
}

} // namespace
} // namespace korvex
