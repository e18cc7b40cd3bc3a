#include "shared/flanges/connection_parts_editor.h"

#include "support/driver.h"

namespace korvex::flanges {
namespace {

TEST(CompanionFile, BelongsToExchangerProjectsOnly) {
    EXPECT_EQ(PipeLinkFile(Path{"D:\\W\\X.051 "}).text(), "D:\\W\\X.F51");
    EXPECT_EQ(PipeLinkFile(Path{"X.06"}).text(), "X.F6");
    for (const char* name : {"X.091", "D:\\W.05\\X", ""}) EXPECT_TRUE(PipeLinkFile(Path{name}).empty()) << name;
}

struct ConnectionPartsEditor : WindowTest {
    auto edit(const ConnectionParts& parts = {}, const ConnectionPartsOptions& options = {}) {
        return start([=, this] { return editConnectionParts(installation, parts, options); });
    }

    void expectUnchangedByReopening(const ConnectionParts& parts) {
        const auto editing = edit(parts, {.PipeLinkLoaded = true});
        window("DPLink").click("SSCommand1");
        EXPECT_EQ(editing.result(), parts);
    }
};

TEST_F(ConnectionPartsEditor, WritesTheFastenerListOfASpiralWoundGasket) {
    const auto editing = edit();
    window("DPLink")
        .fill({{"LCmd(2)", "35"}, {"LCmd(4)", "HG20610-97"}, {"LCmd(5)", "带内外环型"}, {"Text(1)", "4.5"}})
        .pick("CmbCL(0)", "碳钢")
        .pick("CmbCL(1)", "00Cr17Ni14Mo2")
        .pick("CmbCL(3)", "聚四氟乙烯带")
        .click("Op1(1)")
        .click("MnORInOption(1)")
        .click("SSCommand1");

    EXPECT_EQ(linesOf("GPLink.Txt"),
              (Texts{"1", "'GB/T5782-2000','双头螺栓','35'", "'GB/T6170-2000','螺母','Q235-A'",
                     "'HG20610-97','缠绕式垫片','1235','D','01273000',4.5"}));
    expectUnchangedByReopening(*editing.result());
}

TEST_F(ConnectionPartsEditor, KeepsACustomGasketApartFromTheStandardBoxes) {
    const auto editing = edit();
    const Shown dialog = window("DPLink").pick("LCmd(4)", 5);
    EXPECT_FALSE(dialog.visible("Frame3") || dialog.visible("Text(0)") || dialog.visible("LCmd(5)"));
    dialog.fill({{"Text1(0)", "X"}, {"Text1(1)", "2"}, {"Text1(2)", "垫"}, {"Text1(3)", "铜"}})
        .click("SSCommand1");

    EXPECT_EQ(linesOf("GPLink.Txt")[3], "'自定义','垫','铜','X','01273000',2");
    EXPECT_EQ(editing.result()->link.GasketKind, 0);
    expectUnchangedByReopening(*editing.result());
}

TEST_F(ConnectionPartsEditor, SplitsStoredMaterialsAndTakesTheTypeCodeByPosition) {
    putLines("C:\\Korvex\\Tube\\DP.BZH", {"T,3"});
    const std::string list = "'c','a','','','','','','','','','','','','','','','','',''";
    putLines("C:\\Korvex\\Tube\\T.Gs", {"'','垫片','',''", "'t1','t2','t3','','',''", "'c1','c2','c3','','',''",
                                        "2,3,0,0,0,0", list, list, list});
    const PipeLinkRec link{.GasketStandard = "T", .GasketMaterial = "A/B/C/D", .GasketKind = 3, .BoltKind = 3};

    const auto editing = edit({link}, {.PipeLinkLoaded = true});
    const Shown dialog = window("DPLink");
    EXPECT_EQ(dialog.texts({"CmbCL(0)", "CmbCL(1)", "CmbCL(2)"}), (Texts{"A", "B", "C/D"}));
    EXPECT_EQ(dialog.items("LCmd(5)"), (Texts{"t2", "t3"}));
    dialog.pick("LCmd(5)", "t2").click("SSCommand1");
    EXPECT_EQ(editing.result()->link.GasketTypeCode, "c1");
    EXPECT_EQ(editing.result()->link.GasketMaterial, "A/B/C/D");
}

TEST_F(ConnectionPartsEditor, ShowsAStoredGasketWithoutStandardInTheBoxesOnView) {
    const PipeLinkRec link{.GasketName = "垫", .GasketThickness = "2.5", .BoltKind = 1};
    for (const bool blanksUnchosen : {false, true}) {
        const auto editing = edit({link}, {.PipeLinkLoaded = true, .blanksUnchosen = blanksUnchosen});
        const Shown dialog = window("DPLink");
        EXPECT_EQ(dialog.texts({"Text(1)", "Text(0)"}), (Texts{"2.5", "垫"}));
        EXPECT_FALSE(dialog.visible("Text1(1)"));
        dialog.click("SSCommand1");
        EXPECT_EQ(editing.result()->link.GasketThickness, "2.5");
        EXPECT_EQ(editing.result()->link.GasketName, "垫");
    }
}

TEST_F(ConnectionPartsEditor, PrefersTheCompanionFileAndKeepsItsTail) {
    const Path companion{"C:\\ZqTemp\\X.F5"};
    putBytes("X.F5", encodeBlock(PipeLinkRec{.BoltMaterial = "40Cr", .BoltKind = 2}) + "tail");

    const auto editing = edit({{.BoltMaterial = "35", .BoltKind = 1}}, {true, "连接件", companion});
    EXPECT_EQ(window("DPLink").text("LCmd(2)"), "40Cr");
    window("DPLink").type("LCmd(3)", "45").click("SSCommand1");
    EXPECT_EQ(bytesOf("X.F5"), encodeBlock(editing.result()->link) + "tail");
}

TEST_F(ConnectionPartsEditor, RefusesACommaThatWouldSplitAnItemOfTheFastenerList) {
    const struct {
        const char *control, *text, *message;
        bool custom = false;
        std::string marks = ",";
    } cases[] = {
        {"LCmd(2)", "Q2,35", "螺栓材料中不能有字符“,”，请重新输入！"},
        {"Text(0)", "垫,片", "垫片名称中不能有字符“,”，请重新输入！"},
        {"Text(1)", "1,5", "厚度(mm)中不能有字符“,”，请重新输入！"},
        {"Text1(3)", "铜,铝", "垫片材料中不能有字符“,”，请重新输入！", true},
        {"LCmd(3)", "Q235$", "螺母材料中不能有字符“$”，请重新输入！", false, ",$"},
    };
    for (const auto& refused : cases) {
        const auto editing = edit({}, {.refusedMarks = refused.marks});
        const Shown dialog = window("DPLink");
        if (refused.custom) dialog.pick("LCmd(4)", 5);
        dialog.type(refused.control, refused.text).click("SSCommand1");
        EXPECT_EQ(answer().text, refused.message);
        EXPECT_FALSE(editing.ended());
        dialog.type(refused.control, "2").click("SSCommand1");
        EXPECT_TRUE(editing.ended());
    }
}

TEST_F(ConnectionPartsEditor, RefusesAGasketThicknessThatTheFilesCannotTake) {
    const struct {
        const char *control, *text, *message;
    } cases[] = {
        {"Text(1)", "40000", "数值 40000 超出范围（-32768～32767）！"},
        {"Text(1)", "-32769", "数值 -32769 超出范围（-32768～32767）！"},
        {"Text(1)", "12abc", "厚度(mm)应为数值型数据，请重新输入！"},
        {"Text1(1)", "40000", "数值 40000 超出范围（-32768～32767）！"},
        {"Text1(1)", "1 5", "垫片厚度(mm)应为数值型数据，请重新输入！"},
        {"Text(1)", "1e40", "数值 1E+40 超出范围（-32768～32767）！"},
        {"Text(1)", "1e400", "数值 1E+400 超出范围（-32768～32767）！"},
        {"Text1(1)", "-1e400", "数值 -1E+400 超出范围（-32768～32767）！"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(std::string(refused.control) + " " + refused.text);
        const auto editing = edit();
        const Shown dialog = window("DPLink");
        if (refused.control == std::string_view{"Text1(1)"}) dialog.pick("LCmd(4)", 5);
        dialog.type(refused.control, refused.text).click("SSCommand1");
        EXPECT_EQ(answer().text, refused.message);
        EXPECT_FALSE(editing.ended());
        EXPECT_FALSE(exists("GPLink.Txt"));
        dialog.click("SSCommand2");
        EXPECT_EQ(editing.result(), std::nullopt);
    }
    for (const char* kept : {"", "-32768", " 2.5 "}) {
        const auto editing = edit();
        window("DPLink").type("Text(1)", kept).click("SSCommand1");
        ASSERT_TRUE(editing.ended()) << kept;
        EXPECT_EQ(editing.result()->link.GasketThickness, trimRight(kept));
    }
}

TEST_F(ConnectionPartsEditor, OpensOnTheCurrentSeriesAndWritesNothingWhenCancelled) {
    const auto editing = edit({.series = PipeSeries::Imperial});
    EXPECT_TRUE(window("DPLink").checked("MnORInOption(1)"));
    window("DPLink").click("SSCommand2");
    EXPECT_EQ(editing.result(), std::nullopt);
    EXPECT_FALSE(exists("GPLink.Txt"));
}

} // namespace
} // namespace korvex::flanges
