#include "platform/drives.h"
#include "support/failing_calls.h"
#include "towers/recent_files.h"
#include "towers/tower_test.h"

namespace korvex::towers {
namespace {

using TowerFiles = TowerTest;

TEST_F(TowerFiles, AFailedSaveKeepsTheOldFileAndTheProgram) {
    launchWith({{{7, 1}, "800"}});
    const std::string before = bytesOf("T.091");
    main.choose("Dtddz");
    window("Dtddz_F").type("dzbc", "600").click("tddzok");

    withFileSizeLimit(100'000, [&] {
        main.closeBox();
        EXPECT_EQ(answer(Answer::Yes).text, "当前数据文件 C:\\ZQTEMP\\T.091 已打开!\n是否要保存?");
    });
    EXPECT_EQ(answer().text, "无法写入文件 C:\\ZQTEMP\\T.091：文件超过系统允许的大小。");
    EXPECT_EQ(bytesOf("T.091"), before);

    main.choose("ExitMainForm");
    answer(Answer::Cancel);
    EXPECT_EQ(saved().text({130, 3}), "600");
}

TEST_F(TowerFiles, AFailedSaveNamesTheProjectFileOnceAndWhy) {
    using std::filesystem::perms;
    launchWith({{{7, 1}, "800"}});
    const std::string before = bytesOf("T.091");
    const std::map<std::string, std::pair<Path, perms>> faults{
        {"文件只读", {installation.WorkDir / "T.091", perms::owner_read}},
        {"没有写入权限", {installation.WorkDir, perms::owner_read | perms::owner_exec}}};
    for (const auto& [cause, fault] : faults) {
        withPermissions(fault.first, fault.second, [&] {
            main.choose("SaveFile");
            EXPECT_EQ(answer().text, "无法写入文件 C:\\ZQTEMP\\T.091：" + cause + "。");
            EXPECT_FALSE(hasMessage());
        });
    }
    EXPECT_EQ(bytesOf("T.091"), before);
}

TEST_F(TowerFiles, AWorkingDirectoryThatCannotBeEnteredIsToldWithItsCause) {
    for (const Profile& chosen : {traylaProfile(), valvin1Profile(), packon1Profile()})
        EXPECT_EQ(startUpFaultsOfTheWorkDir([chosen] { runTowerProgram(chosen); }),
                  (Texts{"无法进入目录 C:\\ZqTemp\\：没有访问权限。",
                         "无法进入目录 C:\\ZqTemp\\：C:\\ZqTemp 是一个文件。",
                         "无法进入目录 C:\\ZqTemp\\：路径中的符号链接层数过多。"}))
            << chosen.program;
}

TEST_F(TowerFiles, NewAsksBeforeItTakesAnExistingName) {
    launchWith({{{7, 1}, "800"}});
    putBytes("T.COL", "");
    main.choose("AddFile");
    for (const char* name : {"t", "t.col"}) {
        EXPECT_EQ(answerFileDialog(name).title, "输入新建文件名");
        EXPECT_EQ(answer(Answer::No).text, "文件 C:\\ZQTEMP\\T.091 已存在!\n是否要覆盖该文件?");
    }
    cancelFileDialog();
    EXPECT_EQ(saved().text({7, 1}), "800");

    main.choose("AddFile");
    answerFileDialog("t");
    answer(Answer::Yes);
    EXPECT_EQ(main.caption(), "筛板塔   [C:\\ZQTEMP\\T.091]");
    EXPECT_EQ(saved().text({7, 1}), "");
}

TEST_F(TowerFiles, NewAndOpenJudgeTheProjectThatTheNameGivesAgainstTheRunLock) {
    launchWith({{{7, 1}, "800"}});
    remove("run.lock"); // as between runs on a new machine
    // A project whose file would be the lock of the working directory.
    std::filesystem::create_symlink(hostPath(installation.WorkDir / "run.lock"),
                                    hostPath(installation.WorkDir / "L.091"));
    const std::string refused =
        "C:\\ZQTEMP\\L.091\n它链接到的 C:\\ZqTemp\\run.lock\n由本套程序留作运行锁，请另选文件名。";

    main.choose("AddFile");
    answerFileDialog("L");
    answer(Answer::Yes); // it does not exist yet
    EXPECT_EQ(answer().text, refused);
    cancelFileDialog(); // it has come again
    EXPECT_EQ(main.caption(), "筛板塔  [C:\\ZQTEMP\\T.091]");

    putBytes("run.lock", "");
    main.choose("OpenFile");
    answerFileDialog("L");
    EXPECT_EQ(answer().text, refused);
    EXPECT_EQ(main.caption(), "筛板塔  [C:\\ZQTEMP\\T.091]");

    // The lock's own name is another project's stem.
    main.choose("AddFile");
    answerFileDialog("run.lock");
    EXPECT_FALSE(hasMessage()); // the lock is there, so nothing is to be made
    EXPECT_EQ(main.caption(), "筛板塔   [C:\\ZQTEMP\\RUN.LOCK.091]");
    main.choose("SaveFile");
    EXPECT_EQ(RecordFile{installation.WorkDir / "RUN.LOCK.091"}.text({7, 1}), "");
    EXPECT_EQ(RecordFile{installation.WorkDir / "T.091"}.text({7, 1}), "800");
}

TEST_F(TowerFiles, OpenRefusesAnotherProgramsFileAndKeepsTheChangedProject) {
    launchWith({{{7, 1}, "800"}});
    main.choose("Dtddz");
    window("Dtddz_F").type("dzbc", "600").click("tddzok");
    putBytes("OTHER.02", "");

    main.choose("OpenFile");
    answer(Answer::No);
    answerFileDialog("OTHER.02");
    EXPECT_EQ(answer().text, "文件后缀必须是 .091 或 .COL，请修改文件名");
    EXPECT_EQ(main.caption(), "筛板塔  [C:\\ZQTEMP\\T.091]");
    EXPECT_FALSE(exists("OTHER.02.091"));

    main.choose("ExitMainForm");
    EXPECT_EQ(answer(Answer::Cancel).text, "当前数据文件 C:\\ZQTEMP\\T.091 已打开!\n是否要保存?");
    EXPECT_EQ(saved().text({130, 3}), "600");
}

TEST_F(TowerFiles, AnOldFileOpensOnlyIfTheConverterLeavesAProject) {
    launchWith({});
    putBytes("My Old.COL", "");
    standIn("Trayla", "Converter");
    main.choose("OpenFile");
    answerFileDialog("My Old.COL");
    EXPECT_TRUE(contains(answer().text, "转换失败"));
    EXPECT_EQ(takeRuns(), Texts{"TowerConverter.exe|c:\\zqtemp\\my old.col|.091"});
    EXPECT_EQ(main.caption(), "筛板塔  [C:\\ZQTEMP\\T.091]");

    standIn("Trayla", "Converter", {{"my old.091", {"short"}}});
    main.choose("OpenFile");
    answerFileDialog("My Old.COL");
    EXPECT_EQ(main.caption(), "筛板塔   [C:\\ZQTEMP\\MY OLD.091]");
    EXPECT_EQ(bytesOf("091").size(), 551'000U);
}

TEST_F(TowerFiles, SaveAsRenamesTheProjectAndKeepsALongerFilesTail) {
    launchWith({{{7, 1}, "800"}}, packon1Profile());
    putBytes("U.03", std::string(440'800, 'x') + "tail");
    main.choose("SaveFileAs");
    EXPECT_EQ(answerFileDialog("u").proposed, "T.03");
    answer(Answer::Yes);
    EXPECT_EQ(main.caption(), " 填料塔  [C:\\ZQTEMP\\U.03]");
    EXPECT_EQ(bytesOf("U.03"), bytesOf("T.03") + "tail");
}

TEST_F(TowerFiles, ARecentFileHasItsWorkingCopyBesideItInTheTrayTowersOnly) {
    putBytes("C:\\Data\\A.09", "");
    putBytes("C:\\Data\\B.03", "");
    putLines("TaqFile.Lst", {"c:\\data\\a.09", "C:\\DATA\\B.03"});

    launch(valvin1Profile());
    EXPECT_EQ(main.enabledItems("File_Menu").back(), "AppName(1)");
    main.choose("AppName(1)").choose("AppName(1)");
    EXPECT_EQ(main.caption(), "浮阀塔  [C:\\DATA\\A.09]");
    EXPECT_TRUE(exists("C:\\Data\\09"));

    launch(packon1Profile());
    main.choose("AppName(1)");
    EXPECT_TRUE(exists("C:\\ZqTemp\\03"));
    remove("C:\\Data\\B.03");
    main.choose("AppName(1)");
    EXPECT_TRUE(contains(answer().text, "文件不存在"));
}

TEST_F(TowerFiles, TheRecentListPutsTheCurrentProjectFirstAndDropsWhatIsGone) {
    for (const char* file : {"C:\\A.091", "C:\\B.09"}) putBytes(file, "");
    putLines("TaqFile.Lst", {"c:\\b.09", "C:\\GONE.091", "c:\\a.091", "", "C:\\B.09"});
    UpdateFileList(installation.WorkDir, fileListWith(installation.WorkDir, Path{"C:\\A.091"}));
    EXPECT_EQ(linesOf("TaqFile.Lst"), (Texts{"C:\\A.091", "C:\\B.09", "C:\\B.09"}));
}

TEST_F(TowerFiles, ASaveWhoseRecentListTheDiskCannotTakeKeepsTheListAndGoesOn) {
    const Texts others{"C:\\P\\A.091", "C:\\P\\B.09", "C:\\P\\C.03", "C:\\P\\D.091"};
    for (const std::string& other : others) putBytes(other, "");
    const std::string unlisted = "无法写入文件 C:\\ZqTemp\\TaqFile.Lst：磁盘已满。";
    const auto savedUnlisted = [&](const std::string& project) {
        return "数据文件 " + project + " 已存盘，只是最近文件列表没能更新：\n" + unlisted;
    };
    const auto whileTheDiskIsFull = [&](const std::function<void()>& action) {
        withFailingEnd(EndOfWrite::Sync, ENOSPC, installation.WorkDir / "TaqFile.Lst", action);
    };

    for (const Profile& chosen : {traylaProfile(), valvin1Profile(), packon1Profile()}) {
        const std::string extension = upper(chosen.extension), project = "C:\\ZQTEMP\\T" + extension;
        // Each way to save, with the project that it saves.
        const std::vector<std::pair<std::string, std::function<std::string()>>> saves{
            {"save",
             [&] {
                 main.choose("SaveFile");
                 EXPECT_EQ(answer().text, savedUnlisted(project));
                 return project;
             }},
            {"save as",
             [&] {
                 main.choose("SaveFileAs");
                 answerFileDialog("u");
                 EXPECT_EQ(answer().text, savedUnlisted("C:\\ZQTEMP\\U" + extension));
                 EXPECT_TRUE(contains(main.caption(), "[C:\\ZQTEMP\\U" + extension + ']')) << main.caption();
                 return "C:\\ZQTEMP\\U" + extension;
             }},
            {"assembly run",
             [&] {
                 installStandIns(chosen.program);
                 main.choose("Asemble");
                 EXPECT_EQ(answer().text, savedUnlisted(project));
                 EXPECT_EQ(answer().text, unlisted);
                 EXPECT_EQ(takeRuns().back(), "Acad.exe");
                 return project;
             }},
            {"exit", [&] {
                 main.choose("ExitMainForm");
                 EXPECT_EQ(answer().text, unlisted);
                 answer(Answer::Yes);
                 EXPECT_EQ(answer().text, savedUnlisted(project));
                 EXPECT_TRUE(program->ended());
                 return project;
             }}};
        for (const auto& [way, save] : saves) {
            SCOPED_TRACE(chosen.program + ' ' + way);
            launchWith({}, chosen);
            main.choose("TuQian");
            window("GTuQian_Form").type("Text1", "试验塔").click("Command1");
            putLines("TaqFile.Lst", others); // as another tower program left it

            std::string saved;
            whileTheDiskIsFull([&] {
                saved = save();
                EXPECT_FALSE(hasMessage());
            });
            EXPECT_EQ(linesOf("TaqFile.Lst"), others);
            EXPECT_EQ(RecordFile(Path{saved}, chosen.recordCount).text({192, 1}), "试验塔");
            if (program->ended()) continue;
            main.choose("ExitMainForm"); // no question: the project counts as saved
            EXPECT_TRUE(program->ended());
            EXPECT_EQ(linesOf("TaqFile.Lst").front(), saved);
        }
    }
}

} // namespace
} // namespace korvex::towers
