#include "editor_test.h"

namespace korvex::exchangers {
namespace {

using Tubesheet = EditorTest;

TEST_F(Tubesheet, OnlyWhatShapesTheLayoutWithdrawsTheRuns) {
    const struct {
        const char *box, *text;
        bool withdraws;
    } cases[] = {{"sheet_thickth", "50", false}, {"tube_thickth", "2", false}, {"tube_dist", "32.0", false},
                 {"tube_dist", "32.4", true},    {"tube_number", "120", true}, {"gbc_width", "10", true},
                 {"gbc_dist(2)", "80.5", true}};
    project.params.TubePassCode = 42;
    project.tubesheet.PassPartitionGrooveWidth = 12;
    project.tubesheet.PartitionDistanceL1 = 123.45678F;
    for (const auto& [box, text, withdraws] : cases) {
        const auto editing = open(openTubesheet);
        const Shown dialog = window("frm_sheettube").shoot("sheet-fixed");
        EXPECT_EQ(dialog.picture("pic_gbt"), "ehq43.bmp");
        dialog.type(box, text).click("cmd_ok");
        EXPECT_EQ(takeRequests(), "changed +Asemble +lbjsj +tube_pattern" + (withdraws ? ' ' + withdrawn : ""))
            << box;
    }
    EXPECT_EQ(project.tubesheet, (TubesheetData{50, "16Mn", "C:\\ZqTemp\\E1.pat", 10, 123.45678F, 80.5, 120, 0,
                                                2, "10", 3, 0, 32, ""}));
}

TEST_F(Tubesheet, FollowsWhatHappensToTheProjectWhileItIsOpen) {
    const auto editing = open(openTubesheet);
    const Shown dialog = window("frm_sheettube");
    EXPECT_FALSE(dialog.enabled("gbc_width"));
    project.params.TubePassCode = 2;
    setPatFile(project, Path{"C:\\Other.pat"});

    EXPECT_EQ(dialog.point("Frame1").text("Label9"), "布管图文件为: C:\\Other.pat");
    dialog.type("tube_dist", "0").click("cmd_ok");
    EXPECT_EQ(answer().text, "隔板槽宽度错");
    dialog.type("gbc_width", "12").type("tube_dist", "32").click("cmd_ok");
    EXPECT_EQ(patFile(project).text(), "C:\\Other.pat");
}

TEST_F(Tubesheet, AnEmptyNameIsANoticeThatExcusesNoFault) {
    const std::string thin = "管板厚度应大于0";
    const struct {
        Program program;
        const char* name;
        Texts refused;
        std::string notice;
    } cases[] = {{plainlev, "", {"请输入布管板图文件名称", thin}, "请输入布管板图文件名称"},
                 {fixup, ".pat", {"警告！请输入布管板图文件名称", thin}, "警告！请输入布管板图文件名称"},
                 {fixlev, "", {thin}, "警告：必须输入布管板图文件名称！"}};
    for (const auto& [program, name, refused, notice] : cases) {
        use(program);
        setPatFile(project, Path{name});
        const auto editing = open(openTubesheet);
        const Shown dialog = window("frm_sheettube").type("sheet_thickth", "0").click("cmd_ok");
        for (const std::string& text : refused) EXPECT_EQ(answer().text, text);
        dialog.type("sheet_thickth", "30").click("cmd_ok");
        EXPECT_EQ(answer().text, notice);
        EXPECT_EQ(takeRequests(), "changed -Asemble -lbjsj +tube_pattern");
    }
}

TEST_F(Tubesheet, ACancelledChoiceKeepsTheNameAndALongOneIsRefused) {
    use(bendlev);
    const auto editing = open(openTubesheet);
    const Shown dialog = window("frm_sheettube").shoot("sheet-u").click("file_name_in");
    cancelFileDialog();
    EXPECT_EQ(dialog.text("sheet_mesh_name"), "C:\\ZqTemp\\E1.pat");

    dialog.click("file_name_in");
    answerFileDialog("C:\\ZqTemp\\" + std::string(70, 'a') + ".pat");
    dialog.click("cmd_ok");
    EXPECT_TRUE(contains(answer().text, "太长"));
    dialog.click("file_name_in");
    answerFileDialog("C:\\ZqTemp\\B.pat");
    dialog.type("tube_length", "2500").click("cmd_ok");
    EXPECT_EQ(patFile(project), Path{"C:\\ZqTemp\\B.pat"});
    EXPECT_EQ(project.tubesheet.TubeStraightLength, 2500);
}

TEST_F(Tubesheet, TheBundleViewNeedsANameAndOffersTheRunsIfThatFileExists) {
    use(bundlook);
    putLines("there.pat", {});
    for (const auto& [name, switched] : {std::pair{"new.pat", "-Asemble -lbjsj -Component -zhushitu"},
                                         {"there.pat", "+Asemble +lbjsj +Component +zhushitu"}}) {
        const auto editing = open(openTubesheet);
        const Shown dialog = window("frm_sheettube").type("sheet_mesh_name", " ").click("cmd_ok");
        EXPECT_EQ(answer().text, "请输入布管板图文件名称");
        dialog.type("sheet_mesh_name", name).click("opt_bgfangshi(5)").click("cmd_ok");
        EXPECT_EQ(takeRequests(), "changed " + std::string{switched} + " +tube_pattern");
    }
    EXPECT_EQ(project.tubesheet.TubeLayoutPattern, 5);
}

} // namespace
} // namespace korvex::exchangers
