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

TEST_F(SaddleEditor, KeepsMountingAndSectionCodesThatNoOptionHasUntilTheDesignerChooses) {
    const struct { std::int16_t fixed, unsectioned; } cases[] = {{0, 0}, {4, 3}, {7, -1}, {2, 5}};
    for (const auto& [fixed, unsectioned] : cases) {
        for (const SaddleForm& form : {vesselSaddleForm(), exchangerSaddleForm()}) {
            const Saddles saddles{2, "20R", 200, 500, 2000, fixed, unsectioned, "16MnR", 200, 6.5F};
            const auto keeping = edit(saddles, 600, form);
            const Shown dialog = window("gsupport_form");
            EXPECT_EQ(dialog.checked("Op9"), fixed == 2);
            EXPECT_FALSE(dialog.checked("Op8") || dialog.checked("Op13") || dialog.checked("Op10"));
            dialog.click("Command1");
            EXPECT_EQ(keeping.result(), saddles) << fixed << ' ' << unsectioned;

            const auto choosing = edit(saddles, 600, form);
            window("gsupport_form").click("Op13").click("Op11").click("Command1");
            Saddles chosen = saddles;
            chosen.fixed = 3;
            chosen.unsectioned = 2;
            EXPECT_EQ(choosing.result(), chosen);
        }
    }
    const auto entering = edit({}, 600, vesselSaddleForm());
    EXPECT_TRUE(window("gsupport_form").checked("Op8"));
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
