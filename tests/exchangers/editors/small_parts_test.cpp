#include "editor_test.h"

namespace korvex::exchangers {
namespace {

using TieRods = EditorTest;

TEST_F(TieRods, WarnsOfSurplusHolesAndLeavesTheirNumberToTheLayout) {
    project.tieRods = {4, 12, 8, "", 1};
    const auto editing = open(openTieRods);
    EXPECT_EQ(answer().title, "错误信息");
    const Shown dialog = window("efrm_lg");
    EXPECT_FALSE(dialog.enabled("djg_material"));
    dialog.click("lg_type(0)").pick("lg_nut_standard", "GB/T41-2000").type("lg_dia", "9.9").click("cmd_ok");
    EXPECT_EQ(answer().text, "拉杆直径不应小于10");

    project.tieRods.BaffleTieRodHoleCount = 3;
    dialog.type("lg_dia", "12.5").click("cmd_ok");
    EXPECT_EQ(project.tieRods, (TieRodData{4, 12, 3, "", 0, "GB/T41-2000", "", ""}));
    EXPECT_EQ(takeRequests(), "changed " + withdrawn + " update");
}

TEST_F(TieRods, HelpIsTheProgramsOwn) {
    use(bendup);
    const auto editing = open(openTieRods);
    window("efrm_lg").click("cmd_hlep");
    EXPECT_TRUE(contains(answer().text, "UHELP.HLP"));
}

using ImpingementPlate = EditorTest;

TEST_F(ImpingementPlate, RefusesAThicknessThatWouldBeStoredAsZero) {
    project.nozzles = {{.NozzleMark = "a", .PositionCode = NozzlePart::FeedStub},
                       {.NozzleMark = " b", .PositionCode = NozzlePart::Shell}};
    const auto editing = open(openImpingementPlate);
    const Shown dialog = window("efrm_fcban").pick("cmb_fcb_gkbh", 0);
    dialog.type("fcb_fcb_thickth", "0.4").click("cmd_ok");
    EXPECT_EQ(answer().text, "防冲板厚应大于0");
    dialog.type("fcb_fcb_thickth", "2.5").click("cmd_ok");
    EXPECT_EQ(answer().text, "距壳体内壁之距离应大于0");
    dialog.type("fcb_dist_chb", ".5").click("cmd_ok");
    EXPECT_EQ(project.impingementPlate, (ImpingementPlateData{"b", 0.5, 2}));
    EXPECT_EQ(takeRequests(), "changed");
}

using WholeMillimetres = EditorTest;

TEST_F(WholeMillimetres, ASizeThatWouldBeStoredAsZeroIsRefused) {
    project.params.TubePassCode = 2;
    project.tubesheet.PassPartitionGrooveWidth = 12;
    project.baffles = {4, 6, 0, "", 1, 0, 1, 400, 500};
    project.expansionJoint = {900, 4, 20, 30, 0.125F, 1};
    const struct {
        std::unique_ptr<Window> (*editor)(EditorHost&);
        const char *name, *box, *fault;
    } cases[] = {{openTubesheet, "frm_sheettube", "sheet_thickth", "管板厚度应大于0"},
                 {openTubesheet, "frm_sheettube", "tube_dist", "管间距太小"},
                 {openTubesheet, "frm_sheettube", "gbc_width", "隔板槽宽度错"},
                 {openBaffles, "efrm_zlb", "zlb_thick", "折流板厚度应大于0"},
                 {openBaffles, "efrm_zlb", "zlb_fistwz", "第一块折流板位置错"},
                 {openExpansionJoint, "efrm_pengzhengjie", "pzj_height", "膨胀节波高错"},
                 {openExpansionJoint, "efrm_pengzhengjie", "pzj_str_lenght", "直边短长度错"}};
    for (const auto& [editor, name, box, fault] : cases) {
        const auto editing = open(editor);
        const Shown dialog = window(name).type(box, "0.4").click("cmd_ok");
        EXPECT_EQ(answer().text, fault);
        dialog.closeBox();
    }
    EXPECT_EQ(takeRequests(), "");
}

using ExpansionJoint = EditorTest;

TEST_F(ExpansionJoint, ReportsTheLastFault) {
    const auto editing = open(openExpansionJoint);
    const Shown dialog = window("efrm_pengzhengjie");
    for (const auto& [fault, box, text] : {std::tuple{"圆弧半径太小", "pzj_arc_raidus", "10"},
                                           {"圆弧半径太大或波高太小", "pzj_height", "20"},
                                           {"直边短长度错", "pzj_str_lenght", "30"},
                                           {"膨胀节厚度错", "pzj_thick", "4.5"},
                                           {"膨胀节定位尺寸太小", "pzj_posi_size", "10"}}) {
        dialog.click("cmd_ok");
        EXPECT_EQ(answer().text, fault);
        dialog.type(box, text);
    }
    dialog.click("spb_pzj_number/down").click("chk_pzj_ctsz").type("cmb_ct_material", " 20R");
    dialog.click("chk_pzj_wllx").click("chk_pzj_ctsz").click("cmd_ok");
    EXPECT_EQ(project.expansionJoint,
              (ExpansionJointData{10, 4.5, 20, 30, 10, 1, "", "", 0, 0, 1, "", "", "20R", "", ""}));
}

TEST_F(ExpansionJoint, TheSketchFollowsTheFittings) {
    for (const auto& [program, sketches] :
         {std::pair{fixlev, "ehq18.bmp ehq23.bmp ehq22.bmp ehq21.bmp ehq19.bmp ehq20.bmp"},
          {fixup, "ehq37.bmp  ehq40.bmp ehq39.bmp ehq35.bmp ehq36.bmp"},
          {plainup, "ehq38.bmp ehq41.bmp ehq39.bmp ehq40.bmp ehq35.bmp ehq36.bmp"}}) {
        use(program);
        const auto editing = open(openExpansionJoint);
        const Shown dialog = window("efrm_pengzhengjie");
        Texts seen{dialog.picture("pic_pzj")};
        for (const char* box :
             {"chk_pzj_fjksz", "chk_pzj_ctsz", "chk_pzj_wllx", "chk_pzj_fjksz", "chk_pzj_wllx"})
            seen.push_back(dialog.click(box).picture("pic_pzj"));
        EXPECT_EQ(join(seen, " "), sketches);
        EXPECT_EQ(dialog.focus("pzj_thick").picture("pic_pzj"), seen[0]);
    }
}

} // namespace
} // namespace korvex::exchangers
