#include "shared/sight_glasses/combined_editor.h"

#include "formats/numbers.h"
#include "support/driver.h"

namespace korvex::sight_glasses {
namespace {

class CombinedEditor : public WindowTest {
protected:
    [[nodiscard]] auto edit(const CombinedSightGlasses& glasses) {
        return start(
            [=, this] { return editCombinedSightGlasses(installation, glasses, agitatedVesselCombined()); });
    }

    /// Its pipe is not the standard one, and its flange material is not in the list.
    const ZMirrorRec stored{"1", "HGJ47-91", 1,  100, 3, "TA2", 114, 6,  150, "20",
                            300, 1,          45, 1,   6, 2,     3,   -3, 8,   "20R"};
};

TEST_F(CombinedEditor, OffersTheTwoHeadsOfAHorizontalVessel) {
    const auto editing =
        start([&] { return editCombinedSightGlasses(installation, {}, horizontalVesselCombined()); });
    const Shown dialog = window("yzmirror_form").click("Command1");
    EXPECT_EQ(dialog.items("Combo6"), (Texts{"左封头", "右封头", "筒体"}));
    EXPECT_EQ(dialog.pick("Combo6", "右封头").items("Combo7"), (Texts{"封头上面", "封头下面", "画节点图"}));
}

TEST_F(CombinedEditor, KeepsAFlangeThatTheTableLacks) {
    ZMirrorRec foreign = stored;
    foreign.Standard = "HG5010-58";
    const auto editing = edit({foreign, stored});
    window("yzmirror_form").pick("List1", 1).click("Command3");
    EXPECT_EQ(editing.result(), (CombinedSightGlasses{foreign, stored}));
}

TEST_F(CombinedEditor, KeepsASlotWithoutNumberInItsPlace) {
    ZMirrorRec unnumbered = stored;
    unnumbered.Number = "";
    unnumbered.PipeMat = "0Cr18Ni9 (S30408) 无缝钢管 GB/T14976";
    for (const char* radius : {"300", "320"}) {
        const auto editing = edit({stored, unnumbered});
        const Shown dialog = window("yzmirror_form");
        EXPECT_EQ(dialog.items("List1"), (Texts{"1", ""}));
        dialog.pick("List1", 1);
        EXPECT_EQ(dialog.text("Combo4"), unnumbered.PipeMat);
        dialog.pick("List1", 0).type("Text2", radius).click("Command3");

        ZMirrorRec first = stored;
        first.Radius = singleValue(radius);
        EXPECT_EQ(editing.result(), (CombinedSightGlasses{first, unnumbered}));
    }
}

TEST_F(CombinedEditor, TakesAFirstEntry) {
    const auto editing = edit({});
    const Shown dialog = window("yzmirror_form");
    EXPECT_EQ(dialog.text("notice"), "没有组合视镜数据，输入数据请按  增加");
    EXPECT_FALSE(dialog.enabled("Text1"));

    dialog.click("Command1")
        .fill({{"Text1", "Z1"}, {"Text2", "250"}, {"Combo1", "HGJ50-91"}, {"Combo2", "1.6"}});
    EXPECT_EQ(dialog.items("Combo2"), (Texts{"1.6", "2.5"}));
    EXPECT_EQ(dialog.items("Combo3"), (Texts{"50", "80", "100"}));
    dialog.fill({{"Combo3", "80"}, {"Combo4", "20"}, {"Combo5", "20"}});
    dialog.pick("Combo6", "封头").pick("Combo7", "封头右面").pick("Combo8", "碳素钢").click("Command3");
    EXPECT_EQ(answer().text, "请您正确输入补强圈材料");

    dialog.fill({{"Combo9", "20R"}, {"Text6", "6"}, {"Text7", "40000"}}).click("Command3");
    answer();
    dialog.type("Text7", "120").click("Command3");
    EXPECT_EQ(editing.result(),
              (CombinedSightGlasses{{"Z1", "HGJ50-91", 1.6F, 80, 6, "20", 89, 4,   120, "20",
                                     250,  0,          0,    1,  5, 1,    0,  180, 6,   "20R"}}));
}

TEST_F(CombinedEditor, CopiesAnEntryUnchangedAndStaysOnItWhileItsNumberIsTyped) {
    const auto editing = edit({stored});
    const Shown dialog = window("yzmirror_form");
    EXPECT_EQ(dialog.texts({"Combo2", "Text3", "Text5", "Combo10"}), (Texts{"1.0", "114", "200", "坡口形式C"}));
    dialog.click("Command1").type("Text1", "12");
    EXPECT_EQ(dialog.items("List1"), (Texts{"1", "12"}));

    dialog.pick("List1", 0).click("Command2");
    EXPECT_EQ(dialog.text("notice"), "该组合视镜已被删除");
    dialog.click("Command1");
    EXPECT_EQ(answer().text, "封头上组合视镜超限");
    dialog.click("Command3");

    ZMirrorRec copy = stored;
    copy.Number = "12";
    EXPECT_EQ(editing.result(), CombinedSightGlasses{copy});
}

} // namespace
} // namespace korvex::sight_glasses
