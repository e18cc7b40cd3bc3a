#include "support/failing_calls.h"
#include "tower_test.h"

namespace korvex::towers {
namespace {

using TowerFastenerList = TowerTest;

TEST_F(TowerFastenerList, ThatADiskFillsWhileARunOrTheConnectionPartsWriteItLeavesTheListThatWasThere) {
    installStandIns("Trayla");
    launchWith({{{7, 1}, "650"}, {{7, 4}, "1"}, {{6, 2}, "GB/T5782-2000"}, {{6, 9}, "1"}, {{6, 11}, "1"}});
    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    const std::string list = bytesOf("GPLink.Txt");
    ASSERT_GT(list.size(), 10U);
    const auto onAFillingDisk = [this](const std::function<void()>& action) {
        withDiskFillingAt(installation.WorkDir / "GPLink.Txt", 10, action);
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\GPLink.Txt：磁盘已满。");
        EXPECT_EQ(takeRuns(), Texts{});
    };

    // Written from the project's records, for the general run.
    onAFillingDisk([this] { main.choose("Asemble"); });
    EXPECT_EQ(bytesOf("GPLink.Txt"), list);

    // The connection parts' OK, outside a run.
    main.choose("MainData");
    window("Dztcs").click("gfl_ljj");
    onAFillingDisk([this] { window("DPLink").pick("LCmd(4)", "HG20609-97").click("SSCommand1"); });
    EXPECT_EQ(bytesOf("GPLink.Txt"), list);
    window("DPLink").click("SSCommand1");
    window("Dztcs").click("ztcsx");
    const std::string chosen = bytesOf("GPLink.Txt");
    ASSERT_NE(chosen, list);

    // As they were last written, for a component drawing.
    onAFillingDisk([this] { main.choose("QUZO_Bjt"); });
    EXPECT_EQ(bytesOf("GPLink.Txt"), chosen);
}

} // namespace
} // namespace korvex::towers
