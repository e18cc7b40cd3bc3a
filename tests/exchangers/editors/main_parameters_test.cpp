#include "editor_test.h"

namespace korvex::exchangers {
namespace {

using MainParameters = EditorTest;

TEST_F(MainParameters, StoresItsOwnFieldsIntoTheProjectAsItIsAtOk) {
    const auto editing = open(openMainParameters);
    const Shown dialog = window("e_frm_main_para").shoot("main-plain");
    EXPECT_EQ(dialog.picture("pic_shell_sheet_jiont(3)"), "ehq31.bmp");
    dialog.fill({{"cmb_name_dia", "600"}, {"cmb_tube_lenth", "2998.5"}, {"cmb_num_tubeside", "4(2)"}});
    dialog.click("pic_shell_sheet_jiont(3)").click("opt_grade(1)").click("MnORInOption(1)");
    dialog.click("chk_kgxzy").click("e_fcb");
    EXPECT_EQ(takeRequests(), "-anshi +plate");

    project.params.ShellWeldDetailCount = 2;
    dialog.click("cmd_ok");
    EXPECT_EQ(project.params, (MainParamData{600, 2998, 42, 25, 1, 1, 0, 2, 1, 0, 0, 8, 0, 2, 0}));
    EXPECT_EQ(project.saddles.SupportNominalDiameter, 600);
    EXPECT_EQ(project.saddles.SupportShellLength, 2998);
    EXPECT_EQ(project.pipeSeries, PipeSeries::Imperial);
    EXPECT_EQ(takeRequests(), "changed " + withdrawn + " update");
}

TEST_F(MainParameters, UnchangedValuesStayAndKeepTheRunsInEveryProgram) {
    for (const Program& program : {plainlev, plainup, fixlev, fixup, bendlev, bendup, bundlook}) {
        use(program);
        project.params.NominalDiameter = project.saddles.SupportNominalDiameter = 512;
        project.params.SupportFlag = 1;
        const Project before = project;
        const auto editing = open(openMainParameters);
        takeRequests();
        window("e_frm_main_para").click("cmd_ok");
        EXPECT_EQ(project, before);
        EXPECT_EQ(takeRequests(), "changed update");
    }
}

TEST_F(MainParameters, ABoxClearedAndTickedAgainStoresItsTickOverAFlagThatIsNeither0Nor1) {
    project.params.ExpansionJointFlag = project.params.ConnectionPartsFlag = 2;
    const auto editing = open(openMainParameters);
    const Shown dialog = window("e_frm_main_para");
    EXPECT_TRUE(dialog.checked("chk_pengzhang") && dialog.checked("chk_lianjiejian"));
    dialog.click("chk_pengzhang").click("chk_pengzhang").click("cmd_ok");
    EXPECT_EQ(project.params.ExpansionJointFlag, 1);
    EXPECT_EQ(project.params.ConnectionPartsFlag, 2);
}

TEST_F(MainParameters, OnlyPlainTubesheetsLackDiameter425) {
    putLines("C:\\Korvex\\HQ\\HRQDN.DAT", {"425", "500 mm", "600.7", "", "700"});
    for (const auto& [program, offered] :
         {std::pair{plainup, Texts{"500", "600"}}, std::pair{fixlev, Texts{"425", "500", "600"}}}) {
        use(program);
        const auto editing = open(openMainParameters);
        EXPECT_EQ(window("e_frm_main_para").shoot("main-fixed").items("cmb_name_dia"), offered);
    }
}

TEST_F(MainParameters, AnOldFourPassCodeBecomesTheFirstArrangement) {
    project.params.TubePassCode = 4;
    const auto editing = open(openMainParameters);
    window("e_frm_main_para").click("cmd_ok");
    EXPECT_EQ(project.params.TubePassCode, 41);
    EXPECT_EQ(takeRequests(), "-anshi changed " + withdrawn + " update");
}

TEST_F(MainParameters, ARefusedOkStoresNothing) {
    project.params.NominalDiameter = 0;
    const Project before = project;
    const auto editing = open(openMainParameters);
    const Shown dialog = window("e_frm_main_para").click("cmd_ok");
    EXPECT_EQ(answer().text, "请选择公称直径");
    dialog.fill({{"cmb_name_dia", "600"}, {"cmb_tube_lenth", "40000"}}).click("cmd_ok");
    answer();
    dialog.click("cmd_cancel");
    EXPECT_EQ(project, before);
    EXPECT_EQ(takeRequests(), "-anshi");
}

TEST_F(MainParameters, TheBundleViewKeepsWhatItHidesAndWithdrawsNothing) {
    use(bundlook);
    project.params.ImpingementPlateFlag = 1;
    const auto editing = open(openMainParameters);
    const Shown dialog = window("e_frm_main_para").shoot("main-bundle");
    EXPECT_FALSE(dialog.visible("cmb_tube_lenth"));
    project.params.TubeLength = 4500;
    dialog.click("cmd_help").pick("cmb_tube_dia", "19").click("cmd_ok");
    EXPECT_EQ(project.saddles.SupportShellLength, 4500);
    EXPECT_EQ(project.params.ImpingementPlateFlag, 1);
    EXPECT_EQ(takeRequests(), "+plate changed update");
}

TEST_F(MainParameters, TheSlideWayBoxOpensAndClearsTheSlideWaysUntilTheirEditorCloses) {
    use(bendup);
    const auto clickBox = [this] {
        const auto editing = open(openMainParameters);
        window("e_frm_main_para").shoot("main-u").click("chkHuadao").click("cmd_cancel");
    };
    {
        const auto editing = open(openSlideWays);
        const Shown ways = window("efrm_hd");
        EXPECT_FALSE(ways.enabled("hd_kuandu"));
        clickBox();
        ways.fill({{"hd_kuandu", "12.5mm"}, {"hd_houdu", "8"}, {"Hd_lzcailiao", "35"}}).click("hd_OK");
    }
    EXPECT_EQ(project.slideWays, (SlideWayData{12.5, 8, "", "35", ""}));

    clickBox();
    for (const bool switchedOff : {true, false}) {
        const auto editing = open(openSlideWays);
        const Shown ways = window("efrm_hd");
        EXPECT_EQ(ways.text("hd_kuandu"), switchedOff ? "0" : "12.5");
        EXPECT_EQ(ways.enabled("hd_cailiao"), !switchedOff);
        ways.click("hd_cancel");
    }
}

} // namespace
} // namespace korvex::exchangers
