#include "sphere/nozzle_overview.h"
#include "sphere_test.h"

namespace korvex::sphere {
namespace {

ProjRec recordOf(std::string_view fields) {
    ProjRec record;
    int field = 0;
    for (const std::string& text : split(fields, '|')) record.set(++field, text);
    return record;
}

const std::string padded =
    "a|0|1000|108|7|上极板|16Mn|排污口|HG20593-97|1.6|100|5|2|Q235-C|5|0|200|205|12|Q235-B|坡口形式C||||1";
const std::string forged =
    "b|90|500|57|5|下极板|20|放空口|HG20593-97|0.6|50|1|1|Q235-A|1|80|120|.4|.5|90|200|35|||1";
const std::string foreign = "c|0|0|89|6|下人孔|钛|自定|SH3406|5|80|7|3|钛|7|120||||180|45||||1";

class SphereNozzles : public SphereTest {
protected:
    /// Record 34 is a gap.
    Shown editThree() const {
        RecordFile records{68};
        records.write({{33, recordOf(padded)}, {35, recordOf(forged)}, {36, recordOf(foreign)}});
        open(records);
        return edit("NozzleItem", "FlangeTube");
    }
};

TEST_F(SphereNozzles, TheFirstNozzleIsCheckedAndListedOnce) {
    open();
    const Shown table = edit("NozzleItem", "FlangeTube");
    EXPECT_EQ(table.texts({"List1", "Lab_err", "Combo(6)"}), (Texts{"接管编号", "0/0", "坡口形式E"}));
    table.click("Cmd3");
    EXPECT_EQ(answer().text, "必须先输入接管编号！");
    table.type("Text(0)", "a").click("Cmd3");
    EXPECT_EQ(answer().text, "请输入接管公称直径");

    table.pick("Cmb1", "HG20593-97");
    EXPECT_EQ(table.texts({"Cmb4", "Cmb2", "Cmb3", "Text(3)", "Text(4)", "Cmb5", "Cmb6"}),
              (Texts{"凸面", "0.25", "10", "14", "0", "单个法兰", "Q235-A"}));
    table.pick("Cmb3", "100").pick("Combo(6)", "无补强圈").click("Cmd3");
    EXPECT_EQ(answer().title, "缺少补强圈数据");
    EXPECT_EQ(table.texts({"Combo(6)", "Text(18)"}), (Texts{"坡口形式E", "200"}));

    table.type("Text(19)", "10").focus("VScroll1").press("End").type("Text(17)", "150");
    EXPECT_FALSE(table.visible("Text(19)"));
    table.pick("Combo(0)", "下极板").click("Cmd3").type("Text(0)", "a1").click("Cmd3");
    EXPECT_EQ(table.items("List1"), Texts{"a1 HG20593-97 100"});
    EXPECT_EQ(table.text("Lab_err"), "1/1");

    table.click("Option2");
    EXPECT_EQ(table.items("Cmb1"), (Texts{"HG20595-97", "HG20616-97", "HG20617-97"}));
    table.pick("Cmb1", "HG20616-97").pick("Cmb3", "40");
    EXPECT_EQ(table.texts({"Text(3)", "Text(18)", "Text(19)"}), (Texts{"48.3", "", ""}));
    table.pick("Cmb1", "HG20616-97").pick("Cmb3", "100").click("cmd4");
    EXPECT_EQ(stored(33),
              "a1|||108|4|下极板|10|进料口|HG20593-97|0.25|100|1|1|Q235-A|4||150|200|10||坡口形式E||||1");
    EXPECT_EQ(stored(68), "||||||||||||| 1");
    EXPECT_TRUE(edit("NozzleItem", "FlangeTube").checked("Option2"));
}

TEST_F(SphereNozzles, ShowingAndStoringAgainChangesNothing) {
    const Shown table = editThree();
    EXPECT_FALSE(table.enabled("Frame4"));
    table.click("Cmd3").click("Forword").click("Cmd3").click("Forwordtop").click("Forword").click("Cmd3");
    EXPECT_EQ(table.text("Lab_err"), "3/3");
    EXPECT_EQ(table.picture("Picture1"), "rstube.bmp");
    table.click("BackBottom").click("Cmd3").click("cmd4");
    EXPECT_EQ((Texts{stored(33), stored(34), stored(35), stored(36)}), (Texts{padded, "", forged, foreign}));
}

TEST_F(SphereNozzles, ANozzleWithoutANumberOrAFacingIsListedAndKept) {
    const std::string unnumbered =
        "|45|800|89|6|上极板|20|备用口|HG20593-97|1.6|80|0|1|Q235-A|4||150|160|8||坡口形式E||||1";
    for (const char* leaving : {"Cmd5", "close box", "cmd4"}) {
        SCOPED_TRACE(leaving);
        RecordFile records{68};
        records.write({{33, recordOf(padded)}, {34, recordOf(unnumbered)}, {35, recordOf(forged)}});
        open(records);
        const Shown table = edit("NozzleItem", "FlangeTube");
        EXPECT_EQ(table.items("List1"), (Texts{"a HG20593-97 100", " HG20593-97 80", "b HG20593-97 50"}));
        table.click("Forword").click("Forword").click("BackBottom");
        if (leaving == std::string{"close box"})
            table.closeBox();
        else
            table.click(leaving);
        main.choose("mnuFileItem(2)");
        const RecordFile saved{installation.WorkDir / "tank.10"};
        EXPECT_EQ(saved.read(34), recordOf(unnumbered));
        EXPECT_EQ((Texts{stored(33), stored(34), stored(35)}), (Texts{padded, unnumbered, forged}));
    }
}

TEST_F(SphereNozzles, OptionsAndGrooveButtonsChooseTheKind) {
    const Shown table = editThree();
    table.click("Command4").type("Text(0)", "d").click("Option5");
    EXPECT_EQ(table.items("Combo(0)"), (Texts{"上极板", "下极板"}));
    table.type("Text(7)", "1:2.5").type("Text(8)", "2:0").focus("Text(5)");
    EXPECT_EQ(answer().text, "应键入非0数字，如1:2.5");
    EXPECT_EQ(table.texts({"Text(7)", "Text(8)"}), (Texts{".4", ""}));

    table.click("Option4").focus("Text(14)");
    EXPECT_EQ(table.text("Lab_err"), "若厚壁管与法兰直接对焊，H3不必输入");
    table.click("Option6").click("ReinfButton(2)").pick("Combo(0)", "下人孔").type("Text(11)", "130");
    EXPECT_FALSE(table.enabled("ReinfButton(3)"));
    table.click("Cmd3").click("cmd4");
    EXPECT_EQ(stored(34), "d|0|0|||下人孔|16Mn|排污口|HG20593-97|1.6|100|5|2|Q235-C|7|130|||||||||1");
}

TEST_F(SphereNozzles, ASlopeWhoseQuotientNoDoubleHoldsIsRefusedAndStaysAsTyped) {
    const Shown table = editThree();
    table.click("Command4").type("Text(0)", "d").click("Option5");
    const std::pair<const char*, const char*> refused[] = {
        {"9e307:0.1", "9E+308"}, {"1e200:1e-200", "1E+400"}, {"1:3e-324", "3.33333333333333E+323"}};
    for (const auto& [typed, shown] : refused) {
        SCOPED_TRACE(typed);
        table.type("Text(7)", typed).focus("Text(5)");
        EXPECT_EQ(answer().text, beyondSingle(shown));
        table.click("Cmd3");
        EXPECT_EQ(answer().text, beyondSingle(shown));
        EXPECT_EQ(table.text("Text(7)"), typed);
    }
    table.type("Text(8)", "1e-300:1e300").focus("Text(5)");
    EXPECT_EQ(table.text("Text(8)"), "0");
    table.click("cmd4");
    EXPECT_EQ(stored(34), "d"); // the number goes in as it is typed
}

TEST_F(SphereNozzles, DeletedNozzlesCanBeRestoredUntilOk) {
    const Shown table = editThree();
    table.click("Cmd2");
    EXPECT_EQ(table.texts({"Text(0)", "Lab_err"}), (Texts{"b", "1/2"}));
    table.click("Cmd2").click("Cmd2");
    EXPECT_EQ(table.items("List1"), Texts{""});
    EXPECT_TRUE(table.turnTo("TubeTab", 2).visible("Frame3"));

    table.click("Command1");
    EXPECT_EQ(table.text("List1"), "被删除接管编号");
    table.pick("List1", 1).click("Command1");
    EXPECT_EQ(table.items("List1"), Texts{"b HG20593-97 50"});
    table.click("cmd4");
    EXPECT_EQ((Texts{stored(33), stored(35), stored(36)}), (Texts{"", forged, ""}));
}

TEST_F(SphereNozzles, TheTableHolds24AndCancelStoresNothing) {
    const Shown table = editThree();
    for (int copies = 0; copies < 22; ++copies) table.click("Command3");
    EXPECT_EQ(answer().text, "接管数不超过24! 取消操作");
    table.click("Command4");
    EXPECT_EQ(answer().text, "接管数不能超过24!");

    table.turnTo("TubeTab", 4).doubleClick("TubeTab").shoot("FlangeTube-statistics");
    EXPECT_EQ(table.rows("NozzleGrid"), 25);
    EXPECT_EQ(table.cell("NozzleGrid", {2, 0}) + table.cell("NozzleGrid", {2, 8}), " 2放空口");
    table.click("Option2").click("Cmd5");
    EXPECT_EQ(stored(34), "");
    EXPECT_TRUE(edit("NozzleItem", "FlangeTube").checked("Option1"));
}

TEST(NozzlePlan, TheFirstNozzleOffTheCentreSetsTheScale) {
    const auto marks =
        nozzlePlan({recordOf("m|0|0|||上极板|||||35"), recordOf("x|0|10|||下极板"),
                    recordOf("a|90|1000|||上极板|||||50"), recordOf("b|270|500|||上极板|||||32")},
                   "上极板");
    ASSERT_EQ(marks.size(), 3U);
    const std::pair<double, double> values[] = {
        {marks[0].centre.y, 240},      {marks[0].flangeRadius, 15},   {marks[1].orbitRadius, 150},
        {marks[1].centre.x, 410},      {marks[1].pipeRadius, 3.75},   {marks[1].leaderFrom.x, 392.25},
        {marks[1].leaderTo.x, 427.75}, {marks[1].labelAt.x, 432.75},  {marks[1].labelAt.y, 220},
        {marks[2].centre.x, 185},      {marks[2].labelAt.x, 141.225}, {marks[2].labelAt.y, 220}};
    for (const auto& [found, wanted] : values) EXPECT_NEAR(found, wanted, 0.001);
    EXPECT_EQ(marks[1].label, "a 90°");
}

} // namespace
} // namespace korvex::sphere
