#include "support/driver.h"
#include "vessels/pipework/flange_ranges.h"
#include "vessels/pipework/outlet_pipe_editor.h"
#include "vessels/pipework/process_pipe_editor.h"

namespace korvex::vessels {
namespace {

constexpr auto metric = PipeSeries::Metric;
// The standard's first facing has no 0.6 MPa, and the pipe is not the catalogue's.
const FlangedPipe flanged{"HG20594-97", 0.6F, 50, 6, "20", 60, 5, "Ti", -3, 6, "16MnR"};
const ProcPipeRec sleeved{flanged, 3, "a", "进料口", 45, 300, 150, 200, 90, 110, 7, 100, "4", 2};

TEST(PipeChecks, AskForTheBendUnlessAFeedPipeIsSleeved) {
    ProcPipeRec pipe = sleeved;
    pipe.RadiusR = 0;
    EXPECT_EQ(CheckPipeData(pipe), std::nullopt);
    EXPECT_EQ(checkDischargePipe(pipe), "压料管a数据错误：\n    弯曲半径没有输入；\n");
    pipe.Structure = 1;
    pipe.PipeMat = "  ";
    EXPECT_EQ(CheckPipeData(pipe), "进料管a数据错误：\n    弯曲半径没有输入；\n    接管材料没有输入；\n");
}

using ProcessPipes = WindowTest;

TEST_F(ProcessPipes, ComeBackUnchanged) {
    for (const PipeworkOf vessel : {PipeworkOf::AgitatedVessel, PipeworkOf::VerticalVessel}) {
        const auto feed = start([&] { return editFeedPipe(installation, metric, sleeved, vessel); });
        window("Inlet_Form").click("CmOk");
        EXPECT_EQ(feed.result(), sleeved);
        const auto discharge = start([&] { return editDischargePipe(installation, metric, sleeved, vessel); });
        window("DisNozzle_Form").click("CmOk");
        EXPECT_EQ(discharge.result(), sleeved);
    }
}

TEST_F(ProcessPipes, FollowTheChosenStandardAndKeepFacingAndGroove) {
    for (const PipeworkOf vessel : {PipeworkOf::AgitatedVessel, PipeworkOf::VerticalVessel}) {
        const auto editing = start([&] { return editFeedPipe(installation, metric, sleeved, vessel); });
        const Shown dialog = window("Inlet_Form");
        dialog.fill({{"Standard", "HG20595-97"}, {"NP", "6.3"}, {"sface", "凹面"}, {"ND", "80"}});
        dialog.click("Option2").click("CmOk");

        const ProcPipeRec pipe = editing.result().value();
        EXPECT_EQ(std::tuple(pipe.PN, pipe.FaceCode, pipe.PipeOD, pipe.PadCode, pipe.SleeveOD),
                  std::tuple(6.3F, 2, 89.F, -3.F, 0.F));
    }
}

TEST_F(ProcessPipes, AreDeletedByTheButtonThatExplainsItself) {
    const auto editing =
        start([&] { return editDischargePipe(installation, metric, sleeved, PipeworkOf::VerticalVessel); });
    const Shown dialog = window("DisNozzle_Form");
    EXPECT_TRUE(dialog.point("CutDis").tick("Timer1").visible("CutPrompt1"));
    EXPECT_FALSE(dialog.point("SSTab1").visible("CutPrompt1"));
    dialog.click("CutDis");
    EXPECT_EQ(editing.result().value().Number, "");
}

TEST_F(ProcessPipes, LeavingAnIncompleteOutletKeepsTheStoredOne) {
    const OutletRec outlet{flanged, "d", "出料口", 0, 500, 0, 1, 700, 9};
    const auto unchanged = start([&] { return editOutletPipe(installation, metric, outlet); });
    window("Voutlet_Form").click("CmOk");
    EXPECT_EQ(unchanged.result(), outlet);

    const auto editing = start([&] { return editOutletPipe(installation, metric, outlet); });
    window("Voutlet_Form")
        .type("sign", "")
        .click("NStandardR")
        .fill({{"ReinD", "420"}, {"ReinT", ""}})
        .click("CmOk");
    EXPECT_EQ(answer(Answer::No).text, "出料管编号没有填入将作为没有出料管处理。\n是否要重新填入出料管编号？");
    EXPECT_EQ(answer(Answer::Yes).text,
              "出料管数据错误：\n    补强圈壁厚没有输入；\n退出将失去所填数据，是否要退出？");
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(ProcessPipes, KeepAStandardPadWhoseGrooveTheTableLacks) {
    putLines("C:\\Korvex\\Com\\buttype.txt", {"A"});
    const auto editing =
        start([&] { return editFeedPipe(installation, metric, sleeved, PipeworkOf::AgitatedVessel); });
    window("Inlet_Form").click("CmOk");
    EXPECT_EQ(editing.result(), sleeved);
}

TEST_F(ProcessPipes, FindPressuresAndDiametersInTheTableOfRanges) {
    putLines("C:\\Korvex\\Com\\hgj45_65.txt", {"HGJ45-91    0.6   15   25  1", "HGJ45-91    1.6   20   32  3"});
    EXPECT_EQ(FillPressure(installation, "HGJ45-91"), (FlangeOffer{{"0.6", "1.6"}, {"榫面", "槽面"}, "槽面"}));
    EXPECT_EQ(FillDiameter(installation, "HGJ45-91", ".6"), (Texts{"15", "20", "25"}));
}

} // namespace
} // namespace korvex::vessels
