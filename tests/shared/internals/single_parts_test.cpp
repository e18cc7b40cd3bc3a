#include "shared/internals/demister.h"
#include "shared/internals/gas_baffle.h"
#include "shared/internals/seal_pan.h"
#include "support/driver.h"

#include <fmt/core.h>

namespace korvex::internals {
namespace {

using DemisterEditor = WindowTest;

TEST_F(DemisterEditor, OffersTheMountingsOfTheChosenDiameter) {
    const auto editing = start([&] { return editDemister(installation, {.Xsdh = "XX"}, 2100); });
    const Shown dialog = window("CmqNew");
    EXPECT_EQ(dialog.items("Dg1").back(), "2200");
    EXPECT_FALSE(dialog.enabled("Locate"));

    dialog.pick("H", "100").click("myOk(0)");
    const Message message = answer();
    EXPECT_EQ(message.text,
              "下列数据没有填写或填写错误，请核对：\n\n    1. 丝网除沫器公称直径\n\n    2. 安装高度");
    EXPECT_EQ(message.title, "丝网除沫器数据输入错误");

    EXPECT_EQ(dialog.pick("Dg1", "600").items("Locate"), Texts{"上装式"});
    EXPECT_EQ(dialog.picture("CmqBmp"), "Cmq10.Bmp");
    dialog.pick("Dg1", "700").pick("Locate", "下装式").pick("Dg1", "1600").type("HT", "9000").click("myOk(0)");
    EXPECT_EQ(editing.result(), (DemisterRec{"HG/T 21618", "2", "9000", "1600", "100", "XX", "Q235", "Q235"}));
}

TEST_F(DemisterEditor, KeepsStoredChoicesThatItsListsLack) {
    const DemisterRec stored{"HG/T 21618", "2", "9000", "5000", "120", "XR", "305", "310"};
    const auto editing = start([&] { return editDemister(installation, stored, 5000); });
    const Shown dialog = window("CmqNew");
    EXPECT_EQ(dialog.texts({"Locate", "H", "Xsdh", "Wkdh", "Cldh"}),
              (Texts{"下装式", "120", "XR", "305", "310"}));
    dialog.click("myOk(0)");
    EXPECT_EQ(editing.result(), stored);
}

TEST_F(DemisterEditor, RefusesAHeightBeyondASingleAndStoresNothing) {
    const DemisterRec stored{"HG/T 21618", "2", "9000", "5000", "120", "XR", "305", "310"};
    for (const auto& [typed, shown] : numbersBeyondRange) {
        SCOPED_TRACE(shown);
        const auto editing = start([&] { return editDemister(installation, stored, 5000); });
        const Shown dialog = window("CmqNew");
        dialog.type("HT", typed).click("myOk(0)");
        EXPECT_EQ(answer().text, beyondSingle(shown));
        ASSERT_TRUE(dialog.isOpen());
        dialog.closeBox();
        EXPECT_EQ(editing.result(), std::nullopt);
    }
}

TEST_F(DemisterEditor, DeletesAllButTheShellsOwnDiameter) {
    const DemisterRec stored{"HG/T 21618 ", "2  ", "9000  ", "1000 ", "150 ", "HR ", "316L ", "321 "};
    const auto editing =
        start([&] { return editDemister(installation, stored, 1000, {.heightFromTop = true}); });
    const Shown dialog = window("CmqNew");
    EXPECT_EQ(dialog.texts({"Locate", "H", "Wkdh", "myHelp"}),
              (Texts{"下装式", "150", "316L", "以上焊缝线或上法兰密封面为基准"}));
    EXPECT_FALSE(dialog.enabled("Dg1"));

    dialog.click("myOk(2)").click("myOk(0)");
    EXPECT_EQ(editing.result(), (DemisterRec{"HG/T 21618", "0", "", "1000", "", "SP", "Q235", "Q235"}));
}

using SealPanEditor = WindowTest;
const SealPanRec sealPan{"3", " 1200", "0.650", "2", "100", "4", "Q235-A", "2"};

TEST_F(SealPanEditor, HandsBackItsTextsUntrimmed) {
    const auto editing = start([&] { return editSealPan(installation, sealPan); });
    window("Amfp_F").click("Command1");
    EXPECT_EQ(editing.result(), sealPan);
    EXPECT_EQ(SealPanN(sealPan), 1);
}

TEST_F(SealPanEditor, CountsNoPanAfterDelete) {
    const auto editing = start([&] { return editSealPan(installation, sealPan); });
    const Shown dialog = window("Amfp_F");
    EXPECT_EQ(dialog.click("Option1").text("Label7"), "密封盘的结构与相应的塔盘支承件结构一致");
    dialog.click("Command4").pick("Combo4", "20R").click("Command1");
    EXPECT_EQ(editing.result(), (SealPanRec{.structure = "1", .material = "20R", .clampType = "2"}));
    EXPECT_EQ(SealPanN(*editing.result()), 0);
}

TEST_F(SealPanEditor, RefusesATypedNumberBeyondASingleInEachNumberBoxAndHandsBackNothing) {
    const auto editing = start([&] { return editSealPan(installation, sealPan); });
    const Shown dialog = window("Amfp_F");
    const std::pair<std::string, std::string> typed[] = {
        {"1e40", "1E+40"}, {"1e400", "1E+400"}, {"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
    for (const char* box : {"Combo1", "Text1", "Combo2", "Combo3", "Text2"}) {
        const std::string shown = dialog.text(box);
        for (const auto& [text, number] : typed) {
            dialog.type(box, text).click("Command1");
            EXPECT_EQ(answer().text, fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！", number))
                << box;
            EXPECT_TRUE(dialog.isOpen()) << box;
        }
        dialog.type(box, shown);
    }
    dialog.type("Combo4", "1e40").click("Command1");
    EXPECT_EQ(editing.result(), (SealPanRec{"3", " 1200", "0.650", "2", "100", "4", "1e40", "2"}));
}

using GasBaffleEditor = WindowTest;

TEST_F(GasBaffleEditor, TellsWhetherThereIsABaffle) {
    const BaffleRec stored{"300", "219", flatBaffle, "8", "Q235-A"};
    const struct {
        const char *thickness, *button;
        std::optional<EditedBaffle> result;
    } cases[] = {
        {"8", "tddzok(1)", EditedBaffle{stored, true}},
        {"", "tddzok(1)", EditedBaffle{{"300", "219", flatBaffle, "", "Q235-A"}, false}},
        {"10", "tddzx", EditedBaffle{stored, false}},
        {"10", "tddzbz", std::nullopt},
    };
    for (const auto& row : cases) {
        const auto editing = start([&] { return editGasBaffle(installation, stored); });
        window("Qtckdb_F").type("Jghd", row.thickness).click(row.button);
        EXPECT_EQ(editing.result(), row.result) << row.button;
    }
}

TEST_F(GasBaffleEditor, RefusesATypedSizeBeyondASingleAndHandsBackNothing) {
    const BaffleRec stored{"300", "219", flatBaffle, "8", "Q235-A"};
    const auto editing = start([&] { return editGasBaffle(installation, stored); });
    const Shown dialog = window("Qtckdb_F");
    for (const char* box : {"Azbj", "Jgwj", "Jghd"}) {
        const std::string shown = dialog.text(box);
        for (const auto& [text, number] : {std::pair{"1e40", "1E+40"}, {"1e400", "1E+400"}}) {
            dialog.type(box, text).click("tddzok(1)");
            EXPECT_EQ(answer().text, fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！", number))
                << box;
        }
        dialog.type(box, shown);
    }
    dialog.click("tddzok(1)");
    EXPECT_EQ(editing.result(), (EditedBaffle{stored, true}));
}

} // namespace
} // namespace korvex::internals
