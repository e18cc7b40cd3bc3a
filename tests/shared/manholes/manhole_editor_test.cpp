#include "shared/manholes/manhole_editor.h"

#include "platform/files.h"
#include "support/driver.h"
#include "support/opening_steps.h"

namespace korvex::manholes {
namespace {

const openings::Walls walls{{12, "16MnR"}, {14, "20R"}};
const ManholeOptions tower = towerManholes(ManHoleKind::Manhole);

ManHoleRec hinged(const std::string& number, std::int16_t location = openings::onShell) {
    return {.Number = number,
            .StdNo = "HG21517-95",
            .Pressure = 1,
            .DN = 450,
            .FaceCode = 1,
            .Material = "VIII",
            .OpenAngle = 270,
            .PosR = 1200,
            .AngleA = .5,
            .AzimuthB = 90,
            .GrooveCode = 3,
            .PadOD = -3,
            .PadThick = 10,
            .PadMaterial = "20R",
            .LocCode = location,
            .ViewCode = static_cast<std::int16_t>(location == openings::onShell ? 2 : 5),
            .GasketName = "石棉橡胶板垫片",
            .GasketType = "耐油型",
            .GasketMatCode = "-",
            .CoverType = "B型盖",
            .GasketDesig = "RFVIII(A.O)B 450-1.0$",
            .DesigEnd = "$"};
}

class ManholeEditor : public OpeningEditorTest {
protected:
    [[nodiscard]] auto edit(const Manholes& manholes, const ManholeOptions& options = tower) {
        return start([=, this] { return editManholes(installation, manholes, options); });
    }
};

TEST_F(ManholeEditor, TakesAnEntryAndShowsItAgainInEveryProgram) {
    const struct {
        ManholeOptions options;
        const char *location, *view, *designation;
        std::int16_t code;
    } programs[] = {
        {tower, "封头", "封头右面", "MfmVI(F.Mfm-St)B 450-4.0$", 1},
        {agitatedVesselManholes(ManHoleKind::Manhole), "封头", "封头右面", "MFMVI(F.MFM-St)B 450-4.0$", 1},
        {verticalVesselManholes(ManHoleKind::Manhole), "封头", "封头右面", "MFMVI(F.MFM-St)B 450-4.0$", 1},
        {horizontalVesselManholes(ManHoleKind::Manhole, walls), "右封头", "封头下面",
         "MFMVI(F.MFM-St)B 450-4.0$", 2},
    };
    for (const auto& [options, location, view, designation, code] : programs) {
        const std::string& list = options.wording.listPrefix;
        const auto editing = edit({}, options);
        const Shown dialog = window(options.wording.windowName);
        EXPECT_EQ(dialog.texts({"Cmb1", "Cmb2", "Cmb5", "Cmb8", list + "10"}),
                  (Texts{"HG21515-95", "常压", "组合件", "坡口形式A", "Q235-A"}));
        dialog.fill({{"Text1", "M1"},
                     {"Cmb1", "HG21518-95"},
                     {"Cmb2", "4.0"},
                     {"Cmb3", "450"},
                     {"Cmb4", "凹凸面"},
                     {"Cmb5", "VI"},
                     {"Combo4", "B型盖"},
                     {"Cmb6", location},
                     {list + "7", view},
                     {"Text3", "600"},
                     {"Text4", "250"},
                     {"Text5", "1"},
                     {"Text6", "45"},
                     {list + "9", "方式四"},
                     {"Text11", "8"},
                     {list + "10", "20R"}});
        dialog.pick("Cmb8", "坡口形式E").pick("Combo3", "柔性石墨复合垫片").pick("Combo2", "凹凸面法兰");
        EXPECT_EQ(dialog.texts({"Text10", "Label4", "Label1(1)"}),
                  (Texts{"760", "安装半径 R", "公称压力 MPa"}));
        EXPECT_FALSE(dialog.enabled("Text12"));
        dialog.shoot("filled" + list).click("Command3");

        const Manholes expected{{"M1",
                                 "HG21518-95",
                                 4,
                                 450,
                                 3,
                                 "VI",
                                 180,
                                 600,
                                 250,
                                 1,
                                 45,
                                 5,
                                 -5,
                                 8,
                                 "20R",
                                 code,
                                 5,
                                 "柔性石墨复合垫片",
                                 "凹凸面法兰",
                                 "St",
                                 "B型盖",
                                 designation,
                                 "$"}};
        EXPECT_EQ(editing.result(), expected) << designation;

        const auto again = edit(expected, options);
        EXPECT_EQ(dialog.texts({"Text10", "Cmb8", "Combo4"}), (Texts{"760", "坡口形式E", "B型盖"}));
        dialog.click("Command3");
        EXPECT_EQ(again.result(), expected) << designation;
    }
}

TEST_F(ManholeEditor, KeepsTheDigitsOfAnUntouchedSingleAndRefusesOneBeyondItsRange) {
    ManHoleRec stored = hinged("M1");
    stored.AzimuthB = 3.1415927F;
    const auto editing = edit({stored});
    confirmPastARefusedSingle(window("YManHole_Form"), ".5");
    EXPECT_EQ(editing.result(), Manholes{stored});
}

TEST_F(ManholeEditor, RefusesAPadDiameterBeyondASingleAndKeepsTheStoredPad) {
    ManHoleRec stored = hinged("M1");
    stored.GrooveCode = 0;
    stored.PadOD = 760;
    stored.PadThick = 8;
    for (const auto& [typed, shown] : numbersBeyondRange) {
        SCOPED_TRACE(shown);
        const auto editing = edit({stored});
        const Shown dialog = window("YManHole_Form");
        dialog.type("Text10", typed).click("Command3");
        EXPECT_EQ(answer().text, beyondSingle(shown));
        ASSERT_TRUE(dialog.isOpen());
        dialog.type("Text10", "760")
            .type("Text11", "8")
            .pick(tower.wording.listPrefix + "10", "20R")
            .click("Command3");
        EXPECT_EQ(editing.result(), Manholes{stored});
    }
}

TEST_F(ManholeEditor, AsksForWhatIsMissingOneFieldAtATime) {
    const auto editing = edit({}, towerManholes(ManHoleKind::Handhole));
    const Shown dialog = window("YManHole_Form");
    EXPECT_EQ(dialog.caption(), "手孔输入数据");
    EXPECT_EQ(dialog.texts({"Label1(5)", "Label5", "Cmb1"}), (Texts{"手孔材料", "手孔高度 mm", ""}));

    const struct {
        std::string missing, control, text;
    } steps[] = {
        {"手孔编号", "Text1", "H1"},      {"标准号", "Cmb1", "HG21531-95"}, {"公称压力", "Cmb2", "2.5"},
        {"公称直径", "Cmb3", "250"},      {"密封面形式", "Cmb4", "平面"},   {"人孔材料", "Cmb5", "X"},
        {"安装位置", "Text3", "0"},       {"视图方式", "cmb7", "封头左面"}, {"补强圈厚度", "Text10", "0"},
        {"垫片型式", "Combo2", "八角型"}, {"垫片材质代号", "Text12", "304"}};
    for (const auto& [missing, control, text] : steps) {
        dialog.click("Command3");
        EXPECT_EQ(answer().text, "请您正确输入" + missing);
        dialog.fill({{control, text}});
    }
    dialog.type("Text12", "30$4").click("Command3");
    EXPECT_EQ(answer().text, "垫片材质代号中不能有字符“$”，请重新输入！") << "it would end the designation";
    dialog.type("Text12", "304");
    dialog.click("Command5"); // does nothing after a refusal
    dialog.choose("savefile");

    const ManHoleRec stored = editing.result()->at(0);
    EXPECT_EQ(stored.GasketDesig, "RFX(M.H-304) 250-2.5$");
    EXPECT_EQ(stored.GrooveCode, 0);
    EXPECT_EQ(stored.PadOD, 0);
}

TEST_F(ManholeEditor, ChangesNothingThatItOnlyShows) {
    const ManHoleRec plain{.Number = "H2",
                           .StdNo = "HG 21602-1999",
                           .Pressure = 10,
                           .DN = 150,
                           .FaceCode = 1,
                           .Material = "不锈钢",
                           .OpenAngle = 45,
                           .PadOD = 320,
                           .PadThick = 6,
                           .PadMaterial = "20R",
                           .LocCode = 1,
                           .ViewCode = 4,
                           .GasketName = "金属垫片",
                           .GasketType = "000",
                           .GasketMatCode = "000",
                           .CoverType = "000"};
    const Manholes handholes{plain, plain, hinged("unseen")};
    const auto editing = edit(handholes, towerManholes(ManHoleKind::Handhole));
    const Shown dialog = window("YManHole_Form");
    EXPECT_EQ(dialog.items("List1").at(0), "H2   HG 21602-1999   10   150");
    EXPECT_EQ(dialog.texts({"Cmb4", "Cmb5", "Text10", "Combo3"}), (Texts{"突面", "不锈钢", "320", ""}));
    EXPECT_FALSE(dialog.enabled("Frame5") || dialog.enabled("cmb9") || dialog.visible("Combo4"));

    dialog.focus("Text3");
    EXPECT_EQ(answer().text, "人孔编号重复");
    dialog.pick("List1", 1).type("Text3", "77").choose("exitfile");

    Manholes expected = handholes;
    expected[1].PosR = 77;
    EXPECT_EQ(editing.result(), expected);
}

// A designer's file may hold an opening whose number is still to be given.
TEST_F(ManholeEditor, KeepsAnEntryWithoutANumberWhereverItStands) {
    const struct {
        ManholeOptions options;
        Manholes stored;
    } cases[] = {
        {tower, {hinged("M1"), hinged(""), hinged("M3")}},
        {tower, {hinged("M1"), hinged("")}},
        {verticalVesselManholes(ManHoleKind::Manhole), {hinged("M1"), hinged("", openings::onHead)}},
        {horizontalVesselManholes(ManHoleKind::Manhole, walls), {hinged("M1"), hinged("")}},
    };
    for (const auto& [options, stored] : cases) {
        SCOPED_TRACE(options.wording.windowName + " " + std::to_string(stored.size()));
        const auto editing = edit(stored, options);
        const Shown dialog = window(options.wording.windowName);
        EXPECT_EQ(dialog.items("List1").size(), stored.size());
        dialog.click("Command3");
        EXPECT_EQ(editing.result(), stored);
    }
}

// The towers place an opening by its location code. One that they cannot place they keep only where it comes
// back as it was handed in.
TEST_F(ManholeEditor, RefusesAtOkAnOpeningThatTheTowerCouldNotPlace) {
    ManHoleRec unplaced = hinged("M2", openings::onLeftHead);
    const ManHoleRec unchanged = unplaced;
    unplaced.GasketDesig = unplaced.DesigEnd = ""; // the editor builds them anew
    const struct {
        std::string name;
        ManholeOptions options;
        ManHoleRec second;
        bool refused;
    } cases[] = {
        {"tower", tower, unplaced, true},
        {"tower, unchanged", tower, unchanged, false},
        {"vertical vessel", verticalVesselManholes(ManHoleKind::Manhole), unplaced, false},
    };
    for (const auto& [name, options, second, refused] : cases) {
        SCOPED_TRACE(name);
        const auto editing = edit({hinged("M1"), second}, options);
        const Shown dialog = window(options.wording.windowName);
        dialog.click("Command3");
        if (!refused) {
            EXPECT_EQ(editing.result()->size(), 2U);
            continue;
        }
        EXPECT_EQ(answer().text, "请您正确输入视图方式");
        EXPECT_EQ(dialog.texts({"Text1", "cmb7"}), (Texts{"M2", ""}));
        ASSERT_FALSE(editing.ended());
        dialog.pick("Cmb6", "封头").pick("cmb7", "封头左面").click("Command3");
        EXPECT_EQ(editing.result()->at(1).LocCode, openings::onHead);
    }
}

TEST_F(ManholeEditor, AddsCopiesPastesAndDeletes) {
    const auto editing = edit({hinged("M1"), hinged("M2")});
    const Shown dialog = window("YManHole_Form");
    dialog.click("Command5");
    EXPECT_FALSE(dialog.enabled("Text1") || dialog.enabled("Combo2") || dialog.enabled("Command6"));
    dialog.choose("insertedit");
    EXPECT_EQ(answer().text, "已删除的数据不能复制");

    dialog.pick("List1", 1).click("Command6");
    EXPECT_EQ(dialog.texts({"Text1", "Text3"}), (Texts{"", ""}));
    dialog.fill({{"Text1", "M3"}, {"Text3", "1200"}});
    EXPECT_FALSE(dialog.enabled("pasteedit"));
    dialog.choose("copyedit").click("Command6").choose("pasteedit");
    EXPECT_EQ(dialog.texts({"Text1", "Text3", "Combo2", "Text12"}), (Texts{"M3", "1200", "", ""}));
    dialog.fill({{"Text1", "M4"}, {"Combo4", "B型盖"}})
        .pick("Combo3", 0)
        .pick("Combo2", "耐油型")
        .click("Command3");

    EXPECT_EQ(editing.result(), (Manholes{hinged("M2"), hinged("M3"), hinged("M4")}));
}

TEST_F(ManholeEditor, StoresTwentyLiveEntriesWhereverTheyStand) {
    Manholes twenty;
    while (twenty.size() < 20) twenty.push_back(hinged(std::to_string(twenty.size() + 1)));
    const auto editing = edit(twenty);
    const Shown dialog = window("YManHole_Form");
    dialog.click("Command6");
    EXPECT_EQ(answer().text, "人孔安装数量超限");

    dialog.choose("deleedit").pick("List1", 1).click("Command6").fill({{"Text1", "21"}, {"Text3", "1200"}});
    dialog.pick("List1", 0).choose("recalledit").click("Command3");
    EXPECT_EQ(answer().text, "筒体上人孔不能超限");
    dialog.fill({{"Cmb6", "封头"}, {"cmb7", "封头左面"}}).click("Command3");
    EXPECT_EQ(answer().text, "人孔安装数量超限");

    dialog.choose("deleedit").click("Command3");
    ASSERT_EQ(editing.result()->size(), 20);
    EXPECT_EQ(editing.result()->back(), hinged("21"));
}

TEST_F(ManholeEditor, KeepsEachHeadOfAHorizontalVesselWithinItsRecords) {
    const auto editing = edit({hinged("1", 0), hinged("2", 0), hinged("3", 2)},
                              horizontalVesselManholes(ManHoleKind::Manhole, walls));
    const Shown dialog = window("ymanhole_Form");
    dialog.pick("List1", 2).pick("Cmb6", "左封头");
    const Message warning = answer();
    EXPECT_EQ(warning.text, "封头上人孔不能超过2只");
    EXPECT_EQ(warning.title, "警告信息");
    EXPECT_EQ(dialog.texts({"Text11", "Cmb10", "Cmb7"}), (Texts{"14", "20R", ""}));

    dialog.pick("Cmb7", 0).click("Command3");
    EXPECT_EQ(answer().text, "封头上人孔不能超限");
    dialog.choose("saveoldfile");
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(ManholeEditor, HoldsOneEntryInAnAgitatedVessel) {
    const auto editing = edit({hinged("M1", 1)}, agitatedVesselManholes(ManHoleKind::Manhole));
    EXPECT_FALSE(window("ymanhole_Form").enabled("Command6"));
    window("ymanhole_Form").choose("insertedit");
    EXPECT_EQ(editing.result(), Manholes{hinged("M1", 1)});
}

TEST_F(ManholeEditor, StartsAfreshOnlyIfConfirmed) {
    const auto editing = edit({hinged("M1"), hinged("M2")});
    const Shown dialog = window("YManHole_Form");
    dialog.choose("newfile");
    EXPECT_EQ(answer(Answer::No).defaultAnswer, Answer::No);
    EXPECT_EQ(dialog.items("List1").size(), 2);

    dialog.choose("newfile");
    EXPECT_EQ(answer(Answer::Yes).text, "已存的人孔数据将被刷新");
    EXPECT_EQ(dialog.items("List1"), Texts{"HG21515-95   常压"});
    EXPECT_EQ(dialog.items("Combo2"), (Texts{"普通型", "耐酸碱型", "耐油型", "耐热型"}));
    dialog.click("Check1").shoot("without list");
    EXPECT_TRUE(dialog.visible("Pic1") && !dialog.visible("List1"));
}

TEST_F(ManholeEditor, ExplainsTheFieldAtHand) {
    makeDirectory(installation.file("Bmp"));
    for (const char* name : {"ytpic11.bmp", "HG21517.bmp"}) writeBytes(installation.picture(name), "");
    const auto editing = edit({hinged("M1")});
    const Shown dialog = window("YManHole_Form");
    EXPECT_EQ(dialog.picture("Pix2"), "HG21517.bmp");

    dialog.focus("Text5");
    EXPECT_EQ(dialog.text("Label9"), "与筒体法线的夹角，顺时针方向为正，逆时针方向为负");
    EXPECT_EQ(dialog.focus("Text6").picture("Pix2"), "ytpic11.bmp"); // the azimuth has none installed
    EXPECT_EQ(dialog.point("Text1").point("Frame5").point("Cmb2").point("Cmb8").text("Label9"), "输入字符");
    EXPECT_EQ(dialog.point("Frame3").text("Label9"), "");
}

} // namespace
} // namespace korvex::manholes
