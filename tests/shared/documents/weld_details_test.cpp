#include "shared/documents/weld_details.h"

#include "support/driver.h"

namespace korvex::documents {
namespace {

TEST(WeldDetailRules, AskForTheThicknessesThatTheDetailNeeds) {
    const std::pair<WeldDetailTexts, const char*> cases[] = {
        {{"DU3", "8", "abc"}, ""},
        {{"G27", "8", "6"}, ""},
        {{"G36", "8", "6"}, ""},
        {{"", "8"}, "焊接节点图序号不能为空"},
        {{"DU3", "8x"}, "DU3 壳体厚度d应为大于0的数值型数据"},
        {{"g5", "8"}, "g5 厚度t应为大于0的数值型数据"},
        {{"G28", "8", "6"}, "G28 厚度e应为大于0的数值型数据"},
        {{"G35", "8", "6", "-1"}, "G35 厚度e应为大于0的数值型数据"},
    };
    for (const auto& [texts, message] : cases)
        EXPECT_EQ(checkWeldDetail(texts).value_or(WeldDetailFault{}).message, message) << texts.number;
}

class WeldDetailsEditor : public WindowTest {
protected:
    auto edit(const WeldDetails& details, const WeldDetailOptions& options = {}) {
        return start([this, details, options] { return editWeldDetails(installation, details, options); });
    }
};

TEST_F(WeldDetailsEditor, AnEmptyStoredEntryDoesNotEndTheList) {
    const WeldDetails stored = {{"DU3", 8, 0, 0, "A类"}, {}, {"G2", 10, 6, 0, "B类"}};
    const auto editing = edit(stored);
    window("CDug").click("Dug_Ok");
    EXPECT_EQ(editing.result(), stored);
}

TEST_F(WeldDetailsEditor, RefusesAThicknessBeyondASingleAndStoresNothing) {
    for (const auto& [typed, shown] : numbersBeyondRange) {
        SCOPED_TRACE(shown);
        const auto editing = edit({{"DU3", 8, 0, 0, "A类"}});
        const Shown dialog = window("CDug");
        dialog.type("DugText", typed).click("Dug_Ok");
        EXPECT_EQ(answer().text, beyondSingle(shown));
        ASSERT_TRUE(dialog.isOpen());
        dialog.click("Dug_Cancel");
        EXPECT_EQ(editing.result(), std::nullopt);
    }
}

TEST_F(WeldDetailsEditor, FillsANewListThroughTheChooser) {
    const auto editing = edit({}, {.maxItems = 2});
    const Shown dialog = window("CDug");
    EXPECT_FALSE(dialog.enabled("Dug_Add"));
    dialog.click("Dug_Select");
    EXPECT_EQ(trim(window("CDugBmp").text("BmpButton(1)")).substr(0, 2), "G2");
    window("CDugBmp").click("BmpButton(1)");
    EXPECT_EQ(dialog.picture("CDugPicture"), "CG2.Bmp");

    dialog.type("DugText", "12").click("Dug_Add");
    EXPECT_EQ(answer().text, "G2 厚度t应为大于0的数值型数据");
    EXPECT_EQ(dialog.text("DugLabel"), "    厚    度 t:");
    dialog.type("DugText", "4.5").clickCell("DugGrid", {1, 5}).pick("DugText", 1).click("Dug_Add");
    window("CDugBmp").closeBox();
    EXPECT_EQ(dialog.rows("DugGrid"), 2);

    dialog.click("Dug_Add");
    window("CDugBmp").focus("HScroll1").press("End");
    window("CDugBmp").click("BmpButton(79)");
    dialog.type("DugText", "8")
        .press("Return")
        .press("Right")
        .press("Return")
        .type("DugText", "12abc")
        .click("Dug_Add");
    EXPECT_EQ(answer().text, "焊接节点图最多只能选2个，不能再增加了");
    window("CDug").click("Dug_Ok");
    EXPECT_EQ(editing.result(), (WeldDetails{{"G2", 12, 4.5, 0, "A,B类焊接接头详图"}, {"DU40", 8, 12}}));
}

TEST_F(WeldDetailsEditor, TheChooserWritesIntoTheLastRow) {
    const auto editing = edit({{"DU1", 8}, {"DU2", 10, 6}});
    window("CDug").click("Dug_Select");
    window("CDugBmp").click("BmpButton(0)");
    EXPECT_EQ(window("CDug").picture("CDugPicture"), "CDU1.Bmp");
    window("CDug").click("Dug_Ok");
    EXPECT_EQ(editing.result(), (WeldDetails{{"DU1", 8}, {"G1", 10, 6}}));
}

TEST_F(WeldDetailsEditor, RefusesAThicknessBeyondASingleAndStaysOpen) {
    const auto editing = edit({{"DU1", 8}});
    const Shown dialog = window("CDug");
    dialog.clickCell("DugGrid", {1, 2}).type("DugText", "1" + std::string(40, '0')).click("Dug_Ok");
    EXPECT_EQ(answer().text, "数值 1E+40 超出范围（-3.402823E+38～3.402823E+38）！");
    EXPECT_FALSE(editing.ended());

    dialog.clickCell("DugGrid", {1, 2}).type("DugText", "10").click("Dug_Ok");
    EXPECT_EQ(editing.result(), (WeldDetails{{"DU1", 10}}));
}

TEST_F(WeldDetailsEditor, DeletingARowLeavesTheOthersTheirValues) {
    const auto editing = edit({{"DU1", 8}, {"DU2", 10, 0, 0, "乙"}, {"DU3", 12, 0, 0, "丙"}}, {.maxItems = 2});
    const Shown dialog = window("CDug");
    dialog.click("Dug_Ok");
    EXPECT_EQ(answer().text, "焊接节点图最多只能选2个，不能再增加了");
    dialog.clickCell("DugGrid", {2, 3})
        .type("DugText", "6mm")
        .clickCell("DugGrid", {1, 5})
        .click("Dug_Delete")
        .click("Dug_Ok");
    EXPECT_EQ(editing.result(), (WeldDetails{{"DU2", 10, 6, 0, "乙"}, {"DU3", 12, 0, 0, "丙"}}));
}

TEST_F(WeldDetailsEditor, DeletingTheOnlyRowEmptiesTheList) {
    const auto editing = edit({{"..\\x", 8}});
    EXPECT_EQ(window("CDug").picture("CDugPicture"), "");
    EXPECT_FALSE(window("CDug").click("Dug_Delete").enabled("Dug_Add"));
    window("CDug").click("Dug_Ok");
    EXPECT_EQ(editing.result(), WeldDetails{});
}

TEST_F(WeldDetailsEditor, ASingleEntryCanOnlyBeChanged) {
    const auto editing = edit({{"DU1", 8}}, {.maxItems = 1, .singleEntry = true});
    const Shown dialog = window("CDug");
    dialog.press("1").press("4");
    EXPECT_EQ(dialog.text("DugText"), "14");
    EXPECT_FALSE(dialog.enabled("Dug_Add") || dialog.enabled("Dug_Delete"));
    dialog.click("Dug_Ok");
    EXPECT_EQ(editing.result(), (WeldDetails{{"DU1", 14}}));
}

} // namespace
} // namespace korvex::documents
