#include "shared/supports/saddle_editor.h"

#include "support/driver.h"

namespace korvex::supports {
namespace {

struct SaddleEditor : WindowTest {
    auto edit(const Saddles& saddles, int dn, const SaddleForm& form) {
        return start([=, this] { return editSaddles(installation, saddles, {dn, 6000}, form); });
    }
};

TEST_F(SaddleEditor, OffersTheTypesOfTheDiameter) {
    // Of A to BV: "-" not offered, "o" offered, "X" selected.
    const struct {
        int dn;
        std::int16_t stored;
        const char *types, *height;
    } cases[] = {{158, 0, "------", "200"}, {159, 0, "-X-ooo", "200"},  {900, 6, "-o-ooX", "200"},
                 {901, 0, "Xo----", "200"}, {1499, 3, "oo----", "200"}, {1500, 3, "ooX---", "250"},
                 {4001, 2, "------", "250"}};
    for (const auto& [dn, stored, types, height] : cases) {
        const auto editing = edit({.type = stored}, dn, vesselSaddleForm());
        const Shown dialog = window("gsupport_form");
        std::string seen;
        for (const char* option : {"Op1", "Op2", "Op3", "Op4", "Op5", "Op6"})
            seen += dialog.checked(option) ? 'X' : dialog.enabled(option) ? 'o' : '-';
        EXPECT_EQ(seen, types) << dn;
        EXPECT_EQ(dialog.text("Text1"), height);
    }
}

TEST_F(SaddleEditor, ProposesTheSpacingAndLeavesThePadOfATypeWithoutOne) {
    const auto editing = edit({.height = 220, .padWidth = 160}, 800, vesselSaddleForm());
    const Shown dialog = window("gsupport_form").type("Text4", "300").click("Op4").point("Op4");
    EXPECT_EQ(dialog.text("Text6"), "用户所选 重型 BIII 图样见上图,直径范围159～426或300～900 ,不带垫板");
    EXPECT_FALSE(dialog.enabled("Text4"));

    dialog.type("Text1", "").click("Op9").type("Text2", "500").click("Command1");
    EXPECT_EQ(editing.result(), (Saddles{4, "Q235-A", 220, 500, 5000, 2, 0, "Q235-A", 160, 0}));
}

TEST_F(SaddleEditor, RefusesPositionsBeyondTheShell) {
    const Saddles saddles{2, "20R", 200, 500, 2000, 3, 2, "16MnR", 200, 6.5};
    const auto editing = edit(saddles, 600, floatingHeadSaddleForm());
    const Shown dialog = window("gsupport_form").type("Text2", "6000");
    EXPECT_EQ(dialog.shoot("saddle_hint").text("Text6"), "左端环缝线或法兰密封面至支座中心线的距离");
    dialog.click("Command1");
    EXPECT_EQ(answer().text,
              "用户输入左支座位置数据有误.\n左支座位置尺寸应在壳体长度范围内\n壳体长度用户输入为  6000  mm");
    dialog.type("Text2", "500").type("Text3", "").click("Command1");
    EXPECT_EQ(answer().title, "两支座间距数据输入错误");

    dialog.type("Text3", "2000").click("Command1");
    EXPECT_EQ(editing.result(), saddles);
}

/// Which of the options that `names` names is selected, as "-" for none.
std::string selected(const Shown& dialog, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (dialog.checked(name)) return name;
    return "-";
}

TEST_F(SaddleEditor, AStoredFixingSelectsLeftFixedUpToOneRightFixedForTwoAndNeitherForAnyOther) {
    // -1 is what a new project stores, beside the positions of its saddles.
    const struct {
        std::int16_t stored;
        const char* option;
        std::int16_t handedBack;
    } cases[] = {{-1, "Op8", 1}, {0, "Op8", 1}, {1, "Op8", 1}, {2, "Op9", 2}, {3, "Op13", 3}, {4, "Op13", 3}};
    for (const SaddleForm& form : {vesselSaddleForm(), exchangerSaddleForm(), floatingHeadSaddleForm()}) {
        for (const auto& [stored, option, handedBack] : cases) {
            SCOPED_TRACE(stored);
            Saddles saddles{2, "20R", 200, 500, 2000, stored, 0, "16MnR", 200, 6.5F};
            const auto editing = edit(saddles, 600, form);
            EXPECT_EQ(selected(window("gsupport_form"), {"Op8", "Op9", "Op13"}), option);
            window("gsupport_form").click("Command1");
            saddles.fixed = handedBack;
            EXPECT_EQ(editing.result(), saddles);
        }
    }
}

TEST_F(SaddleEditor, AStoredSectionCodeSelectsTheOptionThatItsFormNames) {
    // The exchangers' dialog selects none for a code that no option has, and keeps it; the vessels' keeps its
    // first option selected.
    const struct {
        SaddleForm form;
        std::int16_t stored;
        const char* option;
        std::int16_t handedBack;
    } cases[] = {{exchangerSaddleForm(), 1, "Op10", 1}, {exchangerSaddleForm(), 2, "Op11", 2},
                 {exchangerSaddleForm(), 0, "Op12", 0}, {exchangerSaddleForm(), 3, "-", 3},
                 {exchangerSaddleForm(), -1, "-", -1},  {vesselSaddleForm(), 0, "Op12", 0},
                 {vesselSaddleForm(), 2, "Op11", 2},    {vesselSaddleForm(), 3, "Op10", 1},
                 {vesselSaddleForm(), -1, "Op10", 1}};
    for (const auto& [form, stored, option, handedBack] : cases) {
        SCOPED_TRACE(stored);
        Saddles saddles{2, "20R", 200, 500, 2000, 2, stored, "16MnR", 200, 6.5F};
        const auto keeping = edit(saddles, 600, form);
        EXPECT_EQ(selected(window("gsupport_form"), {"Op10", "Op11", "Op12"}), option);
        window("gsupport_form").click("Command1");
        saddles.unsectioned = handedBack;
        EXPECT_EQ(keeping.result(), saddles);

        const auto choosing = edit(saddles, 600, form);
        window("gsupport_form").click("Op13").click("Op11").click("Command1");
        saddles.fixed = 3;
        saddles.unsectioned = 2;
        EXPECT_EQ(choosing.result(), saddles);
    }
}

TEST_F(SaddleEditor, DoesNotOpenForADiameterWithoutStandardSaddles) {
    const auto editing = edit({}, 1234, exchangerSaddleForm());
    EXPECT_EQ(answer().title, "筒体公称直径数据输入错误");
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(SaddleEditor, ATableWithoutDiametersIsReportedAndNoDiameterBlamed) {
    for (const Texts& table : {Texts{}, Texts{"", "  ", "DN", "-600"}}) {
        putLines("C:\\Korvex\\com\\gsupdat", table);
        const auto editing = edit({}, 600, exchangerSaddleForm());
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(editing.result(), std::nullopt);
        EXPECT_EQ(takeTableFaults(), Texts{"文件 C:\\Korvex\\com\\gsupdat 中没有鞍式支座的直径数据。"});
    }
}

} // namespace
} // namespace korvex::supports
