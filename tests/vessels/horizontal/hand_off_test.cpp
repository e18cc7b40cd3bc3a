#include "shared/suite/pub_data.h"
#include "support/failing_calls.h"
#include "vessels/horizontal/dovi_test.h"

namespace korvex::dovi {
namespace {

using namespace std::string_literals;

/// The fastener list and the component record, which the general drawing writes and the drawings after it,
/// and other programs, read where they find them.
class DoviHandOff : public Dovi {
protected:
    void SetUp() override {
        installStandIns("Dovi");
        standIn("Dovi", "InletPipeDrawing", {}, "cp GPLink.Txt seen.txt");
        launchWith({{13, row("0,0,0,0,0,0,0,1,0,1")}});
    }

    /// A general drawing whose disk fills after the first `room` bytes of `file`: it says so and runs
    /// nothing.
    void generalDrawingOnADiskFillingAt(const std::string& file, std::size_t room) const {
        withDiskFillingAt(installation.WorkDir / file, room, [this] { main.choose("LBJ_dwg0"); });
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\" + file + "：磁盘已满。");
        EXPECT_EQ(takeRuns(), Texts{});
    }
};

TEST_F(DoviHandOff, ThatADiskFillsWhileTheGeneralDrawingWritesTheListLeavesTheLastGoodRunsForTheInletPipe) {
    main.choose("LBJ_dwg0");
    answer(Answer::No);
    EXPECT_EQ(takeRuns(), Texts{"DoviGeneral.exe|c:\\zqtemp\\t.01"});
    const std::string list = bytesOf("GPLink.txt");
    ASSERT_GT(list.size(), 10U);

    generalDrawingOnADiskFillingAt("GPLink.Txt", 10);
    EXPECT_EQ(bytesOf("GPLink.txt"), list);
    // Once there is room again.
    main.choose("LBJ_dwg(0)");
    EXPECT_FALSE(hasMessage()) << answer().text;
    EXPECT_EQ(takeRuns(), (Texts{"DoviInletPipe.exe", "Acad.exe"}));
    EXPECT_EQ(bytesOf("seen.txt"), list);
}

TEST_F(DoviHandOff, ThatADiskFillsWhileTheGeneralDrawingWritesTheRecordLeavesATowersWholeForTheNextProgram) {
    // A tower's DN 2600, as its general run leaves it.
    const std::string tower = "\2\0\x28\x0A"s + std::string(146, '\0') + "the rest";
    putBytes("CLbjxx.Pub", tower);
    generalDrawingOnADiskFillingAt("CLbjxx.Pub", 75);
    EXPECT_TRUE(bytesOf("CLbjxx.Pub") == tower);
    EXPECT_EQ(readPubData(installation.WorkDir).PubDN, 2600);

    // And with room, its own; what the record's file holds beyond it stays.
    main.choose("LBJ_dwg0");
    answer(Answer::No);
    EXPECT_EQ(readPubData(installation.WorkDir).PubDN, 1600);
    EXPECT_TRUE(bytesOf("CLbjxx.Pub").ends_with("the rest"));
}

} // namespace
} // namespace korvex::dovi
