#include "dovi_test.h"
#include "platform/files.h"
#include "shared/suite/pub_data.h"
#include "support/failing_calls.h"

namespace korvex::dovi {
namespace {

TEST_F(Dovi, AWorkingDirectoryThatCannotBeEnteredIsToldWithItsCause) {
    EXPECT_EQ(startUpFaultsOfTheWorkDir(runHorizontalVesselProgram),
              (Texts{"无法进入目录 C:\\ZqTemp\\：没有访问权限。",
                     "无法进入目录 C:\\ZqTemp\\：C:\\ZqTemp 是一个文件。",
                     "无法进入目录 C:\\ZqTemp\\：路径中的符号链接层数过多。"}));
}

TEST_F(Dovi, EntersSavesReopensAndDrawsANewVessel) {
    installStandIns("Dovi");
    launch();
    EXPECT_EQ(main.caption(), "卧式容器绘图程序");
    EXPECT_EQ(main.enabledItems("ST_MAIN"), Texts{});
    main.choose("AddFile");
    answerFileDialog("C:\\ZqTemp\\t.01");
    answer(Answer::Yes);
    EXPECT_EQ(main.caption(), "卧式容器绘图程序  [C:\\ZQTEMP\\T.01]");
    EXPECT_EQ(main.enabledItems("ST_MAIN"), (Texts{"zt_1(1)", "zt_1(2)", "zt_1(3)", "zt_1(4)"}));

    enter("zt_1(1)", "gtuqian_form").type("Text1", "贮罐").click("Command1");
    enter("zt_1(2)", "gjishu1_form").type("Tx1", "1.6").click("Command1");
    const Shown shell = enter("zt_1(3)", "ztcsfrm");
    shell.fill({{"Text0", ""}, {"Text3", ""}}).click("Command1");
    EXPECT_EQ(shell.text("Lab"), " 封头厚度不能为空！");
    shell
        .fill({{"Text0", "1600"},
               {"Text1", "6000"},
               {"Text2", "10"},
               {"Text3", "12.5"},
               {"Cmb1", "16MnR"},
               {"Cmb2", "20R"}})
        .click("Option2(1)")
        .click("Command1");
    enter("zt_1(4)", "gsupport_form").click("Op2").type("Text2", "500").click("Command1");
    EXPECT_EQ(enter("zt_1(5)", "DPLink").caption(), "输入连接件数据");
    window("DPLink").click("SSCommand1");
    enter("LBJ_1(1)", "Gpipe")
        .pick("GCmb(0)", 1)
        .fill({{"GText(0)", "a"},
               {"GText(1)", "150"},
               {"GText(2)", "900"},
               {"GText(3)", "180"},
               {"GText(4)", "0"},
               {"GText(5)", "0"},
               {"GText(6)", "0"}})
        .click(save);
    enter("LBJ_1(6)", "Tjliao")
        .fill({{"Text1", "b"}, {"Text8", "100"}, {"Text4", "150"}, {"Text5", "900"}, {"Text9", "700"}})
        .click(save);
    enter("LBJ_1(8)", "Outg").fill({{"SX1(0)", "c"}, {"SX1(5)", "57"}}).click(save);
    enter("LBJ_1(9)", "Snake_Frm").type("Text1", "d").click("cmd4");
    EXPECT_TRUE(main.checked("LBJ_1(9)"));
    main.choose("Exit");
    EXPECT_EQ(answer(Answer::Yes).text, "是否要保存当前数据文件 C:\\ZqTemp\\t.01");

    EXPECT_EQ(linesOf("Dovi.ini"), Texts{"\"C:\\ZqTemp\\t.01\",1,1,1,1,1,0,0,1,0,0,0,0,1,0,1,1,0,0"});
    EXPECT_FALSE(exists("$$$.01"));
    EXPECT_EQ(stored(10, 24),
              "1600,6000,10,16MnR,12.5,20R,1,250,500,5000,0,0,0,1,Q235-A,Q235-A,0,1,0,0,0,0,1,1");
    EXPECT_EQ(stored(30, 8), "贮罐,,,,,,2,0");
    EXPECT_EQ(stored(151, 1), "1.6");
    EXPECT_EQ(stored(11, 8), "0,0,0,0,0,1,0,0");
    EXPECT_EQ(stored(13, 10), "1,0,0,1,0,0,0,0,0,1");
    EXPECT_EQ(stored(80, 4), "a,0,180,900");
    EXPECT_EQ(stored(170, 2), "b,700");

    const std::string before = bytesOf("t.01");
    launch();
    EXPECT_EQ(main.text("AppName(0)"), "1.C:\\ZqTemp\\t.01");
    main.choose("AppName(0)");
    enter("LBJ_1(1)", "Gpipe").click(save);
    enter("LBJ_1(6)", "Tjliao").click(save);
    enter("LBJ_1(8)", "Outg").click(save);
    enter("LBJ_1(9)", "Snake_Frm").click("cmd4");
    main.choose("LBJ_dwg0");
    answer(Answer::No);
    EXPECT_TRUE(bytesOf("t.01") == before);
    EXPECT_EQ(takeRuns(), Texts{"DoviGeneral.exe|C:\\ZqTemp\\t.01"});
    EXPECT_EQ(main.enabledItems("Component"), (Texts{"LBJ_dwg(0)", "LBJ_dwg(2)"}));
}

TEST_F(Dovi, AFileCommandThatComesToNothingKeepsTheUnsavedProject) {
    standIn("Dovi", "Converter");
    putLines("Old.LYD", {""});
    putLines("x.txt", {""});
    launchWith({});
    enter("LBJ_1(7)", "JQ").click(save);

    main.choose("AddFile");
    answer(Answer::No);
    cancelFileDialog();
    for (const auto& [file, message] :
         std::map<std::string, std::string>{{"x.txt", "文件后缀必须是"}, {"Old.LYD", "转换失败"}}) {
        main.choose("OpenFile");
        answer(Answer::No);
        answerFileDialog(file);
        EXPECT_TRUE(contains(answer().text, message));
    }
    EXPECT_EQ(takeRuns(), Texts{"DoviConvert.exe|c:\\zqtemp\\old.lyd|.01"});
    main.choose("Exit");
    withFileSizeLimit(20000, [] { answer(Answer::Yes); });
    answer();

    EXPECT_EQ(main.caption(), "卧式容器绘图程序  [C:\\ZQTEMP\\T.01]");
    EXPECT_EQ(saved(13, 8), "0,0,0,0,0,0,0,1");
    EXPECT_EQ(stored(140, 7), ",1,5,,,,Q235-A");
}

TEST_F(Dovi, AFailedSaveNamesTheProjectFileOnceAndWhy) {
    launchWith({});
    enter("LBJ_1(7)", "JQ").click(save);
    const std::string before = bytesOf("t.01");

    withPermissions(installation.WorkDir / "t.01", std::filesystem::perms::owner_read, [this] {
        main.choose("SaveFile");
        EXPECT_EQ(answer().text, "无法写入文件 c:\\zqtemp\\t.01：文件只读。");
    });
    withFileSizeLimit(0, [this] {
        main.choose("SaveFileAs");
        answerFileDialog("C:\\ZqTemp\\u.01");
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\u.01：文件超过系统允许的大小。");
        main.choose("Exit");
        answer(Answer::Yes);
        EXPECT_EQ(answer().text, "无法写入文件 c:\\zqtemp\\t.01：文件超过系统允许的大小。");
    });
    EXPECT_FALSE(hasMessage());
    EXPECT_TRUE(bytesOf("t.01") == before);
    EXPECT_FALSE(exists("u.01"));
    EXPECT_EQ(main.caption(), "卧式容器绘图程序  [C:\\ZQTEMP\\T.01]");
    EXPECT_EQ(saved(13, 8), "0,0,0,0,0,0,0,1");
}

TEST_F(Dovi, TheRecentListDropsWhatIsGoneAndKeepsSix) {
    const std::string flags = ",0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    Texts lines{"\"C:\\gone.01\"" + flags};
    for (const char name : std::string{"abcdef"}) {
        putProject(name + std::string{".01"}, {});
        lines.push_back("\"C:\\ZqTemp\\" + std::string{name} + ".01\"" + flags);
    }
    putLines("Dovi.ini", lines);
    launchWith({{13, {"5"}}});
    main.closeBox();
    answer(Answer::Yes);

    lines.front() = "\"c:\\zqtemp\\t.01\",1,0,1,0,0,1,0,5,0,0,0,0,0,0,0,0,0,0";
    lines.pop_back();
    EXPECT_EQ(linesOf("Dovi.ini"), lines);
}

TEST_F(Dovi, ARecentListThatCannotBeWrittenAtExitStaysAndIsToldWithTheProjectSaved) {
    using std::filesystem::perms;
    const Path list{"C:\\ZqTemp\\Dovi.ini"};
    const std::vector<std::pair<std::string, std::function<void(const std::function<void()>&)>>> faults{
        {"文件只读", [&](const auto& action) { withPermissions(list, perms::owner_read, action); }},
        {"磁盘已满", [&](const auto& action) { withFailingEnd(EndOfWrite::Sync, ENOSPC, list, action); }}};
    const std::string flags = ",0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    Texts others;
    for (const char name : std::string{"abcd"}) {
        putProject(name + std::string{".01"}, {});
        others.push_back("\"C:\\ZqTemp\\" + std::string{name} + ".01\"" + flags);
    }
    for (const auto& [cause, fault] : faults) {
        SCOPED_TRACE(cause);
        putLines("Dovi.ini", others);
        launchWith({});
        enter("LBJ_1(7)", "JQ").click(save);
        fault([&] {
            main.choose("Exit");
            answer(Answer::Yes);
            EXPECT_EQ(answer().text, "数据文件 c:\\zqtemp\\t.01 已存盘，只是最近文件列表没能更新：\n"
                                     "无法写入文件 C:\\ZqTemp\\Dovi.ini：" +
                                         cause + "。");
        });
        EXPECT_TRUE(program->ended());
        EXPECT_EQ(stored(13, 8), "0,0,0,0,0,0,0,1");
        EXPECT_EQ(linesOf("Dovi.ini"), others);
    }
}

TEST_F(Dovi, AnotherPipeSeriesClearsWhatHasFlangesOnlyAtOk) {
    launchWith({{11, row("1,1,1,1,1,0,1,1")}, {12, row("1,1,1,1,1,1,1,1")}, {13, row("1,1,1,1,1,1,1,1,1,1")}});
    const Shown shell = enter("zt_1(3)", "ztcsfrm").click("MnORInOption(1)");
    EXPECT_TRUE(answer(Answer::No).text.starts_with("当前设备选用的法兰类型是公制法兰\n"));
    EXPECT_TRUE(shell.checked("MnORInOption(0)"));
    shell.click("MnORInOption(1)");
    answer(Answer::Yes);
    shell.click("Command2");
    EXPECT_EQ(saved(12, 8), "1,1,1,1,1,1,1,1");

    enter("zt_1(3)", "ztcsfrm").click("MnORInOption(1)");
    answer(Answer::Yes);
    shell.click("Command1");
    EXPECT_EQ(saved(12, 8), "0,1,1,0,1,0,1,0");
    EXPECT_EQ(stored(13, 10), "0,1,1,0,0,1,1,1,1,0");
}

TEST_F(Dovi, KeepsTheNumberFormsOfFlangesAndWeldDetails) {
    launchWith({{9, row("1.6,2,4,20R,铝,s,35,n,25,g,铜,3")},
                {10, row("1000,6000,10,,12,,0,0,0,0,0,0,0,0,,,1,0,3,0,1,1,1,1")},
                {160, row("G1,10,8,0,焊缝")}});
    enter("zt_1(6)", "Flange_Form").click("CmOk");
    enter("zt_1(7)", "CDug").closeBox();
    EXPECT_EQ(saved(9, 13), " 1.6, 2, 4,20R,铝,s,35,n,25,g,铜,3,3");
    EXPECT_EQ(stored(160, 5), "G1, 10, 8, 0,焊缝");
}

TEST_F(Dovi, RunsReportTheirLogOrTheirFailureFiles) {
    launchWith({{13, row("0,0,0,0,0,0,0,0,0,1")}, {150, row("b,n,g,35,25,1,3,石棉")}});
    main.choose("LBJ_dwg0");
    EXPECT_TRUE(contains(answer().text, "DoviGeneral.exe"));

    installStandIns("Dovi");
    standIn("Dovi", "GeneralDrawing", {{"errid", {"筒体长度,3"}}, {"error", {"甲,乙"}}});
    main.choose("LBJ_dwg0");
    const std::string spacer(6, ' '), progress = "  正在形成卧式容器总图,请稍候......";
    EXPECT_EQ(main.items("Run_Info"), (Texts{spacer, progress, spacer, "数据错误：筒体长度", "甲", "乙"}));
    EXPECT_EQ(readPubData(installation.WorkDir), (PubDataRecord{1, 1600, 10, 6000, 12, 0, 0, 1, 0, 0, 1, 2, "b",
                                                                "n", "35", "25", "g", "石棉", 3}));

    standIn("Dovi", "GeneralDrawing", {{"runinfo", {"完成"}}});
    main.choose("LBJ_dwg0");
    answer(Answer::No);
    main.shoot("log").doubleClick("Run_Info");
    EXPECT_EQ(main.items("Run_Info"), (Texts{spacer, progress, spacer, "完成", "完成"}));

    enter("LBJ_1(7)", "JQ").click(save);
    main.choose("LBJ_dwg(0)");
    EXPECT_FALSE(main.visible("Run_Info"));
    EXPECT_EQ(stored(13, 10), "0,0,0,0,0,0,0,1,0,1");

    takeRuns();
    standIn("Dovi", "InletPipeDrawing", {}, "kill -KILL $$");
    main.choose("LBJ_dwg(0)");
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(takeRuns(), Texts{"DoviInletPipe.exe"});
    EXPECT_EQ(main.items("Run_Info"),
              (Texts{spacer, std::string(12, ' ') + "正在形成筒体上部进料管零部件图,请稍候......", spacer,
                     "程序 DoviInletPipe.exe 异常终止，运行没有完成。"}));
}

TEST_F(Dovi, WorksInTheDirectoryThatTheInstallationNames) {
    makeDirectory(Path{"C:\\Work"});
    putLines("C:\\Korvex\\Com\\PathFile.txt", {"\"Work\\\""});
    putLines("C:\\Korvex\\Programs.ini", {"[Dovi]", "GeneralDrawing=C:\\Work\\General.exe"});
    standIn("Dovi", "GeneralDrawing", {{"error", {"甲"}}});
    launchWith({});
    main.choose("LBJ_dwg0");
    EXPECT_EQ(main.items("Run_Info").back(), "甲");
    for (const std::string file : {"$$$.01", "CLbjxx.Pub", "GPLink.txt", "error"})
        EXPECT_TRUE(exists("C:\\Work\\" + file)) << file;

    main.choose("Exit");
    answer(Answer::Yes);
    EXPECT_TRUE(linesOf("C:\\ZqTemp\\Dovi.ini").at(0).starts_with("\"c:\\zqtemp\\t.01\","));
}

TEST_F(Dovi, WorksWithoutATemplateAndDrawsUnderTheNewName) {
    installStandIns("Dovi");
    remove("C:\\Korvex\\wq\\zzz");
    launch();
    main.choose("AddFile");
    answerFileDialog("n.01");
    answer(Answer::Yes);
    EXPECT_EQ(linesOf("$$$.01"), Texts{"XXXX"});
    enter("zt_1(3)", "ztcsfrm").click("Command1");
    main.choose("SaveFileAs");
    answerFileDialog("C:\\ZqTemp\\m.01");
    EXPECT_EQ(linesOf("m.01").size(), 13U);

    main.choose("LBJ_dwg0");
    answer(Answer::Yes);
    EXPECT_EQ(takeRuns(), (Texts{"DoviGeneral.exe|C:\\ZqTemp\\m.01", "Acad.exe"}));
    EXPECT_FALSE(exists("n.01"));
}

} // namespace
} // namespace korvex::dovi
