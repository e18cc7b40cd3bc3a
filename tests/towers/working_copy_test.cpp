#include "platform/drives.h"
#include "platform/file_lock.h"
#include "platform/gbk.h"
#include "towers/tower_test.h"

#include <fmt/core.h>

#include <filesystem>

namespace korvex::towers {
namespace {

class TowerWorkingCopy : public TowerTest {
protected:
    /// Another copy of the program, with a project of its own, writes the shared working copy.
    void otherCopyWrites() {
        RecordFile other{profile.recordCount};
        other.set({7, 1}, "1200");
        other.set({192, 1}, "T2");
        putBytes("091", other.bytes());
    }

    /// Diameter, title and davit arm of a project file.
    Texts projectIn(std::string_view file) const {
        const RecordFile records{installation.WorkDir / file};
        return {records.text({7, 1}), records.text({192, 1}), records.text({130, 3})};
    }

    /// Every file of the working directory, with its bytes.
    std::map<std::string, std::string> workDirFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator{hostPath(installation.WorkDir)})
            if (entry.is_regular_file()) {
                const std::string name = entry.path().filename().string();
                files[name] = bytesOf(name);
            }
        return files;
    }

    /// Each program, with the place of its vortex breakers' count and the command of its first stage.
    struct TowerProgram {
        Profile chosen;
        FieldAt vortexBreakers;
        const char* firstStage;
    };
    static std::vector<TowerProgram> towerPrograms() {
        return {{traylaProfile(), {9, 6}, "Asemble"},
                {valvin1Profile(), {9, 6}, "Asemble"},
                {packon1Profile(), {9, 12}, "Assemble_Lbj_Dat"}};
    }

    /// Another project "B", of DN 1200 with a vortex breaker.
    void putOtherProject(const Profile& chosen, FieldAt vortexBreakers) const {
        RecordFile other{chosen.recordCount};
        other.set({7, 1}, "1200");
        other.set(vortexBreakers, "1");
        putBytes("B" + chosen.extension, other.bytes());
    }

    /// The generator of this key keeps what it read of the working copy.
    void keepsWhatItReads(const std::string& key) { standIn("Trayla", key, {}, "cp 091 '" + key + ".seen'"); }
};

TEST_F(TowerWorkingCopy, EveryRunGivesItsGeneratorsTheOpenProjectAlone) {
    installStandIns("Trayla");
    keepsWhatItReads("SecondStageProgram");
    keepsWhatItReads("SkirtAssembly");
    launchWith({{{7, 1}, "650"}, {{7, 4}, "1"}, {{192, 1}, "T1"}});
    otherCopyWrites();
    main.choose("Dtddz");
    window("Dtddz_F").type("dzbc", "600").click("tddzok");

    main.choose("Asemble");
    EXPECT_EQ(projectIn("T.091"), (Texts{"650", "T1", "600"}));
    EXPECT_EQ(projectIn("SecondStageProgram.seen"), (Texts{"650", "T1", "600"}));
    EXPECT_TRUE(bytesOf("SecondStageProgram.seen") == bytesOf("T.091"));

    otherCopyWrites();
    main.choose("QUZO_Bjt");
    EXPECT_TRUE(bytesOf("SkirtAssembly.seen") == bytesOf("T.091"));
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe", "SkirtAssembly.exe", "Acad.exe"}));
}

TEST_F(TowerWorkingCopy, AfterARecentFileTheGeneratorsStillReadTheOpenProject) {
    installStandIns("Trayla");
    keepsWhatItReads("SecondStageProgram");
    RecordFile project{profile.recordCount};
    project.set({7, 1}, "650");
    putBytes("C:\\Data\\A.091", project.bytes());
    putLines("TaqFile.Lst", {"C:\\DATA\\A.091"});
    launch();
    main.choose("AppName(1)");
    otherCopyWrites();

    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    EXPECT_TRUE(bytesOf("SecondStageProgram.seen") == project.bytes());
    EXPECT_TRUE(exists("C:\\Data\\091")); // where its edits go
}

TEST_F(TowerWorkingCopy, ARecentProjectThatWorksInItsOwnFolderLeavesNoLockOrNoteThere) {
    for (const Profile& chosen : {traylaProfile(), valvin1Profile()}) {
        SCOPED_TRACE(chosen.program);
        const std::string project = "C:\\ZqOther\\A" + chosen.extension;
        installStandIns(chosen.program);
        standIn(chosen.program, "SecondStageProgram", {}, "cp " + chosen.extension.substr(1) + " seen");
        RecordFile records{chosen.recordCount};
        records.set({7, 1}, "650");
        putBytes(project, records.bytes());
        putLines("TaqFile.Lst", {project});
        launch(chosen);
        main.choose("AppName(1)");

        {
            // No generator reads the copy beside the project, so another program's run does not hold it back.
            const FileLock otherRun = otherProgramsRun();
            main.choose("Dtddz");
            window("Dtddz_F").type("dzbc", "600").click("tddzok");
        }
        const Path workingCopy{"C:\\ZqOther\\" + chosen.extension.substr(1)};
        EXPECT_EQ(RecordFile{workingCopy}.text({130, 3}), "600");
        for (const char* file : {"run.lock", "run.last", "seen"}) remove(file);
        main.choose("SaveFile");
        main.choose("Asemble");
        EXPECT_EQ(takeRuns(), (Texts{chosen.program + "Stage2.exe", "Acad.exe"}));
        EXPECT_FALSE(exists("C:\\ZqOther\\run.lock"));
        EXPECT_FALSE(exists("C:\\ZqOther\\run.last"));
        EXPECT_TRUE(exists("run.lock"));
        EXPECT_TRUE(exists("run.last"));
        EXPECT_EQ(RecordFile{installation.WorkDir / "seen"}.text({130, 3}), "600");
        EXPECT_TRUE(bytesOf("seen") == bytesOf(project));
    }
}

TEST_F(TowerWorkingCopy, ARunDoesNotStartWhileAnotherCopyHoldsTheWorkingCopy) {
    installStandIns("Trayla");
    keepsWhatItReads("SecondStageProgram");
    launchWith({{{7, 1}, "650"}});
    const std::string before = bytesOf("091");
    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());

    main.choose("Dtddz");
    window("Dtddz_F").type("dzbc", "600").click("tddzok");
    EXPECT_TRUE(bytesOf("091") == before);
    main.choose("Asemble");
    EXPECT_EQ(answer().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_EQ(projectIn("T.091"), (Texts{"650", "", ""}));
    EXPECT_FALSE(main.visible("Picture3"));

    otherRun.unlock();
    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    EXPECT_EQ(projectIn("SecondStageProgram.seen"), (Texts{"650", "", "600"}));
}

TEST_F(TowerWorkingCopy, ARunGoesAheadOnWhatAKilledOlderProgramLeftAtTheLocksNameAndLeavesIt) {
    installStandIns("Trayla");
    keepsWhatItReads("SecondStageProgram");
    launchWith({{{7, 1}, "650"}});
    const std::string left = "2026\nTrayla\n" + std::string(8, '\0');
    putBytes("run.lock", left);
    otherCopyWrites();

    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    EXPECT_EQ(projectIn("SecondStageProgram.seen"), (Texts{"650", "", ""}));
    EXPECT_TRUE(bytesOf("run.lock") == left);
}

TEST_F(TowerWorkingCopy, EachRunHandsItsGeneratorsTheFastenerListOfItsProject) {
    installStandIns("Trayla");
    standIn("Trayla", "SecondStageProgram", {}, "cp GPLink.Txt seen.txt");
    const std::string otherList = "0\r\n'','六角螺栓',''\r\n'','螺母',''\r\n'','','','','01273000',2.5\r\n";
    putBytes("GPLink.Txt", toGbk(otherList)); // as another copy's connection parts left it
    launchWith({{{6, 2}, "GB/T5782-2000"}, {{6, 6}, "1.50"}, {{6, 9}, "1"}, {{6, 11}, "1"}});

    main.choose("Asemble");
    const Texts own{"0", "'GB/T5782-2000','六角螺栓',''", "'','螺母',''", "'','','','','01273000',1.5"};
    EXPECT_EQ(linesOf("seen.txt"), own);

    // While another program runs, the connection parts' OK leaves the list alone, and the next run writes it.
    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());
    putBytes("GPLink.Txt", toGbk(otherList));
    main.choose("MainData");
    window("Dztcs").click("gfl_ljj");
    window("DPLink").pick("LCmd(4)", "HG20609-97").type("Text(1)", "3").click("SSCommand1");
    window("Dztcs").click("ztcsx");
    EXPECT_EQ(bytesOf("GPLink.Txt"), toGbk(otherList));
    otherRun.unlock();
    main.choose("Asemble");
    EXPECT_EQ(linesOf("seen.txt").back(), "'HG20609-97','金属包覆垫','纯铝板/柔性石墨','RF','01273000',3");
}

TEST_F(TowerWorkingCopy, AComponentDrawingAfterAnotherProgramsRunAsksForTheGeneralRunAgain) {
    const struct {
        Profile chosen;
        Contents contents;
        const char *firstStage, *drawing;
        Texts runs;
    } cases[] = {
        {traylaProfile(),
         {{{7, 1}, "650"}, {{7, 4}, "1"}},
         "Asemble",
         "QUZO_Bjt",
         {"TraylaStage2.exe", "Acad.exe", "SkirtAssembly.exe", "Acad.exe"}},
        {packon1Profile(),
         {{{7, 1}, "2401"}, {{9, 9}, "1"}},
         "Assemble_Lbj_Dat",
         "Bwb_Bjt",
         {"Packon1Stage2.exe", "InjectionPlateAssembly.exe", "Acad.exe"}},
    };
    for (const auto& [chosen, contents, firstStage, drawing, runs] : cases) {
        SCOPED_TRACE(chosen.program);
        installStandIns(chosen.program);
        launchWith(contents, chosen);
        main.choose(firstStage);
        takeRuns();

        const std::string otherRun = "Erecta\r\n1\r\nC:\\V.02\r\n";
        putBytes("run.last", otherRun);
        for (int click = 1; click <= 2; ++click) {
            main.choose(drawing);
            EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。") << click;
            EXPECT_EQ(takeRuns(), Texts{}) << click;
            EXPECT_TRUE(bytesOf("run.last") == otherRun) << click;
            EXPECT_TRUE(main.enabled(drawing)) << click;
        }
        // A converter leaves nothing for a later command, so the note still tells of the other run, also once
        // the project of this copy's first stage is open again.
        putBytes("X.COL", "");
        standIn(chosen.program, "Converter", {}, "cp T" + chosen.extension + " X" + chosen.extension);
        for (const char* file : {"X.COL", "T"}) {
            main.choose("OpenFile");
            answerFileDialog(file);
        }
        main.choose(drawing);
        EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");
        EXPECT_EQ(takeRuns(), Texts{"TowerConverter.exe|c:\\zqtemp\\x.col|" + chosen.extension});
        EXPECT_TRUE(bytesOf("run.last") == otherRun);

        main.choose(firstStage);
        main.choose(drawing);
        EXPECT_EQ(takeRuns(), runs);
    }
}

TEST_F(TowerWorkingCopy, AComponentDrawingGoesOnOnlyFromTheFirstStageOfTheOpenProject) {
    const auto openFile = [this](const char* name) {
        main.choose("OpenFile");
        answerFileDialog(name);
    };
    const auto addVortexBreaker = [this] {
        main.choose("Dfwldb");
        window("GFwdb_Form").pick("Combo1", 0).type("Text1", "1200").type("Text6", "60");
        window("GFwdb_Form").type("Text3", "80.5").click("Command1");
    };
    // What the designer does after the first stage of T. B and T both have a vortex breaker.
    const struct {
        const char* done;
        std::function<void()> act;
        bool refused;
    } ways[] = {
        {"another project opened", [&] { openFile("B"); }, true},
        {"another opened from the recent files", [this] { main.choose("AppName(1)"); }, true},
        {"a new project made",
         [&] {
             main.choose("AddFile");
             answerFileDialog("N");
             answer(Answer::Yes); // to make it
             addVortexBreaker();
         },
         true},
        {"a new project made over its name",
         [&] {
             main.choose("AddFile");
             answerFileDialog("T");
             answer(Answer::Yes); // to overwrite it
             addVortexBreaker();
         },
         true},
        {"the project saved as another",
         [this] {
             main.choose("SaveFileAs");
             answerFileDialog("S");
         },
         true},
        {"another project opened and saved over its name",
         [&] {
             openFile("B");
             main.choose("SaveFileAs");
             answerFileDialog("T");
             answer(Answer::Yes); // to overwrite it
         },
         true},
        {"an older file converted into its name",
         [&] {
             putBytes("T.COL", "");
             standIn(profile.program, "Converter", {}, "cp B" + profile.extension + " T" + profile.extension);
             openFile("T.COL");
             takeRuns();
         },
         true},
        {"the project saved", [this] { main.choose("SaveFile"); }, false},
        {"another project opened, and then this one again",
         [&] {
             openFile("B");
             openFile("T");
         },
         false},
    };
    const Texts drawn{"VortexBreaker.exe", "Acad.exe"};
    for (const auto& [chosen, vortexBreakers, firstStage] : towerPrograms())
        for (const auto& [done, act, refused] : ways) {
            SCOPED_TRACE(chosen.program + ", " + done);
            installStandIns(chosen.program);
            putOtherProject(chosen, vortexBreakers);
            putLines("TaqFile.Lst", {"C:\\ZQTEMP\\B" + chosen.extension});
            launchWith({{{7, 1}, "800"}, {vortexBreakers, "1"}}, chosen);
            main.choose(firstStage);
            takeRuns();

            act();
            if (refused) {
                const auto files = workDirFiles();
                main.choose("FWLDB_Ljt");
                EXPECT_EQ(hasMessage() ? answer().text : "", "当前项目还没有运行总图，请先运行总图。");
                EXPECT_EQ(takeRuns(), Texts{});
                EXPECT_TRUE(main.enabled("FWLDB_Ljt"));
                EXPECT_TRUE(workDirFiles() == files);
                main.choose(firstStage);
                takeRuns();
            }
            main.choose("FWLDB_Ljt");
            EXPECT_EQ(takeRuns(), drawn);
            EXPECT_FALSE(main.enabled("FWLDB_Ljt"));
            for (const char* name : {"B", "N", "S"}) remove(name + chosen.extension);
            remove("T.COL");
        }
}

TEST_F(TowerWorkingCopy, AFirstStageThatFailsIsNoRunOfTheOpenProjectAndOneThatLeavesAResultOutTakesNoOthers) {
    using namespace std::string_literals;
    // B's record, DN 1200 and nothing else, with a flange of this size: kind 2, DN, no course, height 0,
    // heads 0 with code 1, the flange, metric, scale 1, title 2, blank texts and gasket.
    const auto recordOfB = [](const std::string& flange) {
        return "\2\0\xB0\4\0\0\0\0\0\0\0\0\1\0\0\0\1\0"s + flange + "\0\0\0\0\x80\x3F\2\0"s +
               std::string(120, ' ') + "\0\0"s;
    };
    // How B's first stage ends, after T's. The first two fail; the others succeed, leaving results out.
    const struct {
        const char* kind;
        Leaves leaves;
        const char* script;
        /// In the status picture after a failure; empty for a success.
        const char* told;
        /// Of B's record after a success: the flange's size, as Sbfl.sj gives it or as DN 1200 has it.
        std::string flange;
    } endings[] = {
        {"an error file", {{"Error", {" 直径错误 ", ""}}, {"HH.Dat", {"4"}}}, "", "\n 直径错误\n", ""},
        {"killed",
         {{"HH.Dat", {"4"}}, {"Sbfl.sj", {"1400"}}},
         "kill -KILL $$",
         "\n 程序 {}Stage2.exe 异常终止，运行没有完成。\n",
         ""},
        {"no scale", {{"Sbfl.sj", {"1400"}}}, "", "", "\x78\5"},
        {"no result", {}, "", "", "\x50\5"},
    };
    for (const auto& [chosen, vortexBreakers, firstStage] : towerPrograms())
        for (const auto& [kind, leaves, script, told, flange] : endings) {
            SCOPED_TRACE(chosen.program + ", " + kind);
            const bool withAcad = std::string_view{firstStage} == "Asemble";
            const std::string stage = chosen.program + "Stage2.exe";
            Texts succeeded{stage};
            if (withAcad) succeeded.emplace_back("Acad.exe");
            installStandIns(chosen.program);
            putOtherProject(chosen, vortexBreakers);
            standIn(chosen.program, "SecondStageProgram", {{"HH.Dat", {"8"}}, {"Sbfl.sj", {"1000"}}});
            launchWith({{{7, 1}, "800"}, {{7, 4}, "1"}, {vortexBreakers, "1"}}, chosen);
            main.choose(firstStage);
            EXPECT_EQ(takeRuns(), succeeded);
            EXPECT_EQ(main.enabledItems("Component"), (Texts{"QUZO_LBjt", "FWLDB_Ljt"}));
            const std::string recordOfT = bytesOf("CLbjxx.Pub");
            main.choose("OpenFile");
            answerFileDialog("B");

            standIn(chosen.program, "SecondStageProgram", leaves, script);
            main.choose(firstStage);
            // The items are offered by B's counts, whatever the run said.
            EXPECT_EQ(main.enabledItems("Component"), Texts{"FWLDB_Ljt"});
            if (std::string_view{told}.empty()) {
                EXPECT_FALSE(hasMessage());
                EXPECT_EQ(takeRuns(), succeeded);
                EXPECT_TRUE(bytesOf("CLbjxx.Pub") == recordOfB(flange));
            } else {
                main.shoot(chosen.program + "-failed-first-stage-" + kind);
                EXPECT_FALSE(hasMessage());
                EXPECT_EQ(main.text("Picture3"), fmt::format(fmt::runtime(told), chosen.program));
                EXPECT_TRUE(main.visible("Picture3"));
                EXPECT_EQ(takeRuns(), Texts{stage});
                EXPECT_TRUE(bytesOf("CLbjxx.Pub") == recordOfT);

                const auto files = workDirFiles();
                main.choose("FWLDB_Ljt");
                EXPECT_EQ(hasMessage() ? answer().text : "",
                          "当前项目上次运行总图没有成功，请先重新运行总图。");
                EXPECT_EQ(takeRuns(), Texts{});
                EXPECT_TRUE(main.enabled("FWLDB_Ljt"));
                EXPECT_TRUE(workDirFiles() == files);

                standIn(chosen.program, "SecondStageProgram", {{"Sbfl.sj", {"1400"}}});
                main.choose(firstStage);
                EXPECT_EQ(takeRuns(), succeeded);
                EXPECT_TRUE(bytesOf("CLbjxx.Pub") == recordOfB("\x78\5"));
            }
            main.choose("FWLDB_Ljt");
            EXPECT_EQ(takeRuns(), (Texts{"VortexBreaker.exe", "Acad.exe"}));
            EXPECT_FALSE(main.enabled("FWLDB_Ljt"));
            remove("B" + chosen.extension);
            remove("CLbjxx.Pub");
        }
}

TEST_F(TowerWorkingCopy,
       AFailedRerunOfTheOpenProjectLetsItsDrawingsGoOnFromItsLastGoodRunWhereAllItLeftIsThat) {
    const auto noteNames = [this] { return lastRunNote().project; };
    const char* const failed = "当前项目上次运行总图没有成功，请先重新运行总图。";
    const Leaves errorFile{{"Error", {" 直径错误 ", ""}}, {"HH.Dat", {"4"}}};
    // How T's second run goes, after its first has succeeded, and what happens between the two.
    const struct {
        const char* kind;
        std::function<void(const Profile&)> between;
        Leaves leaves;
        const char* script;
        /// In a message box, or in the status picture.
        const char *said, *told;
        bool goesOn;
    } reruns[] = {
        {"an error file", {}, errorFile, "", "", "\n 直径错误\n", true},
        {"its program missing",
         [this](const Profile& chosen) { remove(chosen.program + "Stage2.exe"); },
         {},
         "",
         "找不到程序 {0}Stage2.exe。\n请安装该程序，或修改 C:\\Korvex\\Programs.ini 中 [{0}] 的 SecondStageProgram。",
         "",
         true},
        // What its first run left may be cut short, or another's.
        {"killed",
         {},
         {{"HH.Dat", {"4"}}},
         "kill -KILL $$",
         "",
         "\n 程序 {}Stage2.exe 异常终止，运行没有完成。\n",
         false},
        {"an error file, after another program's run",
         [this](const Profile&) {
             putBytes("run.last", "Erecta\r\n1\r\nC:\\V.02\r\n");
             putBytes("CLbjxx.Pub", std::string(150, '\1'));
         },
         errorFile, "", "", "\n 直径错误\n", false},
        {"an error file, after the program was started again",
         [this](const Profile& chosen) {
             main.choose("ExitMainForm");
             launch(chosen);
             main.choose("OpenFile");
             answerFileDialog("T");
         },
         errorFile, "", "", "\n 直径错误\n", false},
        {"an error file, after another project saved over its name",
         [this](const Profile&) {
             main.choose("OpenFile");
             answerFileDialog("B");
             main.choose("SaveFileAs");
             answerFileDialog("T");
             answer(Answer::Yes); // to overwrite it
         },
         errorFile, "", "", "\n 直径错误\n", false},
    };
    for (const auto& [chosen, vortexBreakers, firstStage] : towerPrograms())
        for (const auto& [kind, between, leaves, script, said, told, goesOn] : reruns) {
            SCOPED_TRACE(chosen.program + ", " + kind);
            const std::string stage = chosen.program + "Stage2.exe";
            Texts succeeded{stage};
            if (std::string_view{firstStage} == "Asemble") succeeded.emplace_back("Acad.exe");
            installStandIns(chosen.program);
            putOtherProject(chosen, vortexBreakers);
            standIn(chosen.program, "SecondStageProgram", {{"HH.Dat", {"8"}}, {"Sbfl.sj", {"1000"}}});
            standIn(chosen.program, "VortexBreaker", {}, "cp CLbjxx.Pub seen.pub");
            launchWith({{{7, 1}, "800"}, {vortexBreakers, "1"}}, chosen);
            main.choose(firstStage);
            EXPECT_EQ(takeRuns(), succeeded);
            const std::string project = "C:\\ZQTEMP\\T" + chosen.extension, recordOfT = bytesOf("CLbjxx.Pub");
            EXPECT_EQ(noteNames(), project);

            standIn(chosen.program, "SecondStageProgram", leaves, script);
            if (between) between(chosen);
            const std::string recordBefore = bytesOf("CLbjxx.Pub");
            main.choose(firstStage);
            EXPECT_EQ(hasMessage() ? answer().text : "", fmt::format(fmt::runtime(said), chosen.program));
            EXPECT_EQ(main.visible("Picture3") ? main.text("Picture3") : "",
                      fmt::format(fmt::runtime(told), chosen.program));
            EXPECT_EQ(takeRuns(), std::string_view{told}.empty() ? Texts{} : Texts{stage});
            EXPECT_TRUE(bytesOf("CLbjxx.Pub") == recordBefore);
            EXPECT_EQ(noteNames(), "");
            EXPECT_TRUE(main.enabled("FWLDB_Ljt"));

            const auto files = workDirFiles();
            main.choose("FWLDB_Ljt");
            if (goesOn) {
                // As after a success, and from what its last good run left.
                EXPECT_EQ(hasMessage() ? answer().text : "", "");
                EXPECT_EQ(takeRuns(), (Texts{"VortexBreaker.exe", "Acad.exe"}));
                EXPECT_TRUE(exists("seen.pub") && bytesOf("seen.pub") == recordOfT);
                EXPECT_FALSE(main.enabled("FWLDB_Ljt"));
            } else {
                EXPECT_EQ(hasMessage() ? answer().text : "", failed);
                EXPECT_EQ(takeRuns(), Texts{});
                EXPECT_TRUE(main.enabled("FWLDB_Ljt"));
                EXPECT_TRUE(workDirFiles() == files);

                standIn(chosen.program, "SecondStageProgram");
                main.choose(firstStage);
                EXPECT_EQ(takeRuns(), succeeded);
                main.choose("FWLDB_Ljt");
                EXPECT_EQ(takeRuns(), (Texts{"VortexBreaker.exe", "Acad.exe"}));
                EXPECT_EQ(noteNames(), project); // as the good run left it
            }
            for (const char* file : {"B", "T"}) remove(file + chosen.extension);
            for (const char* file : {"CLbjxx.Pub", "seen.pub", "run.last"}) remove(file);
        }
}

TEST_F(TowerWorkingCopy,
       AComponentDrawingAfterAnotherProgramsRunWaitsForAFirstStageThatSucceedsWhateverRanBetween) {
    const std::string overwritten = "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。",
                      failed = "当前项目上次运行总图没有成功，请先重新运行总图。";
    const Texts succeeded{"TraylaStage2.exe", "Acad.exe"};
    const auto refused = [&] {
        const auto files = workDirFiles();
        main.choose("FWLDB_Ljt");
        const std::string told = hasMessage() ? answer().text : "";
        EXPECT_TRUE(told == overwritten || told == failed) << told;
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_TRUE(main.enabled("FWLDB_Ljt"));
        EXPECT_TRUE(workDirFiles() == files);
        return told;
    };
    const auto followOnRefused = [&] { EXPECT_EQ(refused(), overwritten); };
    const auto failedRerun = [&] {
        standIn("Trayla", "SecondStageProgram", {{"Error", {" 直径错误 ", ""}}, {"HH.Dat", {"4"}}});
        main.choose("Asemble");
        EXPECT_EQ(main.text("Picture3"), "\n 直径错误\n");
        EXPECT_EQ(takeRuns(), Texts{"TraylaStage2.exe"});
    };
    // It takes the note, replacing the other program's, and then cannot write it again as it begins.
    const auto unnotedRerun = [&] {
        withNoteUnwritableOnceRead([&] { main.choose("Asemble"); });
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\run.last：没有写入权限。");
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_NE(linesOf("run.last").at(0), "Erecta");
    };
    const struct {
        const char* done;
        std::vector<std::function<void()>> steps;
    } ways[] = {
        {"a refused follow-on, then a rerun that fails by the error file", {followOnRefused, failedRerun}},
        {"a rerun that cannot be noted as it begins", {unnotedRerun}},
        {"a refused follow-on, then a rerun that cannot be noted as it begins",
         {followOnRefused, unnotedRerun}},
    };
    for (const auto& [done, steps] : ways) {
        SCOPED_TRACE(done);
        installStandIns("Trayla");
        standIn("Trayla", "SecondStageProgram", {{"HH.Dat", {"8"}}, {"Sbfl.sj", {"1000"}}});
        launchWith({{{7, 1}, "800"}, {{9, 6}, "1"}});
        main.choose("Asemble");
        EXPECT_EQ(takeRuns(), succeeded);
        putBytes("run.last", "Erecta\r\n1\r\nC:\\V.02\r\n");

        for (const auto& step : steps) step();
        refused();

        standIn("Trayla", "SecondStageProgram", {{"HH.Dat", {"8"}}, {"Sbfl.sj", {"1000"}}});
        main.choose("Asemble").choose("FWLDB_Ljt");
        EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe", "VortexBreaker.exe", "Acad.exe"}));
        for (const char* file : {"T.091", "CLbjxx.Pub", "run.last"}) remove(file);
    }
}

TEST_F(TowerWorkingCopy, AKilledDrawingGeneratorStartsNoAutoCadAndLeavesTheItemsAsTheyWere) {
    const struct {
        Profile chosen;
        Contents contents;
        const char *firstStage, *killed, *item, *next;
        Texts runs;
    } cases[] = {
        {traylaProfile(),
         {{{9, 6}, "1"}},
         "Asemble",
         "VortexBreaker",
         "FWLDB_Ljt",
         nullptr,
         {"VortexBreaker.exe"}},
        {traylaProfile(),
         {{{9, 4}, "1"}},
         "Asemble",
         "SideCalculation",
         "Cgcz1",
         "Cgzcj1",
         {"SideTray.exe", "SideCalculation.exe|SideCalculation1.in|SideCalculation1.out|SideCalculation1.tdk"}},
        {packon1Profile(),
         {{{7, 1}, "2401"}, {{9, 9}, "1"}},
         "Assemble_Lbj_Dat",
         "InjectionPlateAssembly",
         "Bwb_Bjt",
         "BWB_Ljt1",
         {"InjectionPlateAssembly.exe"}},
    };
    for (const auto& [chosen, contents, firstStage, killed, item, next, runs] : cases) {
        SCOPED_TRACE(item);
        installStandIns(chosen.program);
        if (chosen.program == "Trayla") standIn("Trayla", "SideTray", {{"Lbj47.Qzl", {"1,0,0"}}});
        launchWith(contents, chosen);
        main.choose(firstStage);
        takeRuns();

        standIn(chosen.program, killed, {}, "kill -KILL $$");
        main.choose(item);
        EXPECT_EQ(answer().text, fmt::format("程序 {}.exe 异常终止，运行没有完成。", killed));
        EXPECT_EQ(takeRuns(), runs);
        EXPECT_TRUE(main.enabled(item));
        if (next) {
            EXPECT_FALSE(main.enabled(next));
        }

        standIn(chosen.program, killed);
        main.choose(item);
        EXPECT_EQ(takeRuns().back(), "Acad.exe");
        if (next) {
            EXPECT_TRUE(main.enabled(next));
        }
    }
}

} // namespace
} // namespace korvex::towers
