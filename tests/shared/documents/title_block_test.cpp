#include "shared/documents/title_block.h"

#include "forms/window.h"
#include "platform/failure.h"
#include "support/driver.h"

namespace korvex::documents {
namespace {

TEST(TitleBlockRules, ReadOnlyScalesOfTheFormOneToX) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"0", 0}, {" ", 0},  {"1:7", 7},  {"1: 12.5", 12.5F}, {"1:abc", 0}, {"1:", 0},
        {"", {}}, {"7", {}}, {"2:1", {}}, {" 1:7", {}},       {"0 ", {}},
    };
    for (const auto& [text, scale] : cases) EXPECT_EQ(parseScale(text), scale) << text;
}

TEST(TitleBlockRules, ExchangeEightTexts) {
    const TitleBlock block = titleBlockOf({" 塔 ", "b", "c", "d", "e", "3", " 7", ".5"});
    EXPECT_EQ(titleFields(block), (Texts{"塔", "b", "c", "d", "e", "3", " 7", " .5"}));
    EXPECT_EQ(sheetPosition(commonTitleBlock(""), block.sheetCode), 4);
}

using TitleBlockEditor = WindowTest;

TEST_F(TitleBlockEditor, EachVariantStoresItsOwnSheetCodeAndTextWidth) {
    const struct {
        TitleBlockOptions options;
        const char* sheet;
        int code, width;
    } cases[] = {
        {towerTitleBlock(), "A1+1/4", 6, 44},
        {verticalVesselTitleBlock(), "A1+1/4", 3, 44},
        {horizontalVesselTitleBlock(), "A1+A1", 9, 40},
        {floatingHeadTitleBlock(), "A0", 1, 44},
        {exchangerTitleBlock("UHELP.HLP"), "A1+1/2", 7, 44},
    };
    for (const auto& variant : cases) {
        const auto editing = start([&] { return editTitleBlock(installation, {}, variant.options); });
        const Shown dialog = window(variant.options.window);
        EXPECT_EQ(dialog.texts({"Combo1", "Combo2"}), (Texts{"A1", "0"}));
        dialog
            .fill({{"Text1", std::string(50, 'x')},
                   {"Text6", "3"},
                   {"Combo1", variant.sheet},
                   {"Combo2", "1:0.4"}})
            .click("Command1");
        const TitleBlock expected{.equipmentName = std::string(variant.width, 'x'),
                                  .sheetCount = "3",
                                  .sheetCode = variant.code,
                                  .scale = 0.4F};
        ASSERT_EQ(editing.result(), expected);

        const auto again = start([&] { return editTitleBlock(installation, expected, variant.options); });
        window(variant.options.window).click("Command1");
        EXPECT_EQ(again.result(), expected);
    }
}

TEST_F(TitleBlockEditor, AStoredSheetOrTextThatTheDialogCannotHoldIsShownAndKept) {
    const std::string long44(44, 'x');
    const struct {
        TitleBlockOptions options;
        TitleBlock stored;
        const char* sheet;
    } cases[] = {
        {floatingHeadTitleBlock(), {.equipmentName = "换热器", .sheetCode = 3, .scale = 5}, "3"},
        {exchangerTitleBlock("UHELP.HLP"), {.sheetCode = 5}, "5"},
        {horizontalVesselTitleBlock(), {.equipmentName = long44, .note = long44, .sheetCode = 9}, "A1+A1"},
    };
    for (const auto& variant : cases) {
        const auto editing =
            start([&] { return editTitleBlock(installation, variant.stored, variant.options); });
        const Shown dialog = window(variant.options.window);
        EXPECT_EQ(dialog.texts({"Text1", "Combo1"}), (Texts{variant.stored.equipmentName, variant.sheet}));
        dialog.click("Command1");
        EXPECT_EQ(editing.result(), variant.stored);
    }
}

TEST_F(TitleBlockEditor, TheExchangersRefuseATextThatWouldEndEarlyInTheirTitleFile) {
    const auto editing = start([&] { return editTitleBlock(installation, {}, floatingHeadTitleBlock()); });
    const Shown dialog = window("gtuqian_form");
    dialog.type("Text5", "Z$01").click("Command1");
    EXPECT_EQ(answer().text, "图号中不能有字符“$”，请重新输入！");
    dialog.type("Text5", "Z-01").click("Command1");
    EXPECT_EQ(editing.result()->drawingNumber, "Z-01");
}

TEST_F(TitleBlockEditor, KeepsNothingOfARefusedScale) {
    const auto editing = start([&] { return editTitleBlock(installation, {}, towerTitleBlock()); });
    const Shown dialog = window("GTuQian_Form");
    EXPECT_EQ(dialog.focus("Text4").text("Label3"), "\n\n用户输入所画设备的工程号\n\n可不填");
    dialog.type("Combo2", "2:5").click("Command1");
    EXPECT_EQ(answer().title, "比例数据输入错误");
    dialog.click("Command2");
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(TitleBlockEditor, HintsCanFollowThePointer) {
    const auto editing = start([&] { return editTitleBlock(installation, {}, horizontalVesselTitleBlock()); });
    const Shown dialog = window("gtuqian_form");
    const Texts hints = {"Label3", "Label4", "Label5"};
    EXPECT_EQ(dialog.point("Text6").texts(hints), (Texts{"用户输入所画设备的图纸张数", "可不填", ""}));
    EXPECT_EQ(dialog.point().texts(hints), Texts(3));
}

TEST_F(TitleBlockEditor, AModelessWindowStaysOpenUntilItsValueIsStored) {
    std::optional<TitleBlock> stored;
    bool full = true;
    const auto showing = start([&] {
        makeTitleBlockWindow(installation, {.sheetCode = 1}, sphereTitleBlock(), [&](const TitleBlock& block) {
            if (std::exchange(full, false)) throw Failure("磁盘已满");
            stored = block;
        })->showAndWait();
    });
    window("gtuqian_form").type("Text1", "球罐").click("Command1");
    EXPECT_EQ(answer().text, "磁盘已满");
    window("gtuqian_form").click("Command1");
    EXPECT_EQ(stored, (TitleBlock{.equipmentName = "球罐", .sheetCode = 1}));
}

} // namespace
} // namespace korvex::documents
