#include "shared/skirt/skirt_editor.h"

#include "support/driver.h"

#include <fmt/core.h>

namespace korvex::skirt {
namespace {

using SkirtEditor = WindowTest;

TEST_F(SkirtEditor, KeepsABoltDiameterOutsideTheSeries) {
    const Skirt stored{{"1200", "2",  "3",  "20R", "5", "6",  "7",  "8",  "33", "10", "2", "12",
                        "13",   "14", "15", "16",  "2", "18", "19", "20", "21", "2",  "23"}};
    const auto editing = start([&] { return editSkirt(installation, stored); });
    const Shown dialog = window("Dquzoa");
    EXPECT_EQ(dialog.texts({"Djlszj0", "djgxs", "jcklx", "gbxs", "jckfwj"}),
              (Texts{"", "裙座壁中心", "长圆形孔", "整块式", "15"}));

    dialog.type("djlszj", "50").type("ztxdnzj", "1200.00").click("Quzo_ok");
    EXPECT_EQ(editing.result(), stored);
}

TEST_F(SkirtEditor, RefusesATypedNumberBeyondASingleInEachNumberBoxAndHandsBackNothing) {
    const Skirt stored{{"1200", "2",  "3",  "20R", "5", "6",  "7",  "8",  "36", "10", "2", "12",
                        "13",   "14", "15", "16",  "2", "18", "19", "20", "21", "2",  "23"}};
    const auto editing = start([&] { return editSkirt(installation, stored); });
    const Shown dialog = window("Dquzoa");
    const std::pair<std::string, std::string> typed[] = {
        {"1e40", "1E+40"}, {"1e400", "1E+400"}, {"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
    for (const char* box : {"ztxdnzj", "quzobh", "quzogd", "jzhnj", "lszxyzj", "jxhwj", "jzhhd", "djlssl",
                            "nbwhd", "wbwhd", "jzjbs", "jckfwj", "lsqsj", "jckgd", "jckgc", "jqgbh", "gbhd"}) {
        const std::string shown = dialog.text(box);
        for (const auto& [text, number] : typed) {
            dialog.type(box, text).click("Quzo_ok");
            EXPECT_EQ(answer().text, fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！", number))
                << box;
            EXPECT_TRUE(dialog.isOpen()) << box;
        }
        dialog.type(box, shown);
    }

    // The hole's number is a name, and the bolt diameter comes from its list.
    dialog.type("jckbh", "1e40").type("djlszj", "1e400").click("Quzo_ok");
    Skirt handedBack = stored;
    handedBack.fields[Skirt::HoleNumber] = "1e40";
    EXPECT_EQ(editing.result(), handedBack);
}

TEST_F(SkirtEditor, IllustratesTheFieldAtHand) {
    const auto editing = start([&] { return editSkirt(installation, {}); });
    const Shown dialog = window("Dquzoa");
    EXPECT_FALSE(dialog.visible("TsnrP"));
    EXPECT_EQ(dialog.focus("lsqsj").picture("TsnrP"), "dlsfwj.Bmp");
    EXPECT_EQ(dialog.pick("djgxs", "裙座壁中心").picture("TsnrP"), "dlslx2.Bmp");
    EXPECT_EQ(dialog.pick("jcklx", "长圆形孔").shoot("skirt").picture("TsnrP"), "djcklx2.Bmp");
    EXPECT_EQ(dialog.focus("Quzo_X").press("Tab").focused(), "Djlszj0");
}

} // namespace
} // namespace korvex::skirt
