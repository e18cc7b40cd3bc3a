#include "platform/file_lock.h"
#include "shared/suite/pub_data.h"
#include "vessels/horizontal/dovi_test.h"

namespace korvex::dovi {
namespace {

class DoviWorkingCopy : public Dovi {
protected:
    /// Makes t's general drawing, with inlet pipes, and opens u after it unless t is to be `drawnAgain`.
    void drawTThen(bool drawnAgain) {
        const Records inlets{{13, row("0,0,0,0,0,0,0,1,0,1")}};
        putProject("u.01", inlets);
        RecordFile other{installation.WorkDir / "u.01"};
        other.set({10, 1}, "2400");
        putBytes("u.01", other.bytes());
        launchWith(inlets);
        main.choose("LBJ_dwg0");
        answer(Answer::No);
        if (!drawnAgain) {
            main.choose("OpenFile");
            answer(Answer::No);
            answerFileDialog("C:\\ZqTemp\\u.01");
        }
        takeRuns();
    }
};

TEST_F(DoviWorkingCopy, ARunWritesTheWholeWorkingCopyOrDoesNotStartWhileAnotherCopyHoldsIt) {
    installStandIns("Dovi");
    standIn("Dovi", "GeneralDrawing", {}, "cp '$$$.01' seen");
    launchWith({{13, row("0,0,0,0,0,0,0,0,0,1")}});
    const std::string before = bytesOf("t.01");
    RecordFile other{300};
    other.set({10, 1}, "2400");
    putBytes("$$$.01", other.bytes()); // another copy's project

    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());
    main.choose("LBJ_dwg0");
    EXPECT_EQ(answer().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_FALSE(main.visible("Run_Info") || exists("CLbjxx.Pub") || exists("GPLink.txt"));
    EXPECT_TRUE(bytesOf("t.01") == before);

    otherRun.unlock();
    main.choose("LBJ_dwg0");
    answer(Answer::No);
    EXPECT_EQ(takeRuns(), Texts{"DoviGeneral.exe|c:\\zqtemp\\t.01"});
    EXPECT_EQ(RecordFile{installation.WorkDir / "seen"}.text({10, 1}), "1600");
    EXPECT_TRUE(bytesOf("seen") == bytesOf("t.01"));
}

TEST_F(DoviWorkingCopy, TheQuestionBeforeAutoCadHoldsTheWorkingDirectoryUntilAutoCadHasStarted) {
    installStandIns("Dovi");
    launchWith({{13, row("0,0,0,0,0,0,0,0,0,1")}});
    struct Case {
        const char* name;
        Answer answer;
        bool acadInstalled;
        Texts runs;
    };
    const Case cases[] = {{"是", Answer::Yes, true, {"DoviGeneral.exe|c:\\zqtemp\\t.01", "Acad.exe"}},
                          {"否", Answer::No, true, {"DoviGeneral.exe|c:\\zqtemp\\t.01"}},
                          {"AutoCAD missing", Answer::Yes, false, {"DoviGeneral.exe|c:\\zqtemp\\t.01"}}};
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        if (!tried.acadInstalled) remove("C:\\ACAD\\Acad.exe");
        main.choose("LBJ_dwg0");
        ASSERT_TRUE(hasMessage());
        FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
        EXPECT_FALSE(otherRun.tryLock()); // while "…现在是否进入AutoCAD ?" waits
        EXPECT_TRUE(contains(answer(tried.answer).text, "现在是否进入AutoCAD ?"));
        if (!tried.acadInstalled) {
            EXPECT_TRUE(contains(answer().text, "Acad.exe"));
        }
        EXPECT_EQ(takeRuns(), tried.runs);
        EXPECT_TRUE(otherRun.tryLock());
    }
}

TEST_F(DoviWorkingCopy, OnlyTheGeneralDrawingWritesTheFastenerListAndTheComponentRecord) {
    using namespace std::string_literals;
    installStandIns("Dovi");
    // Inlet pipes and a coil heater on the left head.
    launchWith({{11, row("0,0,0,0,0,1")}, {13, row("0,0,0,0,0,0,0,0,0,1")}});
    main.choose("LBJ_dwg0");
    answer(Answer::No);
    takeRuns();
    const std::string list = bytesOf("GPLink.txt"), record = bytesOf("CLbjxx.Pub");
    ASSERT_EQ(readPubData(installation.WorkDir).PubDN, 1600);

    const auto bytesIfAny = [this](std::string_view file) { return exists(file) ? bytesOf(file) : "(none)"s; };
    // A tower's DN 2600, and its list, as its connection-parts choice writes them outside a run.
    const std::string tower = "\2\0\x28\x0A"s + std::string(146, '\0');
    const std::pair<const char*, std::function<void()>> befores[] = {
        {"another program's files",
         [&] {
             putLines("GPLink.txt", {"1", "'tower'"});
             putBytes("CLbjxx.Pub", tower);
         }},
        {"none at all", [&] {
             remove("GPLink.txt");
             remove("CLbjxx.Pub");
         }}};
    for (const auto& [kind, arrange] : befores) {
        SCOPED_TRACE(kind);
        arrange();
        const std::string otherList = bytesIfAny("GPLink.txt"), otherRecord = bytesIfAny("CLbjxx.Pub");
        for (const auto& [item, generator] :
             {std::pair{"LBJ_dwg(0)", "DoviInletPipe.exe"}, std::pair{"LBJ_dwg(2)", "DoviCoilHeater.exe"}}) {
            SCOPED_TRACE(item);
            main.choose(item);
            EXPECT_FALSE(hasMessage());
            EXPECT_EQ(takeRuns(), (Texts{generator, "Acad.exe"}));
            EXPECT_EQ(bytesIfAny("GPLink.txt"), otherList);
            EXPECT_TRUE(bytesIfAny("CLbjxx.Pub") == otherRecord);
        }

        // Both before its generator, and so also where it then fails.
        standIn("Dovi", "GeneralDrawing", {{"error", {"鞍座位置不对"}}});
        main.choose("LBJ_dwg0");
        EXPECT_EQ(takeRuns(), Texts{"DoviGeneral.exe|c:\\zqtemp\\t.01"});
        EXPECT_EQ(bytesIfAny("GPLink.txt"), list);
        EXPECT_TRUE(bytesIfAny("CLbjxx.Pub") == record);
        standIn("Dovi", "GeneralDrawing");
        main.choose("LBJ_dwg0");
        answer(Answer::No);
        takeRuns();
    }
}

TEST_F(DoviWorkingCopy, AComponentDrawingGoesOnOnlyFromTheGeneralDrawingOfTheOpenProjectInThisCopy) {
    installStandIns("Dovi");
    const Records inlets{{13, row("0,0,0,0,0,0,0,1,0,1")}};
    putProject("u.01", inlets);
    putLines("Dovi.ini", {"\"C:\\ZqTemp\\u.01\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"});
    const std::string notRun = "当前项目还没有运行总图，请先运行总图。",
                      otherRun = "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。";
    const auto openU = [this] {
        main.choose("OpenFile");
        answer(Answer::No); // to saving t.01, which the general drawing has saved
        answerFileDialog("C:\\ZqTemp\\u.01");
    };
    const auto makeNew = [this](std::string_view name) {
        main.choose("AddFile");
        answer(Answer::No);
        answerFileDialog(name);
    };
    struct Case {
        const char* name;
        std::function<void()> since;
        const char* project;
        std::string refusal;
    };
    const Case cases[] = {{"another project opened", openU, "c:\\zqtemp\\u.01", notRun}, // as opening names it
                          {"another project's recent item",
                           [this] {
                               main.choose("AppName(0)");
                               answer(Answer::No);
                           },
                           "C:\\ZqTemp\\u.01", notRun},
                          {"saved under another name",
                           [this] {
                               main.choose("SaveFileAs");
                               answerFileDialog("C:\\ZqTemp\\v.01");
                           },
                           "C:\\ZqTemp\\v.01", notRun},
                          {"another project saved under its name",
                           [&] {
                               openU();
                               main.choose("SaveFileAs");
                               answerFileDialog("C:\\ZqTemp\\t.01");
                               EXPECT_TRUE(contains(answer(Answer::Yes).text, "是否要替换它?"));
                           },
                           "C:\\ZqTemp\\t.01", notRun},
                          {"a new project",
                           [&] {
                               makeNew("C:\\ZqTemp\\n.01");
                               EXPECT_TRUE(contains(answer(Answer::Yes).text, "是否创建该文件?"));
                           },
                           "C:\\ZqTemp\\n.01", notRun},
                          {"a new project under its name",
                           [&] {
                               makeNew("C:\\ZqTemp\\t.01");
                               EXPECT_TRUE(contains(answer(Answer::Yes).text, "是否要覆盖该文件?"));
                           },
                           "C:\\ZqTemp\\t.01", notRun},
                          {"an older project converted under its name",
                           [this] {
                               putBytes("t.lyd", "older");
                               standIn("Dovi", "Converter", {}, "cp u.01 t.01");
                               main.choose("OpenFile");
                               answer(Answer::No);
                               answerFileDialog("C:\\ZqTemp\\t.lyd");
                           },
                           "c:\\zqtemp\\t.01", notRun},
                          {"another program's run",
                           [this] {
                               putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"});
                           },
                           "c:\\zqtemp\\t.01", otherRun},
                          {"another program's run, then an older project converted and this one opened again",
                           [&] {
                               putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"});
                               putBytes("w.lyd", "older");
                               standIn("Dovi", "Converter", {}, "cp u.01 w.01");
                               main.choose("OpenFile");
                               answer(Answer::No);
                               answerFileDialog("C:\\ZqTemp\\w.lyd");
                               main.choose("OpenFile");
                               answer(Answer::No);
                               answerFileDialog("C:\\ZqTemp\\t.01");
                           },
                           "c:\\zqtemp\\t.01", otherRun}};
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        launchWith(inlets);
        main.choose("LBJ_dwg0");
        answer(Answer::No);
        takeRuns();
        tried.since();
        takeRuns();
        EXPECT_TRUE(main.enabled("LBJ_dwg(0)")); // as ever once a general drawing has been made

        // Its generator is named no project: it would draw the one of the general drawing.
        const Path project{tried.project};
        const auto bytesIfAny = [this](const std::string& file) {
            return exists(file) ? bytesOf(file) : "none";
        };
        const std::string record = bytesOf("CLbjxx.Pub"), list = bytesOf("GPLink.txt"),
                          copy = bytesOf("$$$.01"), note = bytesIfAny("run.last"),
                          saved = bytesIfAny(project.text());
        const Texts log = main.items("Run_Info");
        for (int click = 0; click < 2; ++click) {
            main.choose("LBJ_dwg(0)");
            EXPECT_EQ(answer().text, tried.refusal);
            EXPECT_EQ(takeRuns(), Texts{});
            EXPECT_EQ(main.items("Run_Info"), log);
            EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record && bytesOf("GPLink.txt") == list &&
                        bytesOf("$$$.01") == copy && bytesIfAny(project.text()) == saved &&
                        bytesIfAny("run.last") == note);
        }

        main.choose("LBJ_dwg0");
        answer(Answer::No);
        main.choose("LBJ_dwg(0)");
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(takeRuns(), (Texts{"DoviGeneral.exe|" + project.text(), "DoviInletPipe.exe", "Acad.exe"}));
        remove("t.lyd");
        putProject("u.01", inlets);
    }
}

TEST_F(DoviWorkingCopy, AGeneralDrawingThatFailsLeavesOnlyTheOpenProjectsOwnEarlierOneToGoOnFrom) {
    installStandIns("Dovi");
    standIn("Dovi", "InletPipeDrawing", {}, "cp drawn seen");
    const std::string spacer(6, ' '), progress = "  正在形成卧式容器总图,请稍候......";
    struct Case {
        const char* name;
        OfficeTest::Leaves leaves;
        const char* script;
        /// What the run list says after the progress lines.
        Texts told;
        /// Whether a component drawing of the same project still goes on, from the last good drawing.
        bool goesOn;
        bool fails = true;
    };
    const Case cases[] = {
        {"an error file", {{"error", {"鞍座位置不对"}}}, "", {"数据错误：", "鞍座位置不对"}, true},
        {"a wrong datum", {{"errid", {"筒体长度,3"}}}, "", {"数据错误：筒体长度"}, true},
        // What it left may be cut short.
        {"a generator killed", {}, "kill -KILL $$", {"程序 DoviGeneral.exe 异常终止，运行没有完成。"}, false},
        // Not a failure: the log is left out, and no earlier drawing's log is listed for it.
        {"no run log", {{"drawn", {"本次"}}}, "", {}, true, false}};
    for (const Case& tried : cases)
        for (const bool again : {true, false}) {
            SCOPED_TRACE(std::string{tried.name} + (again ? ", t drawn again" : ", u drawn after t"));
            const char* project = again ? "c:\\zqtemp\\t.01" : "c:\\zqtemp\\u.01";
            remove("seen");
            standIn("Dovi", "GeneralDrawing", {{"runinfo", {"t的日志"}}, {"drawn", {"t"}}});
            drawTThen(again);

            standIn("Dovi", "GeneralDrawing", tried.leaves, tried.script);
            main.choose("LBJ_dwg0");
            Texts told{spacer, progress, spacer};
            told.insert(told.end(), tried.told.begin(), tried.told.end());
            if (tried.fails) {
                EXPECT_FALSE(hasMessage()); // no question of AutoCAD
                if (!again) main.shoot(tried.name);
            } else {
                EXPECT_TRUE(contains(answer(Answer::No).text, "现在是否进入AutoCAD ?"));
            }
            EXPECT_EQ(takeRuns(), Texts{std::string{"DoviGeneral.exe|"} + project});
            EXPECT_TRUE(main.visible("Run_Info"));
            EXPECT_EQ(main.items("Run_Info"), told);
            main.doubleClick("Run_Info"); // lists no log of the failed drawing, and none of the earlier one
            EXPECT_EQ(main.items("Run_Info"), told);
            EXPECT_TRUE(main.enabled("LBJ_dwg(0)")); // as the inlet pipes have it, whatever the outcome
            // The open project's own, as every general drawing writes it.
            EXPECT_EQ(readPubData(installation.WorkDir).PubDN, again ? 1600 : 2400);

            const std::string record = bytesOf("CLbjxx.Pub"), list = bytesOf("GPLink.txt"),
                              copy = bytesOf("$$$.01"), note = bytesOf("run.last"), saved = bytesOf(project);
            main.choose("LBJ_dwg(0)");
            if (tried.goesOn && (again || !tried.fails)) {
                EXPECT_FALSE(hasMessage());
                EXPECT_EQ(takeRuns(), (Texts{"DoviInletPipe.exe", "Acad.exe"}));
                EXPECT_EQ(linesOf("seen"),
                          Texts{tried.fails ? "t" : "本次"}); // what the last good drawing left
                EXPECT_EQ(readPubData(installation.WorkDir).PubDN, again ? 1600 : 2400);
                putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"});
                main.choose("LBJ_dwg(0)");
                EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");
                EXPECT_EQ(takeRuns(), Texts{});
                continue;
            }
            ASSERT_TRUE(hasMessage()) << "it went on: " << join(takeRuns(), ", ");
            EXPECT_EQ(answer().text, "当前项目上次运行总图没有成功，请先重新运行总图。");
            EXPECT_EQ(takeRuns(), Texts{});
            EXPECT_EQ(main.items("Run_Info"), told);
            EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record && bytesOf("GPLink.txt") == list &&
                        bytesOf("$$$.01") == copy && bytesOf(project) == saved && bytesOf("run.last") == note);

            standIn("Dovi", "GeneralDrawing", {{"runinfo", {"本次日志"}}, {"drawn", {"本次"}}});
            main.choose("LBJ_dwg0");
            answer(Answer::No);
            EXPECT_EQ(main.items("Run_Info"), (Texts{spacer, progress, spacer, "本次日志"}));
            EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record);
            main.choose("LBJ_dwg(0)");
            EXPECT_FALSE(hasMessage());
            EXPECT_EQ(takeRuns(),
                      (Texts{std::string{"DoviGeneral.exe|"} + project, "DoviInletPipe.exe", "Acad.exe"}));
            EXPECT_EQ(linesOf("seen"), Texts{"本次"});
        }
}

TEST_F(DoviWorkingCopy, AGeneralDrawingWhoseGeneratorCannotStartLeavesTheLastGoodOneAsItWas) {
    installStandIns("Dovi");
    const Path settings = installation.file("Programs.ini");
    const std::string installed = bytesOf(settings.text()), from = "GeneralDrawing=DoviGeneral.exe";
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "t drawn again" : "u drawn after t");
        putBytes(settings.text(), installed);
        drawTThen(again);

        std::string missing = installed;
        putBytes(settings.text(),
                 missing.replace(missing.find(from), from.size(), "GeneralDrawing=Nowhere.exe"));
        main.choose("LBJ_dwg0");
        EXPECT_TRUE(contains(answer().text, "Nowhere.exe"));
        main.choose("LBJ_dwg(0)");
        if (again) { // nothing ran that could have changed what t's drawing left
            EXPECT_FALSE(hasMessage());
            EXPECT_EQ(takeRuns(), (Texts{"DoviInletPipe.exe", "Acad.exe"}));
        } else {
            EXPECT_EQ(answer().text, "当前项目上次运行总图没有成功，请先重新运行总图。");
            EXPECT_EQ(takeRuns(), Texts{});
        }
    }
}

} // namespace
} // namespace korvex::dovi
