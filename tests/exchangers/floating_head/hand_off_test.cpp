#include "program_fixture.h"
#include "shared/suite/pub_data.h"
#include "support/failing_calls.h"

namespace korvex::floating_head {
namespace {

using namespace std::string_literals;

/// The fastener list and the component record, which the drawings after the assembly, and other programs,
/// read where they find them.
class FloatixHandOff : public FloatixTest {
protected:
    FloatixHandOff() {
        standIn("Floatix", "AssemblyDrawing",
                {{"sbfl1.sj", {"46"}}, {"fbjl.tmp", {"1", "2", "7.5"}}, {"jt.inf", {"91  1"}}});
        FtHrqRecord data = sampleProject();
        data.body.nozzles.entry[0].pairing = 2; // a flanged nozzle, which has connection parts
        launchWith(data);
    }

    /// `action` on a disk that fills after the first `room` bytes of `file`, which says so.
    void onADiskFillingAt(const std::string& file, std::size_t room,
                          const std::function<void()>& action) const {
        withDiskFillingAt(installation.WorkDir / file, room, action);
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\" + file + "：磁盘已满。");
    }
};

TEST_F(FloatixHandOff, ThatADiskFillsWhileTheListOrTheRecordIsWrittenLeavesTheOneThatWasThere) {
    // A tower's DN 2600, as its general run leaves it.
    const std::string tower = "\2\0\x28\x0A"s + std::string(146, '\0');
    putBytes("CLbjxx.Pub", tower);
    onADiskFillingAt("CLbjxx.Pub", 75, [this] { frame.choose("Asemble"); });
    EXPECT_TRUE(bytesOf("CLbjxx.Pub") == tower);
    EXPECT_EQ(readPubData(installation.WorkDir).PubDN, 2600);

    frame.choose("Asemble");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
    const std::string list = bytesOf("GPLink.txt");
    ASSERT_GT(list.size(), 10U);
    onADiskFillingAt("GPLink.txt", 10, [this] { frame.choose("Q91"); });
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_EQ(bytesOf("GPLink.txt"), list);
}

} // namespace
} // namespace korvex::floating_head
