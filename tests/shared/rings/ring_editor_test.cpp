#include "shared/rings/ring_editor.h"

#include "support/driver.h"

namespace korvex::rings {
namespace {

const Rings three{
    {1000, 1, 4, "14a", "16Mn"}, {2000, 2, 5, "", "Q235-B", 8, 60}, {3000, 2, 3, "old size", "20"}};

struct RingEditor : WindowTest {
    auto edit(const Rings& rings, const RingForm& form) {
        return start([=, this] { return editRings(installation, rings, form); });
    }
};

TEST_F(RingEditor, WantsTheCountFirst) {
    const auto editing = edit({}, towerRingForm());
    const Shown dialog = window("SsForm").click("Position");
    EXPECT_EQ(answer().text, "请先输入加强圈个数");
    EXPECT_EQ(dialog.focused(), "Number");
    dialog.click("Instal2");
    answer();
    EXPECT_FALSE(dialog.checked("Instal2"));
}

TEST_F(RingEditor, StartsANewRingAsACopyOfTheOneBefore) {
    const auto editing = edit({}, towerRingForm());
    const Shown dialog = window("SsForm").type("Number", "2").type("Position", "1500").click("Instal1");
    EXPECT_EQ(dialog.pick("sstyle", "反等边角钢").items("sNumber").size(), 58U);
    dialog.pick("sstyle", "工字钢").pick("sNumber", 0).type("SMaterial", "10").click("SpinButton1/up");
    EXPECT_EQ(dialog.texts({"OrderNumber", "Position"}), (Texts{"2", ""}));

    dialog.click("CmOk");
    EXPECT_EQ(editing.result(), (Rings{{1500, 1, 3, "10", "10"}, {0, 1, 3, "10", "10"}}));
}

TEST_F(RingEditor, ChangesNothingBySteppingThrough) {
    const auto editing = edit(three, vesselRingForm());
    const Shown dialog = window("SsForm").click("SpinButton1/up").point("Cut").shoot("flat_bar");
    EXPECT_TRUE(dialog.visible("Prompt") && dialog.visible("barWidth") && !dialog.visible("sNumber"));
    dialog.click("SpinButton1/up").click("SpinButton1/up");
    EXPECT_EQ(dialog.texts({"OrderNumber", "Position"}), (Texts{" 3", " 3000"}));
    dialog.click("CmOk");
    EXPECT_EQ(editing.result(), three);
}

TEST_F(RingEditor, ShowsAStoredRingWithoutPositionAsStored) {
    const Rings stored{
        {1000, 1, 4, "14a", "16Mn"}, {0, 2, 5, "", "Q235-B", 8, 60}, {-50, 0, 3, "old size", "20"}};
    for (const RingForm& form : {towerRingForm(), vesselRingForm()}) {
        SCOPED_TRACE(form.caption);
        const auto editing = edit(stored, form);
        const Shown dialog = window("SsForm").click("SpinButton1/up");
        EXPECT_EQ(dialog.texts({"Position", "barThick", "barWidth", "SMaterial"}),
                  (Texts{"", form.signedNumbers ? " 8" : "8", form.signedNumbers ? " 60" : "60", "Q235-B"}));
        EXPECT_TRUE(dialog.checked("Instal2"));
        dialog.click("SpinButton1/up").click("SpinButton1/down").click("SpinButton1/up");
        EXPECT_EQ(dialog.texts({"Position", "sNumber", "SMaterial"}), (Texts{"-50", "old size", "20"}));
        dialog.click("CmOk");
        EXPECT_EQ(editing.result(), stored);
    }
}

TEST_F(RingEditor, RefusesACountBelowNought) {
    for (const RingForm& form : {towerRingForm(), vesselRingForm()}) {
        for (const char* count : {"-1", "-40000", "-32769"}) {
            SCOPED_TRACE(form.caption + " " + count);
            const auto editing = edit(three, form);
            const Shown dialog = window("SsForm").type("Number", count).click("CmOk");
            EXPECT_EQ(answer().text, "加强圈个数不能小于 0,\n请修改加强圈个数。");
            EXPECT_FALSE(editing.ended());
            dialog.type("Number", "3").click("CmOk");
            EXPECT_EQ(editing.result(), three);
        }
    }
}

TEST_F(RingEditor, DeletesTheRingOnShow) {
    const auto editing = edit(three, vesselRingForm());
    const Shown dialog = window("SsForm").click("SpinButton1/up").click("Cut");
    EXPECT_EQ(dialog.texts({"Number", "OrderNumber", "Position"}), (Texts{" 2", " 2", " 3000"}));
    EXPECT_EQ(dialog.click("Cut").text("Position"), " 1000");
    EXPECT_EQ(dialog.click("Cut").texts({"Number", "OrderNumber", "Position"}), (Texts{"0", "1", ""}));
    dialog.click("CmOk");
    EXPECT_EQ(editing.result(), Rings{});
}

TEST_F(RingEditor, RefusesMoreRingsThanThereIsRoomFor) {
    const auto editing = edit(three, towerRingForm());
    const Shown dialog = window("SsForm").type("Number", "5").click("SpinButton2/up");
    EXPECT_EQ(answer().text, "本设备所允许的最多加强圈个数为 5个。");
    dialog.type("Number", "6");
    answer();
    dialog.click("CmOk");
    EXPECT_EQ(answer().text, "本设备所允许输入的加强圈最多个数为 5个,\n请修改加强圈个数。");
    EXPECT_FALSE(editing.ended());
}

} // namespace
} // namespace korvex::rings
