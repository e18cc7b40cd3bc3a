#include "support/driver.h"
#include "vessels/stirring/devarude_editor.h"
#include "vessels/stirring/reducer_editor.h"
#include "vessels/stirring/selection_rules.h"

namespace korvex::vessels {
namespace {

const StirredVessel vessel{
    .ShellDN = 1000, .ShellHeight = 1200, .UpHeadThick = 8, .UpperHeadKind = 6, .LowerHeadKind = 2};

TEST(SelectionRules, OfferTheFramesOfAShaft) {
    EXPECT_EQ(frameTypes(50), (Texts{"HG21566-95A", "HG21566-95B"}));
    EXPECT_EQ(frameDiameters(40, "HG21566-95A"), Texts{"200"});
    EXPECT_EQ(frameDiameters(65, "HG21566-95B"), (Texts{"250", "300"}));
    EXPECT_EQ(frameDiameters(85, "HG21566-95B"), Texts{});
    EXPECT_EQ(frameDiameters(100, "HG21567-95A"), (Texts{"400", "500"}));
}

TEST(ReducerDesignation, IsComposedAndReadBack) {
    const struct {
        ReducerKind kind;
        Reducer reducer;
        const char *motor, *designation;
    } cases[] = {
        {ReducerKind::Cycloidal, {"B", "0.55", "B1", "29"}, "Y801-4", "BLY0.55-1-29"},
        {ReducerKind::TwoStageCycloidal, {"X", "1.5", "X8", "121"}, "YB90", "XLEB1.5-8-121"},
        {ReducerKind::Gear, {"", "", "DC250", "20"}, "YA90", "ADC250-20"},
        {ReducerKind::Gear, {"", "", "DC250", "20"}, "YB90", "BDC250-20"},
        {ReducerKind::TwoStageGear, {"", "", "LC75", "20", true, true}, "", "FLC75A20"},
        {ReducerKind::TwoStageGear, {"", "", "LC100", "6"}, "YA90", "ALC1006"},
    };
    for (const auto& [kind, reducer, motor, designation] : cases) {
        EXPECT_EQ(designationOf(kind, reducer, motor), designation);
        EXPECT_EQ(readDesignation(kind, storedDesignation(designation, "HG21570-95D")), reducer) << designation;
        EXPECT_EQ(reducerKindNamed(GetDriveName(designation)), kind) << designation;
        EXPECT_TRUE(fitsKind(designation, kind)) << designation;
    }
}

using Devarude = WindowTest;

TEST_F(Devarude, WritesTheInputOfAnOpenedProjectWithAFlatCover) {
    const DevarudeVars device{.AgiSealKind = packingSeal,
                              .AgiSealStandard = "HG21537.8-92",
                              .AgiPackingPressure = 0.6F,
                              .AgiBPType = 3,
                              .AgiHeightF = 80};
    RunFile input{installation.WorkDir / "jbq2.in"};
    WriteJbq2(input, device, {1000, 1200, 8, 2, 3, "14a"});
    EXPECT_EQ(linesOf("jbq2.in"), (Texts{" 1000          1450          8             2 ", " 0             0 ",
                                         " 0            '$'", "'$'           '$'            0             0 ",
                                         "'$'           '$'", " 0            '$'            1 ", "'$'",
                                         "'HG21537.8-92$'              .6 ", "'14a$'         80 ", " 0 "}));
    EXPECT_FALSE(exists("btdat"));
}

TEST_F(Devarude, ChoosesAWholeDriveAndReopensItUnchanged) {
    const auto editing = start([&] { return editDevarude(installation, {}, vessel); });
    const Shown dialog = window("Devarude_Form");
    dialog.fill({{"DevarudeLayer", "2"}, {"DevarudeMat", "碳钢"}, {"DevarudeStandard", "SB90-278"}});
    EXPECT_EQ(dialog.text("Prompt"), "折叶桨式搅拌器");
    dialog.fill({{"DevarudeDiameter", "500"}, {"DevarudeDist", "300"}}).click("SpinButton3/up");
    dialog.fill({{"DevarudeStandard", "HG5-221-65"}, {"DevarudeDiameter", "300"}, {"DevarudeDist", "450"}});
    dialog.click("SpinButton3/up").click("Rotat2").click("WithIC").click("WithB");
    EXPECT_EQ(dialog.text("OrderNumber"), "2");
    dialog.fill({{"ShaftDiameter", "60"},
                 {"ShaftMat", "45"},
                 {"FrameType", "HG21566-95B"},
                 {"FrameDiameter", "300"},
                 {"OCoupling", "HG21570-95D"},
                 {"OCMat", "35"},
                 {"ICName", "HG21570-95E"},
                 {"ICMat", "35"},
                 {"SealStandard", "HG21571-92"},
                 {"SealType", "2005"},
                 {"BPType", "LRS"},
                 {"BPDiameter", "300"},
                 {"liningm", "Ti"},
                 {"Motor", "YB90L-4"},
                 {"Supplier", "示例搅拌设备厂"}});
    dialog.shoot("filled").pick("Drive", 2);
    window("BLD_Form").click("Bserial").fill({{"Power", "1.5"}, {"Rpm", "52"}, {"DType", "B3"}}).click("CmOk");
    dialog.click("CmOk");

    const DevarudeVars device = editing.result().value();
    EXPECT_EQ(linesOf("jbq2.in"),
              (Texts{" 1000          2316.025      8             6 ", " 1             2 ",
                     " 60           '45$'", "'YB90L-4$'    'BLB1.5-3-29Q$'              2             1 ",
                     "'SB90-278$'    500           300 ", "'HG5-221-65$'  300           450 ",
                     "'HG21570-95D$'              '35$'", " 300          'HG21566-95B$'               2 ",
                     "'$'", "'2005$'", " 3             300          '$'           '$'           '$'",
                     "'Ti$'         'Ti$'", " 1 ", "'HG21570-95E$'              '35$'"}));
    EXPECT_EQ(linesOf("btdat"), Texts{"'$' '$' '$' '$' '$' '$' '$' '$' '$' '$'"});

    const auto again = start([&] { return editDevarude(installation, device, vessel); });
    window("Devarude_Form").click("DriveButton");
    EXPECT_EQ(window("BLD_Form").texts({"Power", "Rpm", "DType"}), (Texts{"1.5", "52", "B3"}));
    window("BLD_Form").click("CmOk");
    window("Devarude_Form").click("CmOk");
    EXPECT_EQ(again.result(), device);
}

TEST_F(Devarude, RefusesLayersBeyondTheirRoomAndWritesNothing) {
    const auto editing = start([&] { return editDevarude(installation, {}, vessel, 4); });
    window("Devarude_Form").type("DevarudeLayer", "5").click("CmOk");
    EXPECT_EQ(answer().text, "已有焊接节点图数据，搅拌器层数不能超过4层！");
    window("Devarude_Form").click("CmCancel");
    EXPECT_EQ(editing.result(), std::nullopt);
    EXPECT_FALSE(exists("jbq2.in"));
}

TEST_F(Devarude, RefusesADollarThatWouldEndATextOfItsInputFile) {
    const struct {
        std::function<bool()> edit;
        const char *window, *box, *typed, *ok, *label;
    } cases[] = {
        {[&] { return editDevarude(installation, {}, vessel).has_value(); }, "Devarude_Form", "ShaftMat", "4$5",
         "CmOk", "搅拌轴材料"},
        {[&] { return editReducer(installation, ReducerKind::Gear, "DC250-4", "").has_value(); }, "DC_Form",
         "DType", "DC$250", "CmOk", "减速机型号"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const auto editing = start(c.edit);
        const Shown dialog = window(c.window);
        dialog.type(c.box, c.typed).click(c.ok);
        EXPECT_EQ(hasMessage() ? answer().text : "taken",
                  std::string{c.label} + "中不能有字符“$”，请重新输入！");
        EXPECT_TRUE(dialog.isOpen());
        if (!dialog.isOpen()) continue;
        EXPECT_EQ(dialog.text(c.box), c.typed);
        dialog.closeBox();
        EXPECT_FALSE(editing.result());
    }
    EXPECT_FALSE(exists("jbq2.in"));
}

TEST_F(Devarude, RestoresEveryOtherKindOfReducer) {
    const struct {
        ReducerKind kind;
        const char *window, *designation;
    } cases[] = {{ReducerKind::Gear, "DC_Form", "DC250-4"},
                 {ReducerKind::TwoStageGear, "LC_Form", "FLC100A10"},
                 {ReducerKind::TwoStageCycloidal, "DBLD_Form", "XLEY1.5-63-187"}};
    for (const auto& reducer : cases) {
        const auto editing =
            start([&] { return editReducer(installation, reducer.kind, reducer.designation, ""); });
        window(reducer.window).click("CmOk");
        EXPECT_EQ(editing.result(), reducer.designation);
    }
}

TEST_F(Devarude, GivesUpAnIncompleteReducerOnlyWhenAsked) {
    const auto editing = start([&] { return editReducer(installation, ReducerKind::Gear, "DC250-4", ""); });
    window("DC_Form").click("DType").click("CmOk");
    answer(Answer::No);
    window("DC_Form").click("CmOk");
    answer(Answer::Yes);
    EXPECT_EQ(editing.result(), "");
}

} // namespace
} // namespace korvex::vessels
