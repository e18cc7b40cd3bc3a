#include "support/driver.h"
#include "vessels/pipework/coil_editor.h"
#include "vessels/pipework/gas_outlet_editor.h"
#include "vessels/pipework/steam_inlet_editor.h"

namespace korvex::vessels {
namespace {

using SmallNozzles = WindowTest;

const SteamInletRec inlet{"s1", 2,   90, 300,   57,   3.5F,   150,    "HG20595", 50, 6.3F,
                          7,    130, 6,  "20R", "20", "16Mn", "进口", 1,         3};

TEST_F(SmallNozzles, SecondSteamInletStartsFromTheFirst) {
    const auto editing = start([&] { return editSteamInlets(installation, {inlet}); });
    const Shown dialog = window("inpipe_Form");
    dialog.click("Command3").type("Text1", "s2").pick("Combo10", "图d").pick("Combo2", "40");
    EXPECT_EQ(dialog.items("List1"), (Texts{"s1 图b", "s2 图d"}));
    EXPECT_EQ(dialog.text("Label18"), "接管可不要补强");
    dialog.click("Command1");
    EXPECT_EQ(answer().text, "所填数据不完整，请检查！");

    const SteamInletRec second{"s2", 4, 0, 0,     45,   3.5F,   0,      "HG20595", 40, 6.3F,
                               7,    0, 6, "20R", "20", "16Mn", "进口", 0,         3};
    EXPECT_EQ(editing.result(), (std::vector{inlet, second}));
}

TEST_F(SmallNozzles, DeleteMarksTheSteamInletOnShow) {
    SteamInletRec other = inlet;
    other.PipeNo = "s2";
    const auto editing = start([&] { return editSteamInlets(installation, {inlet, other}); });
    window("inpipe_Form").pick("List1", 0).click("Command3").click("Command4").click("Command1");
    EXPECT_EQ(editing.result(), std::vector{inlet});
}

TEST_F(SmallNozzles, AnInletThatLacksDataIsPointedOutAndHandedBackAsEntered) {
    SteamInletRec lacking = inlet, other = inlet;
    lacking.PipeNo = "s0";
    lacking.FlangePN = 0;
    other.PipeNo = "s2";
    {
        const auto editing = start([&] { return editSteamInlets(installation, {lacking}); });
        const Shown dialog = window("inpipe_Form");
        EXPECT_EQ(dialog.text("Combo3"), "");
        dialog.click("Command1");
        const Message warning = answer();
        EXPECT_EQ(warning.text, "所填数据不完整，请检查！");
        EXPECT_EQ(warning.title, "警告信息");
        EXPECT_EQ(warning.icon, Icon::Critical);
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(editing.result(), std::vector{lacking});
    }

    // Each step that takes the boxes over says it once; only OK hands back.
    const auto editing = start([&] { return editSteamInlets(installation, {lacking, other}); });
    window("inpipe_Form").pick("List1", 1);
    EXPECT_EQ(answer().text, "所填数据不完整，请检查！");
    EXPECT_FALSE(editing.ended());
    window("inpipe_Form").click("Command1");
    EXPECT_FALSE(hasMessage()) << answer().text;
    EXPECT_EQ(editing.result(), (std::vector{lacking, other}));
}

TEST_F(SmallNozzles, GasOutletNeedsTypeAndMaterial) {
    const auto editing = start([&] { return editGasOutlet(installation, {}); });
    const Shown dialog = window("OutPipe_Form");
    EXPECT_EQ(dialog.click("Text3").text("Label5"), "北为0度，顺时针方向为正");
    dialog.fill({{"Text1", " v "}, {"Combo1", "20"}}).click("Command1");
    EXPECT_EQ(answer().icon, Icon::Critical);
    dialog.pick("Combo2", "图 b").click("Command1");
    EXPECT_EQ(editing.result(), (GasOutletRec{"v", 2, 0, "20"}));

    const auto deleting = start([&] { return editGasOutlet(installation, *editing.result()); });
    window("OutPipe_Form").click("Command3");
    EXPECT_EQ(deleting.result(), GasOutletRec{});
}

TEST_F(SmallNozzles, NumberedCoilMustBeCompleteBeforeItIsHandedBack) {
    const auto editing = start([&] { return editCoil(installation, {}); });
    const Shown dialog = window("Snake2_Form");
    dialog.type("Text1", "C1").click("Command1");
    EXPECT_EQ(answer().text, "所填数据不完整，请检查！");
    EXPECT_FALSE(editing.ended());
    dialog.click("Command2");
    EXPECT_EQ(editing.result(), std::nullopt);

    const auto completing = start([&] { return editCoil(installation, {}); });
    const Shown form = window("Snake2_Form");
    form.type("Text1", "12345678901").pick("Combo1", "HG20594").pick("Combo8", "80").pick("Combo9", "0.6");
    EXPECT_EQ(form.items("Combo9"), (Texts{"0.6", "1", "1.6", "2.5", "4"}));
    form.pick("Combo2", "全平面").pick("Combo10", 6).click("Command1");
    EXPECT_EQ(answer().icon, Icon::Critical);
    form.fill({{"Text6", "4"},
               {"Text7", "150"},
               {"Text8", "900"},
               {"Text15", "800"},
               {"Text9", "6"},
               {"Text10", "80"}})
        .click("Command1");
    const CoilRec coil{.CoilNo1 = "1234567890",
                       .CoilTubeOD = 89,
                       .CoilTubeThick = 4,
                       .CoilExtension = 150,
                       .CoilHeight = 900,
                       .CoilDiameter = 800,
                       .CoilTurns = 6,
                       .CoilPitch = 80,
                       .CoilFlangeStd = "HG20594",
                       .CoilDN = 80,
                       .CoilPN = 0.6F,
                       .CoilFacing = 2,
                       .CoilPadOD = 180,
                       .CoilGroove = 7};
    EXPECT_EQ(completing.result(), coil);
}

TEST_F(SmallNozzles, CoilWithoutNumberIsHandedBackAsItStands) {
    const CoilRec partial{.CoilNo2 = "b", .CoilRadius = 400, .CoilFlangeStd = "HG20593"};
    for (const CoilRec& stored : {CoilRec{}, partial}) {
        const auto editing = start([&] { return editCoil(installation, stored); });
        window("Snake2_Form").click("Command1");
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(editing.result(), stored);
    }
}

} // namespace
} // namespace korvex::vessels
