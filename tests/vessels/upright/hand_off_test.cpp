#include "support/failing_calls.h"
#include "vessels/upright/vessel_test.h"

namespace korvex::vessels {
namespace {

/// The fastener list, which the general drawing writes and the drawings after it read where they find it.
class VesselFastenerList : public VesselProgramTest {
protected:
    /// A general drawing whose disk fills after the first 10 bytes of the list: it says so and runs nothing.
    void generalDrawingOnAFillingDisk() {
        withDiskFillingAt(installation.WorkDir / "GPLink.txt", 10, [this] { main.choose("Asemble"); });
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\GPLink.Txt：磁盘已满。");
        EXPECT_EQ(takeRuns(), Texts{});
    }

    /// The drawing `item`, whose generator `seer` keeps the list as it finds it, runs `runs` and sees `list`.
    void expectSeen(const std::string& item, const Texts& runs, const std::string& list) {
        remove("seen.txt");
        main.choose(item);
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(takeRuns(), runs);
        EXPECT_EQ(exists("seen.txt") ? bytesOf("seen.txt") : "(none)", list);
    }

    static constexpr auto keepsList = "cp GPLink.Txt seen.txt";
};

TEST_F(VesselFastenerList, ThatADiskFillsWhileTheGeneralDrawingWritesItLeavesTheLastGoodRunsForTheFeedPipe) {
    installStandIns("Erecta");
    standIn("Erecta", "Assembly3", {{"hh.dat", {"10"}}});
    standIn("Erecta", "FeedPipe", {}, keepsList);
    launchWith(erectaProfile(), {{{10, 7}, "2"}, {{11, 1}, "800"}, {{12, 4}, "1"}});
    main.choose("Asemble");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
    const std::string list = bytesOf("GPLink.txt");
    ASSERT_GT(list.size(), 10U);
    const Texts feedPipe{"ErectaFeedPipe.exe", "Acad.exe"};
    expectSeen("InletNozl_Exe", feedPipe, list);

    generalDrawingOnAFillingDisk();
    EXPECT_EQ(bytesOf("GPLink.txt"), list);
    // Once there is room again.
    expectSeen("InletNozl_Exe", feedPipe, list);
}

TEST_F(VesselFastenerList, ThatADiskFillsWhileTheGeneralDrawingWritesItLeavesTheLastGoodRunsForTheStirrer) {
    const Contents stirred{{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 12}, "1"}, {{31, 2}, "1"}, {{31, 3}, "1"}};
    installStandIns("Devarude");
    standIn("Devarude", "Assembly3", {{"hh.dat", {"10"}}});
    standIn("Devarude", "Stirrer1", {}, keepsList);
    const Texts stirrer{"DevarudeStirrer1.exe", "DevarudeStirrer2.exe", "DevarudeStirrer3.exe",
                        "DevarudeStirrer4.exe", "DevarudeStirrer5.exe", "Acad.exe"};
    launchWith(devarudeProfile(), stirred);
    main.choose("Asemble");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
    const std::string list = bytesOf("GPLink.txt");
    ASSERT_GT(list.size(), 10U);
    expectSeen("Devarude_Exe", stirrer, list);

    generalDrawingOnAFillingDisk();
    EXPECT_EQ(bytesOf("GPLink.txt"), list);
    expectSeen("Devarude_Exe", stirrer, list);
    // And in a copy started again, which has run nothing.
    launchWith(devarudeProfile(), stirred);
    expectSeen("Devarude_Exe", stirrer, list);
}

} // namespace
} // namespace korvex::vessels
