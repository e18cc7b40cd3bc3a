#include "editor_test.h"

namespace korvex::exchangers {
namespace {

using Baffles = EditorTest;

TEST_F(Baffles, WithoutBafflesNothingIsAskedOrChecked) {
    const Project before = project;
    const auto editing = open(openBaffles);
    const Shown dialog = window("efrm_zlb");
    EXPECT_EQ(dialog.picture("zlb_pr"), "ehq12.bmp");
    for (const char* control : {"zlb_thick", "zlb_typ(0)", "zlb_fbfs(1)", "zlb_dist"})
        EXPECT_FALSE(dialog.enabled(control)) << control;
    dialog.click("cmd_ok");
    EXPECT_EQ(project, before);
    EXPECT_EQ(takeRequests(), "changed update");
}

TEST_F(Baffles, DimensionsEqualSpacings) {
    const auto editing = open(openBaffles);
    const Shown dialog = window("efrm_zlb");
    for (const auto& [count, spacing, formula] : {std::tuple{"10", "5", "9x? = ?"},
                                                  {"51", "500", "?x500 = ?"},
                                                  {"50", "3000", "49x3000 = ?"},
                                                  {"10", "500", "9x500 = 4500"}})
        EXPECT_EQ(dialog.type("zlb_number", count).type("zlb_dist", spacing).text("Label21"), formula);
    dialog.click("cmd_ok");
    EXPECT_EQ(answer().text, "第一块折流板位置错");

    dialog.fill({{"zlb_thick", "6"}, {"zlb_fistwz", "400"}, {"zlb_dist1", "112.5"}}).click("zlb_typ(0)");
    EXPECT_EQ(dialog.click("zlb_fisttype(2)").point("zlb_fisttype(1)").picture("zlb_pr"), "ehq16S.bmp");
    dialog.shoot("baffles-equal").click("cmd_ok");
    EXPECT_EQ(project.baffles, (BaffleData{10, 6, 112.5, "", 0, 0, -1, 400, 500}));
    EXPECT_EQ(takeRequests(), "changed " + withdrawn + " +lagan update");
}

TEST_F(Baffles, KeepsUnequalSpacingsWhileTheCountChanges) {
    use(fixup);
    project.baffles = {4, 6, 0, "", 1, 1, 1, 400, 0, {300.4F, 310, 320, 330, 340, 350.5F}};
    const auto editing = open(openBaffles);
    const Shown dialog = window("efrm_zlb");
    EXPECT_FALSE(dialog.visible("Picture1"));
    dialog.typeCell("Grid1", {3, 1}, "444").type("zlb_number", "20000").click("cmd_ok");
    EXPECT_EQ(answer().text, "不等间距折流板不能多于50块");

    dialog.type("zlb_number", "6").typeCell("Grid1", {4, 1}, "330").press("Return");
    EXPECT_EQ(dialog.focused(), "Grid1");
    EXPECT_EQ(dialog.press("Return").focused(), "tem_txt");
    dialog.press("Backspace").press("5").press(".").press("5").shoot("baffles-unequal");
    EXPECT_EQ(dialog.rows("Grid1"), 6);
    EXPECT_EQ(dialog.cell("Grid1", {5, 0}), "第 5～ 6块折流板间距");
    dialog.click("cmd_ok");
    EXPECT_EQ(project.baffles, (BaffleData{6, 6, 0, "", 1, 1, 1, 400, 0, {300, 310, 444, 330, 5.5F, 350.5F}}));
}

TEST_F(Baffles, ChoosingBackTheOptionThatAStoredCodeShowedStoresIt) {
    project.baffles = {4, 6, 100, "Q235-A", 2, 3, 2, 400, 500};
    const auto editing = open(openBaffles);
    const Shown dialog = window("efrm_zlb");
    EXPECT_TRUE(dialog.checked("zlb_typ(1)") && dialog.checked("zlb_fbfs(0)") &&
                dialog.checked("zlb_fisttype(1)"));
    dialog.click("zlb_typ(0)").click("zlb_typ(1)").click("zlb_fisttype(2)").click("zlb_fisttype(1)");
    dialog.click("zlb_fbfs(1)").click("zlb_fbfs(0)").click("cmd_ok");
    const BaffleData& stored = project.baffles;
    EXPECT_EQ((std::array{stored.BaffleCutOrientation, stored.BaffleSpacingMode, stored.FirstBaffleSide}),
              (std::array<std::int16_t, 3>{1, 0, 1}));
}

} // namespace
} // namespace korvex::exchangers
