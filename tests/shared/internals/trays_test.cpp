#include "shared/internals/one_piece_trays.h"
#include "shared/internals/sectional_trays.h"
#include "support/driver.h"

namespace korvex::internals {
namespace {

const SectionalTrays sieveGroup{"0.600", "12500",  "5", "450", "90", "10", "3",   "4",  "5",
                                "6",     "7",      "8", "40",  "50", "30", "300", "20", "1",
                                "2",     "Q235-A", "",  "",    "x",  "6",  "18",  "60", "55"};
const OnePieceTrays valveGroup{"3200", "0",  "200",    "2",   "4",      "1",  "0.650",
                               "350",  "40", "70",     "100", "50",     "30", "Q235-A",
                               "20",   "10", "石棉绳", "75",  "F1Q-3A", "",   ""};

TEST(TrayRules, ListTheFaultsOfAnEmptyGroupInOrder) {
    const Texts common{". 系数C",          ". 安装高度",       ". 塔盘块数",   ". 塔板间距",
                       ". 塔盘板厚度",     ". 降液管厚度",     ". 受液盘厚度", ". 溢流堰板厚度",
                       ". 上段降液板厚度", ". 下段降液板厚度", ". 入口堰高度", ". 溢流堰高度",
                       ". 降液板安装距离", ". 上段降液板高度"};
    EXPECT_EQ(join(checkSectionalTrays({}, TrayFlow::SinglePass, {}).faults(), ""),
              join(common, "") + ". 卡子型号. 支承圈型式. 板长方向三角形高");
    EXPECT_EQ(
        join(checkSectionalTrays({}, TrayFlow::SideDowncomers, {.trayKind = TrayKind::Sieve}).faults(), ""),
        join(common, "") + ". 筛孔直径. 筛孔间距. 布孔边界距离B1. 布孔边界距离C1");
    EXPECT_TRUE(checkOnePieceTrays({}, 1, {})
                    .message(FaultSpacing::Close)
                    .ends_with("\n    9. 溢流堰高度\n   10. 塔盘圈高度\n   11. 受液盘宽度\n   12. 受液盘高度"
                               "\n   13. 受液盘安装位置\n   14. 板长方向三角形高"));
}

using TrayEditor = WindowTest;

TEST_F(TrayEditor, HandsBackSinglePassGroupsUnchangedInAShellOfUnknownDiameter) {
    const std::vector groups{sieveGroup};
    const auto editing = start([&] {
        return editSectionalTrays(installation, {.trayKind = TrayKind::Sieve}, TrayFlow::SinglePass, groups);
    });
    const Shown dialog = window("CLbj49");
    EXPECT_EQ(dialog.items("myList1"), Texts{"1  0.600  12500"});
    EXPECT_EQ(dialog.texts({"TFrame", "S1(4)", "H1(2)", "KzXh"}), (Texts{"当前塔盘序号：1", "7", "30", "2"}));
    EXPECT_FALSE(dialog.visible("FType"));
    EXPECT_EQ(dialog.focus("H1(4)").text("myHelp"), "平受液盘时填0");
    EXPECT_EQ(dialog.focus("Ct").text("myHelp"), "");

    dialog.click("my_Add").click("my_Ok");
    EXPECT_EQ(answer().text,
              "序号2下列数据没有填写或填写错误，请核对：\n\n    1. 安装高度\n    2. 塔盘块数\n    3. 塔板间距");
    dialog.fill({{"H", "12500"}, {"TPn", "5"}, {"HT", "450"}}).click("my_Ok");
    EXPECT_EQ(editing.result(), (std::vector{sieveGroup, sieveGroup}));
}

TEST_F(TrayEditor, AsksAgainForACoefficientThatDoublePassTraysLack) {
    SectionalTrays group = sieveGroup;
    group.coefficient = "0.75";
    const auto editing = start([&] {
        return editSectionalTrays(installation, {.ShellDN = 2000}, TrayFlow::CentreDowncomer, {group});
    });
    const Shown dialog = window("CLbj47");
    EXPECT_EQ(dialog.picture("CBmp"), "CLbj48.Bmp");
    EXPECT_EQ(dialog.items("HT"), (Texts{"500", "600", "800"}));

    dialog.type("T1", "75").click("my_Ok");
    const Message message = answer();
    EXPECT_EQ(message.title, "双溢流中间降液塔盘数据输入错误");
    EXPECT_TRUE(message.text.ends_with("\n\n    1. 系数C"));

    dialog.pick("Ctp", "0.700").click("my_Ok");
    group.coefficient = "0.700";
    group.triangleHeight = "75";
    group.panDepth = "";
    EXPECT_EQ(editing.result(), std::vector{group});
}

TEST_F(TrayEditor, LetsOnlyTheFirstOnePieceGroupSetThePanAndLackAFlange) {
    const auto editing = start([&] { return editOnePieceTrays(installation, {.ShellDN = 600}, {valveGroup}); });
    const Shown dialog = window("CLbj50");
    EXPECT_TRUE(dialog.enabled("L1"));
    EXPECT_FALSE(dialog.enabled("DS"));

    dialog.click("my_Add").fill({{"H", "3200"}, {"H2", "200"}, {"TPn", "4"}, {"HT", "350"}}).click("my_Ok");
    EXPECT_TRUE(answer().text.ends_with("\n\n    1. 安装距离H1"));
    EXPECT_FALSE(dialog.enabled("L1"));

    dialog.type("H1", "150").click("my_Ok");
    OnePieceTrays second = valveGroup;
    second.distanceBelow = "150";
    EXPECT_EQ(editing.result(), (std::vector{valveGroup, second}));
}

TEST_F(TrayEditor, RefusesOnePieceTraysWithoutAShellDiameter) {
    const auto editing = start([&] { return editOnePieceTrays(installation, {}, {valveGroup}); });
    window("CLbj50").click("my_Save");
    EXPECT_EQ(answer().text, "筒体直径=0，不在整块塔盘公称直径系列范围之内:\n\n 300 350 400 450 500 600 700 ");
    EXPECT_EQ(editing.result(), std::vector<OnePieceTrays>{});
}

} // namespace
} // namespace korvex::internals
