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

} // namespace
} // namespace korvex::dovi
