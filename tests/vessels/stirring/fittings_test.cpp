#include "support/driver.h"
#include "vessels/stirring/baffle_editor.h"
#include "vessels/stirring/flat_cover_editor.h"
#include "vessels/stirring/jacket_editor.h"

namespace korvex::vessels {
namespace {

const StirredVessel vessel{.ShellDN = 1200, .ShellHeight = 1500, .LowerHeadKind = 3};

using Fittings = WindowTest;

TEST_F(Fittings, JacketSkipsAndKeepsTheBoxOfTheOtherHead) {
    const auto editing = start([&] { return editJacket(installation, {.JacketHeadHeight = 250}, vessel); });
    const Shown dialog = window("Jacket_Form");
    dialog.focus("Text4").press("Return");
    EXPECT_EQ(dialog.focused(), "Text6");
    EXPECT_EQ(dialog.text("Label9"), "下封头为椭圆封头时，指夹套封头底部翻边直径。");

    dialog.type("Text1", "40000").click("Command1");
    answer();
    dialog.type("Text1", "1300.5").type("Combo1", "Ti").click("Command1");
    EXPECT_EQ(editing.result(),
              (JacketVars{.JacketDN = 1300, .JacketShellMat = "Ti", .JacketHeadHeight = 250}));
}

TEST_F(Fittings, FlatCoverAsksForWhatItsFrameNeeds) {
    const auto editing = start([] { return editFlatCover({}); });
    const Shown dialog = window("FlatCover_Form");
    const auto refusal = [&] { return dialog.click("Command1"), answer().text; };
    EXPECT_EQ(refusal(), "支架型式或槽钢型号数据未选，请重新选择。");
    dialog.fill({{"Combo1", "型式３"}, {"Combo2", "14a"}, {"Text2", "100"}, {"Text3", "99.9"}});
    EXPECT_EQ(refusal(), "安装尺寸F1或安装尺寸F2数据填错，请重新填写。");
    dialog.type("Text3", "200");
    EXPECT_EQ(refusal(), "安装尺寸F3数据填错，请重新填写。");
    dialog.type("Text4", "300").click("Check1").type("Text6", "400");
    EXPECT_EQ(refusal(), "平盖人孔宽度W或长度L数据填错，请重新填写。");
    dialog.click("Check1").click("Command1");
    EXPECT_EQ(editing.result(), (FlatCoverVars{3, "14a", 0, 100, 200, 300, 0, 0, 400}));
}

TEST_F(Fittings, FlatCoverShowsAStoredChannelThatWouldEndItsTextEarlyAndRefusesToStoreIt) {
    const FlatCoverVars stored{3, "14$a", 0, 100, 200, 300, 400};
    const auto editing = start([&] { return editFlatCover(stored); });
    const Shown dialog = window("FlatCover_Form");
    EXPECT_EQ(dialog.text("Combo2"), "14$a");
    dialog.click("Command1");
    EXPECT_EQ(answer().text, "槽钢型号中不能有字符“$”，请重新输入！");
    dialog.pick("Combo2", "14a").click("Command1");
    EXPECT_EQ(editing.result(), (FlatCoverVars{3, "14a", 0, 100, 200, 300, 400}));
}

TEST_F(Fittings, BafflesDeriveTheRibPitchAndMustFitTheShell) {
    BaffleVars baffles{4, 1000, 300, 6, 500, 45, 101, 4, 40, 6, 100, 999, -1, "20R"};
    const auto editing = start([&] { return editBaffles(installation, baffles, vessel); });
    window("JBaffle_Form").click("Command1");
    EXPECT_EQ(answer().text, "挡板宽度或挡板安装间隙数据填错，请重新填写！");
    window("JBaffle_Form").type("Text7", "100").click("Command1");

    baffles.BaffleGap = 100;
    baffles.RibPitch = 266;
    EXPECT_EQ(editing.result(), baffles);
    baffles.RibPitch = 268;
    EXPECT_EQ(checkBaffles(baffles, vessel), "筋板间距数据填错，请重新填写！");
}

} // namespace
} // namespace korvex::vessels
