#include "shared/suite/project_run.h"

#include "platform/file_lock.h"
#include "support/failing_calls.h"
#include "support/office.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvex {
namespace {

const Path a{"C:\\P\\A.091"}, b{"C:\\P\\B.091"};

/// What a follow-on command of the open project says: nothing where it goes on, else its refusal.
std::string refusal(const ProjectRun& run, const Path& open) {
    try {
        run.require(open);
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(ProjectRun, GoesOnFromTheOpenProjectsLastGoodRunUntilAnotherProjectRunsOrTakesItsName) {
    const std::string notYet = "当前项目还没有运行总图，请先运行总图。";
    const std::string failed = "当前项目上次运行总图没有成功，请先重新运行总图。";
    const auto expect = [](const ProjectRun& run, const Path& open, const std::string& said, const char* what) {
        EXPECT_EQ(refusal(run, open), said) << what;
        EXPECT_EQ(run.isFor(open), said.empty()) << what;
    };
    const Path workDir{"C:\\ZqTemp"};
    expect(ProjectRun{workDir}, a, notYet, "nothing run");

    // Each step after A's run has succeeded.
    const struct {
        const char* what;
        std::function<void(ProjectRun&)> then;
        Path open;
        std::string said;
    } cases[] = {
        {"A open", [](ProjectRun&) {}, a, ""},
        {"A open, in other letters", [](ProjectRun&) {}, Path{"c:\\p\\a.091"}, ""},
        {"B open", [](ProjectRun&) {}, b, notYet},
        {"B's run fails", [](ProjectRun& run) { run.begin(b); }, b, failed},
        {"B's run fails, A open again", [](ProjectRun& run) { run.begin(b); }, a, notYet},
        // What is there is A's: its earlier files, and what the failed run got to.
        {"A's second run fails", [](ProjectRun& run) { run.begin(a); }, a, ""},
        {"A's second run is cut short",
         [](ProjectRun& run) {
             run.begin(a);
             run.discard();
         },
         a, failed},
        {"B's run fails, then A's",
         [](ProjectRun& run) {
             run.begin(b);
             run.begin(a);
         },
         a, failed},
        {"B saved as A", [](ProjectRun& run) { run.savedAs(b, a); }, a, notYet},
        {"B saved as A, where a run follows its project", [](ProjectRun& run) { run.savedAs(b, a, true); }, a,
         notYet},
        {"A saved as B", [](ProjectRun& run) { run.savedAs(a, b); }, b, notYet},
        {"A saved as B, where a run follows its project", [](ProjectRun& run) { run.savedAs(a, b, true); }, b,
         ""},
        {"A saved as itself", [](ProjectRun& run) { run.savedAs(a, Path{"C:\\P\\a.091"}); }, a, ""},
        {"a new project made as A", [](ProjectRun& run) { run.madeAs(a); }, a, notYet},
        {"a new project made as B", [](ProjectRun& run) { run.madeAs(b); }, a, ""},
        {"forgotten", [](ProjectRun& run) { run.forget(); }, a, notYet},
        {"B's files adopted", [](ProjectRun& run) { run.adopt(b); }, b, ""},
        {"B's files adopted, A open again", [](ProjectRun& run) { run.adopt(b); }, a, notYet},
    };
    for (const auto& test : cases) {
        ProjectRun run{workDir};
        run.begin(a);
        run.succeed();
        test.then(run);
        expect(run, test.open, test.said, test.what);
    }
}

using ProjectRuns = OfficeTest;

TEST_F(ProjectRuns,
       ForgetTheLastRunWhereAnotherProgramRanBeforeTheRerunAndNameTheProjectOnlyOnceARunHasSucceeded) {
    const Path workDir{"C:\\ZqTemp"};
    ProjectRun run{workDir};
    const auto runA = [&](bool succeeds) {
        const RunLock held = RunLock::take(workDir, a.text());
        run.begin(a);
        EXPECT_EQ(lastRunNote().project, "") << "names no project while it runs";
        if (succeeds) run.succeed();
    };
    runA(true);
    EXPECT_EQ(lastRunNote().project, "C:\\P\\A.091");
    runA(false);
    EXPECT_EQ(refusal(run, a), "");
    EXPECT_EQ(lastRunNote().project, "");

    runA(true);
    putBytes("run.last", "Erecta\r\n1\r\nV.02\r\n"); // another program's run since
    runA(false);
    EXPECT_EQ(refusal(run, a), "当前项目上次运行总图没有成功，请先重新运行总图。");
}

TEST_F(ProjectRuns, ForgetTheLastRunAtAnyHoldThatReplacesAnotherProgramsNoteAndLetItNameOnlyAGoodRun) {
    const Path workDir{"C:\\ZqTemp"};
    const std::string overwritten = "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。";
    const auto anotherProgramRuns = [this] { putBytes("run.last", "Trayla\r\n1\r\nC:\\ZqTemp\\T1.091\r\n"); };
    ProjectRun run{workDir};
    const auto runA = [&](bool succeeds) {
        const RunLock held = RunLock::take(workDir, a.text());
        run.begin(a);
        if (succeeds) run.succeed();
    };

    // A hold that goes on from the last run leaves another's note, which tells the next hold the same.
    runA(true);
    anotherProgramRuns();
    EXPECT_FALSE(RunLock::resume(workDir, a.text()));
    EXPECT_EQ(refusal(run, a), "");
    // Any other hold replaces it, whatever it holds the lock for, and what it told is kept here.
    {
        const RunLock held = RunLock::take(workDir, a.text());
        run.held(a);
        EXPECT_EQ(lastRunNote().project, "") << "names no project";
    }
    EXPECT_EQ(refusal(run, a), overwritten);
    EXPECT_EQ(run.overwritten().what(), overwritten);
    runA(false);
    EXPECT_EQ(refusal(run, a), "当前项目上次运行总图没有成功，请先重新运行总图。");

    // So does a hold for no project; what keeps its own files forgets nothing.
    ProjectRun kept{workDir, {.keepsItsFiles = true}};
    runA(true);
    kept.adopt(a);
    anotherProgramRuns();
    (void)RunLock::take(workDir);
    EXPECT_EQ(refusal(run, a), overwritten);
    EXPECT_EQ(refusal(kept, a), "");

    // A hold between runs names the project only after a good one.
    runA(true);
    {
        const RunLock held = RunLock::take(workDir, a.text());
        run.held(a);
    }
    EXPECT_EQ(lastRunNote().project, "C:\\P\\A.091");
    runA(false);
    {
        const RunLock held = RunLock::take(workDir, a.text());
        run.held(a);
    }
    EXPECT_EQ(refusal(run, a), "") << "a rerun that failed in its own check";
    EXPECT_EQ(lastRunNote().project, "");

    // Where the note of a good run cannot be written, the refusal that follows says so.
    {
        const RunLock held = RunLock::take(workDir, a.text());
        run.begin(a);
        withReadOnlyDisk(workDir, [&] { run.succeed(); });
    }
    putBytes("run.last", ""); // as a write that failed half way leaves it
    EXPECT_FALSE(RunLock::resume(workDir, a.text()));
    const std::string told = run.overwritten().what();
    EXPECT_TRUE(told.starts_with("无法写入文件 C:\\ZqTemp\\run.last：")) << told;
    EXPECT_TRUE(told.ends_with("无法确定工作目录中的中间文件没有被另一个程序改写，请先重新运行总图。")) << told;

    // So does one at a later hold, or as a rerun begins, which fails there.
    for (const auto& write :
         std::initializer_list<std::function<void()>>{[&] { run.held(a); }, [&] { run.begin(a); }}) {
        runA(true);
        {
            const RunLock held = RunLock::take(workDir, a.text());
            withReadOnlyDisk(workDir, [&] { EXPECT_THROW(write(), Failure); });
        }
        putBytes("run.last", "");
        EXPECT_FALSE(RunLock::resume(workDir, a.text()));
        EXPECT_EQ(run.overwritten().what(), told);
    }
}

} // namespace
} // namespace korvex
