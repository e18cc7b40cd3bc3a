#include "program_test.h"
#include "shared/suite/pub_data.h"

namespace korvex::exchangers {
namespace {

struct Road {
    Profile (*profile)();
    std::string file;
    /// With one nozzle.
    std::size_t fileLength;
    int dataInputItems;
    std::string scriptTubes, assembly, drawingCode, drawingRun;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.file;
}

class MainRoad : public ExchangerProgram, public testing::WithParamInterface<Road> {
protected:
    const Road& road = GetParam();
    const Path file{road.file};
    int opened = 0;

    /// Opens an editor, if the program has the item, and confirms it.
    void edit(const char* item, const char* name, const char* ok,
              const std::function<void(const Shown&)>& fill) {
        if (isBundlook() &&
            indexOf(Texts{"tuqiansj", "jishuyq", "shell0", "plate", "anshi", "shellweld", "kjh"}, item) >= 0)
            return;
        SCOPED_TRACE(item);
        frame.choose(item);
        const Shown editor = window(name);
        fill(editor);
        editor.click(ok);
        if (hasMessage()) ADD_FAILURE() << answer().text;
        EXPECT_FALSE(editor.isOpen());
        ++opened;
    }
    void edit(const char* item, const char* name, const char* ok,
              const std::vector<std::pair<std::string, std::string>>& entries = {}) {
        edit(item, name, ok, [&](const Shown& editor) { editor.fill(entries); });
    }
    void editWelds(const char* item) {
        edit(item, "CDug", "Dug_Ok", [](const Shown& editor) {
            editor.click("Dug_Select");
            window("CDugBmp").click("BmpButton(1)");
            editor.type("DugText", "12").clickCell("DugGrid", {1, 3}).type("DugText", "4.5");
        });
    }

    void enterParts() {
        const bool uTubes = profile.hasUTubes();
        edit("main", "e_frm_main_para", "cmd_ok", [&](const Shown& editor) {
            editor.click("chk_lianjiejian");
            if (!isBundlook()) editor.click("chk_zhizuo").click("e_fcb");
            if (!uTubes) editor.click("chk_pengzhang");
        });
        edit("shell0", "frm_shell", "cmd_ok", {{"weld_joint_numbers", "1"}, {"cmd_shell_material", "16MnR"}});
        edit("cannal", "frm_guanxiang", "cmd_ok", [&](const Shown& editor) {
            editor.type("weld_joint_number", "1");
            uTubes ? editor.type("plate_thickth", "8") : editor.type("weld_joint_numberf", "1");
        });
        edit("nozzle", "Gpipe", "ARW(6)", [](const Shown& editor) {
            EXPECT_EQ(editor.caption(), "输入接管数据");
            editor.pick("GCmb(0)", 0).fill({{"GText(0)", "N1"}, {"GText(1)", "150"}, {"GText(2)", "400"}});
        });
        edit("can_falang", "Flange_Form", "CmOk", {{"Combo1", "JB/T4702-2000"}, {"Combo9", "35"}});
        edit("sheet", "frm_sheettube", "cmd_ok");
        edit("zeliuban", "efrm_zlb", "cmd_ok",
             {{"zlb_number", "4"}, {"zlb_thick", "6"}, {"zlb_fistwz", "400"}, {"zlb_dist", "500"}});
        edit("lagan", "efrm_lg", "cmd_ok", {{"lg_number", "4"}, {"lg_dia", "12"}});
        edit("plate", "efrm_fcban", "cmd_ok",
             {{"cmb_fcb_gkbh", "N1"}, {"fcb_fcb_thickth", "5"}, {"fcb_dist_chb", "30"}});
        if (profile.data.construction.stance == Stance::Vertical)
            edit("anshi", "Jsupport_Form", "Command1", {{"Text1", "4"}});
        else
            edit("anshi", "gsupport_form", "Command1", {{"Text2", "450"}, {"Text3", "2100"}});
        if (uTubes)
            edit("hd", "efrm_hd", "hd_OK");
        else
            edit("pengzhang", "efrm_pengzhengjie", "cmd_ok",
                 {{"pzj_arc_raidus", "10"},
                  {"pzj_height", "20"},
                  {"pzj_str_lenght", "30"},
                  {"pzj_thick", "4"},
                  {"pzj_posi_size", "900"}});
    }

    void enterDocuments() {
        edit("tuqiansj", "gtuqian_form", "Command1",
             {{"Text1", "冷却器"}, {"Combo1", "A0"}, {"Combo2", "1:5"}});
        edit("jishuyq", "ghjishu_form", "Command1", {{"Text1", "35"}, {"Combo4", "GB151"}});
        editWelds("shellweld");
        editWelds("interweld");
        if (!profile.hasUTubes()) editWelds("outerweld");
        edit("join", "DPLink", "SSCommand1");
        edit("kjh", "Empty_Form", "CmOk", {{"comName", "铭牌"}, {"distx", "-20"}, {"material", "20R"}});
    }

    void saveAndReopen() {
        if (isBundlook()) {
            frame.choose("Exit");
            window("Hasaved").click("Yes");
        } else {
            frame.choose("SaveFile").choose("Exit");
        }
        ASSERT_TRUE(hasEnded());
        EXPECT_EQ(bytesOf(road.file).size(), road.fileLength);
        launch(road.profile);
        if (!isBundlook()) frame.choose("appname(1)");
        EXPECT_EQ(frame.enabledItems("Drawingss").front(), "tube_pattern");
    }

    void expectEntriesStored() const {
        const Project project = load(file.name());
        ASSERT_EQ(project.nozzles.size(), 1U);
        const NozzleRecord& nozzle = project.nozzles[0];
        EXPECT_EQ(std::tuple(nozzle.NozzleMark.text(), nozzle.ProjectionLength, nozzle.InstallPosition),
                  std::tuple("N1", 150, 400));
        EXPECT_EQ(nozzle.PositionCode, isBundlook() ? NozzlePart::FeedStub : NozzlePart::Shell);
        EXPECT_EQ(project.channelFlange.StudMaterial.text(), "35");
        EXPECT_EQ(project.InnerWeldDetails[1], (WeldDetailRec{"G2", 12, 4.5, 0, ""}));
        EXPECT_NE(project.pipeLink.BoltStandard, "");
        EXPECT_TRUE(exists(file.withExtension(".F" + file.extension().substr(2)).text()));
        if (isBundlook()) return;

        EXPECT_EQ(std::tuple(project.title.TitleTexts[1].text(), project.title.SheetSizeCode,
                             project.title.ScaleDenominator, project.title.TitleTexts[8]),
                  std::tuple("冷却器", 1, 5, Text44{" 5"}));
        const TechReqBlock& required = project.requirements;
        EXPECT_EQ((Texts{required.ShellDesignTexts[8].text(), required.TubeDesignTexts[8].text(),
                         required.RequirementTexts[1].text()}),
                  (Texts{"35", "35", "GB151"}));
        const BlankPartEntry& part = project.blankParts.entries[0];
        EXPECT_EQ(std::tuple(part.Name.text(), part.X, part.Material, project.params.BlankPartCount),
                  std::tuple("铭牌", -20, "20R", 1));
        EXPECT_EQ(project.blankParts.BlankPartVesselKind, project.isVertical() ? 1 : 2);
        if (project.isVertical())
            EXPECT_EQ(project.lugs.SupportCount, 4);
        else
            EXPECT_EQ(std::tuple(project.saddles.SaddleSpacing, project.saddles.SupportShellMaterial.text()),
                      std::tuple(2100, "16MnR"));
    }

    void makeLayout(const std::string& pat) {
        const std::string mode = profile.hasUTubes() ? "u" : "g";
        frame.choose("tube_pattern");
        EXPECT_EQ(scriptLines().at(12), "text 300,0\r25 0 初始换热管数: " + road.scriptTubes);
        const Shown handOff = window("beforesheet");
        EXPECT_TRUE(handOff.text("Label8").ends_with(profile.hasUTubes() ? "是：12" : "是12"));
        handOff.click("Command1");
        EXPECT_TRUE(frame.tick("MarkerTimer").visible("Label3"));
        EXPECT_EQ(frame.visible("Picture1"), profile.name == "Fixup" || profile.name == "Bendup");
        EXPECT_EQ(takeRuns(),
                  (Texts{"ExchangerLayoutInput.exe", "ExchangerLayoutGenerator.exe|" + mode, "Acad.exe"}));

        endEditInAcad();
        frame.tick("MarkerTimer");
        EXPECT_EQ(answer().text, profile.name == "Fixlev" ? "布管图已生成" : "布管图数据处理已完成");
        EXPECT_EQ(takeRuns(), Texts{"ExchangerLayoutProcessor.exe|" + pat + '|' + mode});
        EXPECT_EQ(exists("etemphrq"), profile.name == "Fixlev");
        EXPECT_TRUE(linesOf(pat).at(0).ends_with(" 500  25  32  3  12 "));
        const Project project = load(file.name());
        EXPECT_EQ(std::tuple(project.tubesheet.TubeCount, project.tieRods.TieRodCount), std::tuple(96, 2));
        EXPECT_FALSE(frame.visible("Label3") || frame.visible("Picture1"));
    }
};

TEST_P(MainRoad, FromANewProjectToAComponentDrawing) {
    launch(road.profile);
    if (!isBundlook()) create(road.file);
    enterParts();
    enterDocuments();
    EXPECT_EQ(opened, road.dataInputItems);
    saveAndReopen();
    expectEntriesStored();

    const std::string pat = file.withExtension(".pat").text();
    makeLayout(pat);

    standIn(profile.name, "Assembly", {{"jt.inf", {road.drawingCode + " 管板", "99 别的"}}, {"hh.dat", {"4"}}});
    frame.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{road.assembly + '|' + pat, "Acad.exe"}));
    EXPECT_EQ(linesOf("lastname.txt"), Texts{road.file});
    if (isBundlook())
        EXPECT_FALSE(exists("CLbjxx.Pub"));
    else
        EXPECT_EQ(readPubData(installation.WorkDir).PubScale, 0.25);

    const std::string item = "nam" + road.drawingCode;
    EXPECT_EQ(frame.enabledItems("Component").front(), item);
    EXPECT_TRUE(frame.choose(item).checked(item));
    EXPECT_EQ(takeRuns(), (Texts{road.drawingRun, "Acad.exe"}));
}

INSTANTIATE_TEST_SUITE_P(Exchangers, MainRoad,
                         testing::Values(Road{plainlevProfile, "C:\\ZQTEMP\\E1.05", 9370, 18, "118",
                                              "PlainAssembly.exe", "6001", "PlainTubesheet.exe|l"},
                                         Road{plainupProfile, "C:\\ZQTEMP\\E1.051", 9320, 18, "118",
                                              "PlainAssembly.exe", "6002", "PlainTubesheet.exe|r"},
                                         Road{fixlevProfile, "C:\\ZqTemp\\e1.04", 9374, 18, "118",
                                              "FlangedAssembly.exe", "3801", "FlangedTubesheet.exe|l"},
                                         Road{fixupProfile, "C:\\ZQTEMP\\E1.041", 9324, 18, "118",
                                              "FlangedAssembly.exe", "4503", "ExchangerPassPartition.exe|3"},
                                         Road{bendlevProfile, "C:\\ZQTEMP\\E1.06", 8984, 17, "236",
                                              "UTubeAssembly.exe", "6801", "UTubeTubesheet.exe|u"},
                                         Road{bendupProfile, "C:\\ZqTemp\\e1.061", 8934, 17, "236",
                                              "UTubeAssembly.exe", "6702", "UTubeBaffle.exe|r"},
                                         Road{bundlookProfile, "xupt$01.06", 8984, 10, "118", "BundleViews.exe",
                                              "2301", "ExchangerFlatCover.exe|l"}),
                         [](const auto& road) { return road.param.profile().name; });

} // namespace
} // namespace korvex::exchangers
