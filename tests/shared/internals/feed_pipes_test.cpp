#include "shared/internals/multi_pipe_sprayers.h"
#include "shared/internals/tee_distributors.h"
#include "shared/internals/tee_index.h"
#include "support/driver.h"

#include <fmt/core.h>

namespace korvex::internals {
namespace {

// The pipes are not those that the catalogue proposes.
const TeeDistributor tee{"0.600",      "9000", "300",  "N1", "45",     "90",        "150",
                         "HG20594-97", "1.6",  "凹面", "2",  "20",     "16Mn",      "100",
                         "110",        "7",    "-2",   "8",  "Q235-A", "坡口形式B", "回流口"};
const MultiPipeRec sprayer{"12500", "N5", "",    "150", "HG20594-97", "1.6",        "凹面",  "2", "20",
                           "16Mn",  "4",  "264", "5",   "40",         "100",        "110",   "7", "50",
                           "57",    "5",  "-2",  "8",   "Q235-A",     "坡口形式 B", "进料口"};

using TeeIndex = OfficeTest;

TEST_F(TeeIndex, GivesEachCoefficientItsRangeOfNozzles) {
    putLines("C:\\Korvex\\Btq\\Tfpb.Idx", {"1800 0.700  50", "2000 0.5    80", "2000 0.5   100",
                                           "2000 0.8   100", "2000 0.5   125", "2000 0.8   150"});
    const TfpqTable table = LoadTfpqIdx(installation, 2, 2000);
    ASSERT_EQ(table, (TfpqTable{{"0.500", 80, 125}, {"0.800", 100, 150}}));
    EXPECT_EQ(FilterTfpqDg({"50", "80", "100", "125", "150", "200"}, table[1]), (Texts{"100", "125", "150"}));
}

class TeeDistributorEditor : public WindowTest {
protected:
    auto edit(int kind, const std::vector<TeeDistributor>& entries, int shellDN = 2000) {
        return start(
            [=, this] { return editTeeDistributors(installation, {.ShellDN = shellDN}, kind, entries); });
    }
};

TEST_F(TeeDistributorEditor, LeadsFromTheCoefficientToThePad) {
    const auto editing = edit(1, {});
    const Shown dialog = window("CLbj51");
    EXPECT_FALSE(dialog.enabled("Dg1"));
    EXPECT_EQ(dialog.focus("St1").text("myHelp"), "请输入系数C，否则管法兰公称直径等相关数据将无法输入。");

    dialog.fill({{"Ctp", "0.600"}, {"St1", "HG20594-97"}, {"Mfm", "凹面"}, {"Pg1", "1.6"}, {"Dg1", "80"}});
    EXPECT_EQ(dialog.items("Dg1"), (Texts{"80", "100", "125", "150"}));
    EXPECT_EQ(dialog.text("Dh1"), "89");
    EXPECT_EQ(dialog.pick("Ctp", "0.700").texts({"Dg1", "Dh1", "S1"}), (Texts{"", "", ""}));

    dialog.pick("Ctp", "0.600").pick("Dg1", "100").type("BqqDg", "220").focus("BqqS");
    EXPECT_EQ(dialog.text("BqqXS"), "非标补强圈");
    EXPECT_FALSE(dialog.enabled("BqqXS"));

    dialog.pick("BqqDg", "200").type("BqqS", "8").pick("BqqXS", "坡口形式B");
    dialog.fill({{"HT", "9000"},
                 {"H1", "300"},
                 {"Bh", "N1"},
                 {"InAlf", "45"},
                 {"Alf", "90"},
                 {"HL", "150"},
                 {"JgMat", "20"},
                 {"FLMat", "16Mn"},
                 {"Dh1", "110"},
                 {"S1", "7"},
                 {"BqqMat", "Q235-A"},
                 {"JgYt", "回流口"}});
    dialog.click("my_Ok");
    EXPECT_EQ(editing.result(), std::vector{tee});
}

TEST_F(TeeDistributorEditor, RefusesATypedNumberBeyondASingleInEachNumberBox) {
    const auto editing = edit(1, {tee});
    const Shown dialog = window("CLbj51");
    for (const char* box : {"HT", "H1", "Alf", "HL", "Dh1", "S1", "BqqDg", "BqqS"}) {
        const std::string shown = dialog.text(box);
        for (const char* number : {"1E+400", "-1E+400"}) {
            dialog.type(box, number).click("my_Ok");
            EXPECT_EQ(answer().text, fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！", number))
                << box;
        }
        dialog.type(box, shown);
    }
    dialog.closeBox();
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(TeeDistributorEditor, ShowsStoredEntriesUnchanged) {
    TeeDistributor own = tee, bare = tee;
    own.padDiameter = "220";
    own.grooveType = "非标补强圈";
    bare.padDiameter = bare.padThickness = bare.grooveType = bare.inletAngle = "";
    bare.mark = "N1234";

    const auto editing = edit(2, {tee, own, bare});
    const Shown dialog = window("CLbj51");
    EXPECT_EQ(dialog.caption(), "T型分配器2");
    EXPECT_EQ(dialog.items("myList1")[2], "3  N123  100  9000");
    EXPECT_EQ(dialog.text("BqqDg"), "200");
    EXPECT_FALSE(dialog.pick("myList1", 1).enabled("BqqXS"));

    dialog.pick("myList1", 2).pick("myList1", 0).click("my_Ok");
    EXPECT_EQ(editing.result(), (std::vector{tee, own, bare}));
}

TEST_F(TeeDistributorEditor, OfTheThirdKindKeepsItsPressureWhateverTheFacing) {
    TeeDistributor entry = tee;
    entry.pressure = "0.25";
    const auto editing = edit(3, {entry});
    const Shown dialog = window("CLbj53");
    const Texts pressures = dialog.items("Pg1");
    EXPECT_EQ(dialog.pick("Mfm", 0).items("Pg1"), pressures);
    dialog.pick("Mfm", "凹面").click("my_Ok");
    EXPECT_EQ(editing.result(), std::vector{entry});
}

TEST_F(TeeDistributorEditor, HandsBackNothingOfAnUntouchedForm) {
    const auto editing = edit(1, {});
    window("CLbj51").click("my_Ok");
    EXPECT_EQ(editing.result(), std::vector<TeeDistributor>{});
}

TEST(MultiPipeRules, KeepTheBranchesInsideTheShellAndThePadWhole) {
    const struct {
        std::string MultiPipeRec::*member;
        const char *text, *faults;
    } cases[] = {
        {&MultiPipeRec::rowSpacing, "264", ""},
        {&MultiPipeRec::rowSpacing, "265", ". 管子排列间距. 管子排数"},
        {&MultiPipeRec::branchDiameter, "57.5", ". 管子排列间距. 管子排数"},
        {&MultiPipeRec::rows, "2.5", ". 管子排数"},
        {&MultiPipeRec::azimuth, "45度", ". 安装方位角"},
        {&MultiPipeRec::azimuth, "-22.1", ""},
        {&MultiPipeRec::padDiameter, "", ". 补强圈外径"},
        {&MultiPipeRec::padThickness, "", ". 补强圈壁厚"},
    };
    for (const auto& [member, text, faults] : cases) {
        MultiPipeRec entry = sprayer;
        entry.padDiameter = "200";
        entry.*member = text;
        EXPECT_EQ(join(checkMultiPipeSprayer(entry, {.ShellDN = 1000}).faults(), ""), faults) << text;
    }
}

using MultiPipeEditor = WindowTest;

TEST_F(MultiPipeEditor, KeepsAStoredEntryAndDropsThePadWithItsDn) {
    const auto editing =
        start([&] { return editMultiPipeSprayers(installation, {.ShellDN = 1000}, {sprayer}); });
    const Shown dialog = window("CDgPlq");
    EXPECT_EQ(dialog.items("myList1"), Texts{"1  N5    100   12500"});
    EXPECT_EQ(dialog.texts({"BqqDg", "Dh1"}), (Texts{"200", "110"}));

    dialog.click("my_Add").pick("Dg1", "100");
    EXPECT_EQ(dialog.texts({"BqqDg", "BqqXS", "Dh1"}), (Texts{"200", "坡口形式 B", "108"}));
    dialog.pick("Dg1", "80");
    EXPECT_EQ(dialog.items("BqqDg"), Texts{"180"});
    EXPECT_EQ(dialog.texts({"BqqDg", "BqqS", "BqqMat", "BqqXS"}), Texts(4));
    EXPECT_FALSE(dialog.enabled("BqqXS"));

    dialog.click("my_Delete").click("my_Ok");
    EXPECT_EQ(editing.result(), std::vector{sprayer});
}

} // namespace
} // namespace korvex::internals
