#include "towers/tower_test.h"

namespace korvex::towers {
namespace {

using namespace std::string_literals;
using TowerMainRoad = TowerTest;

TEST_F(TowerMainRoad, FromANewProjectToItsSkirtDrawings) {
    launch();
    EXPECT_FALSE(main.enabled("Compo"));
    main.choose("AddFile");
    answerFileDialog("t");
    answer(Answer::Yes);
    EXPECT_EQ(main.caption(), "筛板塔  [C:\\ZQTEMP\\T.091]");

    main.choose("MainData");
    const Shown body = window("Dztcs");
    body.pick("zjcom", "1000").fill({{"sftbh", "10.5"}, {"sftcl", "16MnR"}, {"xftbh", "11.5"}}).click("ztcsok");
    EXPECT_TRUE(body.isOpen()) << "there is no course yet";

    body.type("ttds", "7");
    window("Dttdscs").fill({{"Dtj_cd", "6000.0"}, {"Dtj_bh", "12"}}).pick("Dtj_cl", "20R").click("Dtj_add");
    window("Dttdscs").type("Dtj_cd", "4000").click("Dtj_ok");
    EXPECT_EQ(body.text("ttds"), "2");
    body.click("zzxs1");
    window("Dquzoa").type("quzogd", "2500").pick("Djlszj0", "36").click("Quzo_ok");
    body.click("xjgjq2").click("ztcsok");
    main.choose("Dtddz");
    window("Dtddz_F").fill({{"tddzfwj", "90"}, {"dzzl", "250"}, {"dzbc", "600"}}).click("tddzok");

    const RecordFile file = saved();
    EXPECT_EQ(bytesOf("T.091").size(), 551'000U);
    EXPECT_EQ(bytesOf("T.091"), bytesOf("091"));
    EXPECT_EQ(fieldsOf(file, 7, 11), (Texts{"1000", "", "2", "1", "10.5", "16MnR", "11.5", "", "", "1", "1"}));
    EXPECT_EQ(fieldsOf(file, 221, 3), (Texts{"6000", "12", "20R"}));
    EXPECT_EQ(fieldsOf(file, 222, 3), (Texts{"4000", "12", "20R"}));
    EXPECT_EQ(fieldsOf(file, 130, 3), (Texts{"90", "250", "600"}));
    EXPECT_EQ(fieldsOf(file, 139, 11), (Texts{"0", "", "2500", "", "", "", "", "", "36", "", "1"}));
    EXPECT_EQ(file.text({8, 10}), "1");

    main.choose("ExitMainForm");
    EXPECT_TRUE(program->ended());
    launch();
    main.choose("AppName(1)").choose("Asemble");
    EXPECT_EQ(
        answer().text,
        "找不到程序 TraylaStage2.exe。\n请安装该程序，或修改 C:\\Korvex\\Programs.ini 中 [Trayla] 的 SecondStageProgram。");
    EXPECT_FALSE(main.visible("Picture3"));

    installStandIns("Trayla");
    standIn("Trayla", "SecondStageProgram", {{"hh.dat", {" 8 "}}});
    putLines("Error", {"stale"});
    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    // Kind 2, DN 1000, wall 12, 12500 high, heads 10 and 12, flange 1160, metric, scale 1/8, title 2.
    EXPECT_EQ(bytesOf("CLbjxx.Pub"),
              "\2\0\xE8\3\x0C\0\xD4\x30\0\0\x0A\0\1\0\x0C\0\1\0\x88\4\0\0\0\0\0\x3E\2\0"s +
                  std::string(120, ' ') + "\0\0"s);

    EXPECT_EQ(main.enabledItems("Component"), Texts{"QUZO_LBjt"});
    for (const char* drawing : {"QUZO_Bjt", "JCH_Ljt", "GB_Ljt", "LSGB_Ljt"}) {
        EXPECT_EQ(main.enabledItems("QUZO_LBjt"), Texts{drawing});
        main.choose(drawing);
    }
    EXPECT_EQ(takeRuns(), (Texts{"SkirtAssembly.exe", "Acad.exe", "BaseRing1.exe", "Acad.exe",
                                 "CoverPlate1.exe", "Acad.exe", "BoltPad.exe", "Acad.exe"}));
    EXPECT_EQ(main.enabledItems("Component"), Texts{});
}

TEST_F(TowerMainRoad, AFailedSecondStageShowsItsLinesAndStartsNothing) {
    launchWith({{{7, 4}, "1"}}, valvin1Profile());
    installStandIns("Valvin1");
    standIn("Valvin1", "SecondStageProgram", {{"ERROR", {" 直径错误 ", "", "高度错误"}}});
    main.choose("Asemble").shoot("tower-errors");

    EXPECT_EQ(main.text("Picture3"), "\n 直径错误\n\n 高度错误\n");
    EXPECT_EQ(takeRuns(), Texts{"Valvin1Stage2.exe"});
    EXPECT_FALSE(exists("CLbjxx.Pub"));
    EXPECT_TRUE(main.enabled("QUZO_Bjt"));
}

TEST_F(TowerMainRoad, TheChooserOpensAProjectForACommandThatNeedsOne) {
    putBytes("C:\\ZqTemp\\Sub\\Old.091", RecordFile{500}.bytes());
    launch();
    main.choose("MainData");
    EXPECT_EQ(answer().title, "筛板塔");
    const Shown chooser = window("TraylaFile_Form");
    chooser.click("CmOk").type("FileName", "A.0912").click("CmOk");
    EXPECT_EQ(answer().text, "文件后缀必须是 .091 或 .COL，请修改文件名");

    chooser.pick("DirList", "  Sub").pick("FileList", "Old.091").doubleClick("FileList");
    window("Dztcs").click("ztcsx");
    EXPECT_EQ(main.caption(), "筛板塔  [C:\\ZQTEMP\\SUB\\OLD.091]");
}

TEST_F(TowerMainRoad, TheChooserRefusesAFileWhoseNameGbkLacksAndStaysOpen) {
    putBytes("项目😀.091", RecordFile{500}.bytes());
    launch();
    main.choose("MainData");
    answer();
    const Shown chooser = window("TraylaFile_Form");
    chooser.pick("FileList", "项目😀.091").click("CmOk");
    EXPECT_EQ(answer().text, "文件名 C:\\ZqTemp\\项目😀.091 含有不能保存的字符，请换一个。");
    chooser.click("Cancel");
    EXPECT_EQ(main.caption(), "筛板塔");
    EXPECT_FALSE(isOpen("Dztcs"));
}

TEST_F(TowerMainRoad, AProjectFileThatIsGoneStopsTheRunButStaysOpen) {
    launchWith({});
    remove("T.091");
    main.choose("Asemble");
    EXPECT_EQ(answer().text, "数据文件 C:\\ZQTEMP\\T.091 不存在！\n\n总图无法生成！");
    EXPECT_EQ(saved().count(), 500);
}

TEST_F(TowerMainRoad, TheAboutBoxAndHelpOpen) {
    launch(packon1Profile());
    main.choose("AboutKorvex");
    window("About_Korvex").click("Exit");
    putBytes("C:\\Korvex\\Help\\填料塔.HLP", "");
    main.choose("File_Help1");
    EXPECT_EQ(takeHelpShown(), Texts{"填料塔.HLP"});
}

} // namespace
} // namespace korvex::towers
