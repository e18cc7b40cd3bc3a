#include "towers/davit_editor.h"

#include "support/driver.h"

#include <fmt/core.h>

namespace korvex::towers {
namespace {

TEST(DavitRules, AdmitOnlyTheArmsOfTheStandardLoads) {
    const struct {
        const char *load, *arm, *fault;
    } cases[] = {
        {"250", "2000", ""},
        {"250.0", "1500.0", ""},
        {"500", "2600", ""},
        {"", "1200", ""},
        {"250", "2200", "臂长L与载重量G不符！"},
        {"250", "1550", "臂长L与载重量G不符！"},
        {"1000", "900", "臂长L与载重量G不符！"},
        {"300", "1000", "载重量G输入错误！"},
    };
    for (const auto& [load, arm, fault] : cases)
        EXPECT_EQ(checkDavit({.arm = arm, .load = load}).value_or(""), fault)
            << load << " kg, " << arm << " mm";
}

using DavitEditor = WindowTest;

TEST_F(DavitEditor, HandsBackWhatWasTyped) {
    const auto editing = start([&] { return editDavit(installation, {.azimuth = "90"}); });
    const Shown dialog = window("Dtddz_F");
    EXPECT_EQ(dialog.text("Tddztinr"), "\n北为0度，顺时针方向为正");

    dialog.type("dzzl", " 500").press("Tab");
    EXPECT_EQ(dialog.text("Tddztinr"), "\nL=(800, 900, ..., 1500, 1600, 1800, ..., 2600)");
    dialog.type("dzbc", "2600").click("tddzok");

    EXPECT_EQ(editing.result(), (DavitRec{"90", "2600", "500"}));
}

TEST_F(DavitEditor, KeepsNothingOfARefusedEntry) {
    const auto editing = start([&] { return editDavit(installation, {}); });
    window("Dtddz_F").type("dzzl", "300").click("tddzok");
    EXPECT_EQ(answer().text, "载重量G输入错误！");

    window("Dtddz_F").click("tddzx");
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(DavitEditor, RefusesATypedNumberBeyondASingleInEachBox) {
    const DavitRec stored{"90", "2600", "500"};
    const auto editing = start([&] { return editDavit(installation, stored); });
    const Shown dialog = window("Dtddz_F");
    const std::pair<std::string, std::string> typed[] = {
        {"1e40", "1E+40"}, {"1e400", "1E+400"}, {"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
    for (const char* box : {"tddzfwj", "dzbc", "dzzl"}) {
        const std::string shown = dialog.text(box);
        for (const auto& [text, number] : typed) {
            dialog.type(box, text).click("tddzok");
            EXPECT_EQ(answer().text, fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！", number))
                << box;
        }
        dialog.type(box, shown);
    }
    dialog.click("tddzok");
    EXPECT_EQ(editing.result(), stored);
}

} // namespace
} // namespace korvex::towers
