#include "shared/sight_glasses/sight_glass_editor.h"

#include "support/driver.h"
#include "support/opening_steps.h"

namespace korvex::sight_glasses {
namespace {

const SightGlassOptions horizontal = horizontalVesselSightGlasses({{12, "16MnR"}, {14, "20R"}});

MirrorEntry glass(const std::string& number, std::int16_t location = openings::onHead) {
    return {number, "JB595-64", 10, 100, 2, 400, 1, 30, 3, -3, 8, "20R", location, 5};
}

class SightGlassEditor : public OpeningEditorTest {
protected:
    [[nodiscard]] auto edit(const SightGlasses& glasses,
                            const SightGlassOptions& options = towerSightGlasses()) {
        return start([=, this] { return editSightGlasses(installation, glasses, options); });
    }
};

TEST_F(SightGlassEditor, TakesAnEntryAndShowsItAgainInEveryProgram) {
    for (const auto& options :
         {towerSightGlasses(), agitatedVesselSightGlasses(), verticalVesselSightGlasses(), horizontal}) {
        const SightGlasses expected{
            glass("S1", options.places.walls ? openings::onLeftHead : openings::onHead)};
        const auto editing = edit({}, options);
        const Shown dialog = window("YMirror_Form");
        dialog.click("Command3");
        EXPECT_EQ(answer().text, "请您正确输入编号");

        dialog.fill({{"Text1", "S1"}, {"Cmb1", "JB595-64"}, {"Cmb2", "10"}});
        EXPECT_EQ(dialog.texts({"Cmb3", "Text10", "Cmb4"}), (Texts{"50", "0", ""}));
        dialog.fill({{"Cmb3", "100"}, {"Cmb4", "不锈钢"}, {"Text3", "400"}, {"Text5", "1"}, {"Text6", "30"}});
        EXPECT_EQ(dialog.text("Text11"), options.places.walls ? "14" : "");
        dialog.pick("Cmb7", 1)
            .pick("Cmb8", "坡口形式C")
            .fill({{"Cmb10", "20R"}, {"Text11", "8"}})
            .shoot("filled")
            .choose("savefile");
        EXPECT_EQ(editing.result(), expected);

        const auto again = edit(expected, options);
        EXPECT_EQ(dialog.texts({"Text10", "Cmb8"}), (Texts{"200", "坡口形式C"}));
        dialog.click("Command3");
        EXPECT_EQ(again.result(), expected);
    }
}

TEST_F(SightGlassEditor, KeepsTheDigitsOfAnUntouchedSingleAndRefusesOneBeyondItsRange) {
    MirrorEntry stored = glass("S1");
    stored.Azimuth = 3.1415927F;
    const auto editing = edit({stored});
    confirmPastARefusedSingle(window("YMirror_Form"), "1");
    EXPECT_EQ(editing.result(), SightGlasses{stored});
}

TEST_F(SightGlassEditor, KeepsLongTextsAndAGrooveCodeThatThePadDoesNotCarry) {
    MirrorEntry odd = glass("S1-long", openings::onLeftHead);
    odd.PadOD = 200;
    odd.BevelCode = 2;
    odd.PadMaterial = "0Cr18Ni9 (S30408) 钢板 GB/T24511";
    const auto editing = edit({odd, glass("S2", openings::onLeftHead)}, horizontal);
    const Shown dialog = window("YMirror_Form");
    EXPECT_EQ(dialog.texts({"Text1", "Cmb10"}), (Texts{odd.Number, odd.PadMaterial}));
    dialog.click("Command3");
    EXPECT_EQ(editing.result(), (SightGlasses{odd, glass("S2", openings::onLeftHead)}));
}

TEST_F(SightGlassEditor, OffersAGrooveOnlyForAStandardPad) {
    const auto editing = edit({glass("S1")});
    const Shown dialog = window("YMirror_Form");
    dialog.type("Text10", "200.0");
    EXPECT_FALSE(dialog.visible("Cmb8"));
    dialog.type("Text11", "").click("Command5");
    EXPECT_EQ(answer().text, "请您正确输入补强圈厚度");

    dialog.pick("Cmb1", "JB593-64");
    EXPECT_FALSE(dialog.enabled("Text10") || dialog.enabled("Text11") || dialog.enabled("Cmb10"));
    dialog.click("Command3");
    EXPECT_EQ(editing.result(), (SightGlasses{{"S1", "JB593-64", 10, 100, 2, 400, 1, 30, 0, 0, 0, "", 1, 5}}));
}

TEST_F(SightGlassEditor, CountsEachHeadAndHandsTheRightOneBackAsOne) {
    const auto editing = edit({glass("S1", 2), glass("S2", 2)}, horizontal);
    const Shown dialog = window("YMirror_Form");
    dialog.click("Command6");
    EXPECT_EQ(dialog.texts({"Text1", "Text3", "Text6", "Cmb6"}), (Texts{"", "400", "", "右封头"}));
    dialog.fill({{"Text1", "S3-long"}, {"Text6", "30"}}).click("Command3");
    EXPECT_EQ(answer().text, "封头上视镜不能超限");
    dialog.pick("Cmb6", "右封头");
    EXPECT_EQ(answer().text, "封头上视镜不能超过2只");

    dialog.pick("Cmb6", "筒体").pick("Cmb7", "筒体上面").point("Text3");
    EXPECT_EQ(dialog.texts({"Label4", "Label9"}), (Texts{"安装位置 L", "以左焊缝线或左法兰密封面为基准"}));
    dialog.click("Command3");
    const MirrorEntry onShell{"S3-l", "JB595-64", 10, 100, 2, 400, 1, 30, 3, -3, 12, "16MnR", 4, 1};
    EXPECT_EQ(editing.result(), (SightGlasses{glass("S1"), glass("S2"), onShell}));
}

TEST_F(SightGlassEditor, MakesRoomOnTheHeadWhenAnEntryIsDeleted) {
    const auto editing = edit({glass("S1"), glass("S2")}, agitatedVesselSightGlasses());
    const Shown dialog = window("YMirror_Form");
    EXPECT_EQ(dialog.items("Cmb6"), Texts{"封头"});
    EXPECT_EQ(dialog.items("List1"), (Texts{"S1 JB595-64 10 100", "S2 JB595-64 10 100"}));
    dialog.click("Command6");
    EXPECT_EQ(answer().text, "视镜安装数量超限");

    dialog.click("Command5")
        .pick("List1", 1)
        .choose("copyedit")
        .click("Command6")
        .choose("pasteedit")
        .click("Command3");
    EXPECT_EQ(editing.result(), (SightGlasses{glass("S2"), glass("S2")}));
}

} // namespace
} // namespace korvex::sight_glasses
