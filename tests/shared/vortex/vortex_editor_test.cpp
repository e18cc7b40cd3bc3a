#include "shared/vortex/vortex_editor.h"

#include "support/driver.h"

namespace korvex::vortex {
namespace {

const VortexRec projecting{-850, 90, 150, 2, 50, 120, "20R"};

struct VortexEditor : WindowTest {
    auto edit(const VortexRec& breaker, const VortexForm& form) {
        return start([=, this] { return editVortexBreaker(installation, breaker, form); });
    }
};

TEST_F(VortexEditor, GivesASmallFlushNozzleNoWidth) {
    const auto editing = edit({}, towerVortexForm());
    const Shown dialog = window("GFwdb_Form").click("Command1");
    EXPECT_EQ(answer().text, "用户接管公称直径数据未输入，应输入防涡流挡板所在接管公称直径。");

    dialog.pick("Combo1", 0).type("Text1", "1200").type("Text6", "60").type("Text3", "80.5");
    EXPECT_FALSE(dialog.enabled("Text6") || dialog.enabled("Text5"));
    EXPECT_EQ(dialog.picture("gfwpic"), "gfwdb5.Bmp");
    dialog.click("Command1");
    EXPECT_EQ(editing.result(), (VortexRec{.PosR = -1200, .NozzleDN = 80, .BreakerType = 1}));
}

TEST_F(VortexEditor, ShowsAStoredBreakerAndRefusesOneAsWideAsItsNozzle) {
    const auto editing = edit(projecting, vesselVortexForm());
    const Shown dialog = window("gfwdb_form");
    EXPECT_EQ(dialog.text("Text1"), "850");
    EXPECT_EQ(dialog.picture("gfwpic"), "gfwdb3.Bmp");
    EXPECT_EQ(dialog.type("Text6", "150").picture("gfwpic"), "gfwdb1.Bmp");
    dialog.click("Command1");
    EXPECT_EQ(answer().title, "防涡流挡板宽度数据输入错误");

    dialog.type("Text6", "120").click("Command1");
    EXPECT_EQ(editing.result(), projecting);
}

TEST_F(VortexEditor, WarnsOfTheBoundItselfOnlyWhereTheFormSaysSo) {
    for (const VortexForm& form : {towerVortexForm(), vesselVortexForm()}) {
        const auto editing = edit({.NozzleDN = 400}, form);
        EXPECT_EQ(hasMessage(), form.name == "gfwdb_form");
        if (hasMessage()) answer();
        window(form.name).click("Command3");
        EXPECT_EQ(editing.result(), VortexRec{});
    }
}

TEST_F(VortexEditor, HasNoAngleInAHorizontalVessel) {
    VortexForm form = vesselVortexForm();
    form.kind = VortexKind::Horizontal;
    const auto editing = edit(projecting, form);
    EXPECT_FALSE(window(form.name).enabled("Text2"));
    window(form.name).click("Command1");
    EXPECT_EQ(editing.result(), (VortexRec{-850, 0, 150, 2, 50, 120, "20R"}));
}

} // namespace
} // namespace korvex::vortex
