#include "platform/file_lock.h"
#include "vessels/horizontal/dovi_test.h"

namespace korvex::dovi {
namespace {

using DoviWorkingCopy = Dovi;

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

TEST_F(DoviWorkingCopy, AComponentRunHandsItsGeneratorsItsOwnFiles) {
    installStandIns("Dovi");
    standIn("Dovi", "InletPipeDrawing", {}, "cp GPLink.?xt seen; cp CLbjxx.Pub pub.seen");
    launchWith({{13, row("0,0,0,0,0,0,0,1,0,1")}});
    main.choose("LBJ_dwg0");
    answer(Answer::No);

    const std::string list = bytesOf("GPLink.txt"), record = bytesOf("CLbjxx.Pub");
    putLines("GPLink.txt", {"1", "'other'"}); // as another program's run left them
    putBytes("CLbjxx.Pub", "other");
    main.choose("LBJ_dwg(0)");
    EXPECT_TRUE(bytesOf("seen") == list);
    EXPECT_TRUE(bytesOf("pub.seen") == record);
}

TEST_F(DoviWorkingCopy, AComponentDrawingGoesOnOnlyFromTheGeneralDrawingOfTheOpenProjectInThisCopy) {
    installStandIns("Dovi");
    const Records inlets{{13, row("0,0,0,0,0,0,0,1,0,1")}};
    putProject("u.01", inlets);
    struct Case {
        const char* name;
        std::function<void()> since;
        const char* project;
    };
    const Case cases[] = {{"another project opened",
                           [this] {
                               main.choose("OpenFile");
                               answer(Answer::No); // to saving t.01, which the general drawing has saved
                               answerFileDialog("C:\\ZqTemp\\u.01");
                           },
                           "c:\\zqtemp\\u.01"}, // as opening names it
                          {"saved under another name",
                           [this] {
                               main.choose("SaveFileAs");
                               answerFileDialog("C:\\ZqTemp\\v.01");
                           },
                           "C:\\ZqTemp\\v.01"},
                          {"another program's run",
                           [this] {
                               putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"});
                           },
                           "c:\\zqtemp\\t.01"}};
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        launchWith(inlets);
        main.choose("LBJ_dwg0");
        answer(Answer::No);
        takeRuns();
        tried.since();
        EXPECT_TRUE(main.enabled("LBJ_dwg(0)")); // as ever once a general drawing has been made

        // Its generator is named no project: it would draw the one of the general drawing.
        const std::string record = bytesOf("CLbjxx.Pub"), list = bytesOf("GPLink.txt"),
                          copy = bytesOf("$$$.01"), note = bytesOf("run.last");
        const Texts log = main.items("Run_Info");
        const Path project{tried.project};
        const std::string saved = bytesOf(project.text());
        for (int click = 0; click < 2; ++click) {
            main.choose("LBJ_dwg(0)");
            EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");
            EXPECT_EQ(takeRuns(), Texts{});
            EXPECT_EQ(main.items("Run_Info"), log);
            EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record && bytesOf("GPLink.txt") == list &&
                        bytesOf("$$$.01") == copy && bytesOf(project.text()) == saved &&
                        bytesOf("run.last") == note);
        }

        main.choose("LBJ_dwg0");
        answer(Answer::No);
        main.choose("LBJ_dwg(0)");
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(takeRuns(), (Texts{"DoviGeneral.exe|" + project.text(), "DoviInletPipe.exe", "Acad.exe"}));
    }
}

} // namespace
} // namespace korvex::dovi
