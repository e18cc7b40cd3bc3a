#include "formats/records.h"
#include "keyboard.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "support/failing_calls.h"
#include "support/office.h"
#include "towers/tower_test.h"

#include <QByteArray>

#include <fmt/core.h>

#include <filesystem>
#include <optional>

namespace korvex {
namespace {

namespace fs = std::filesystem;

const Path lockFile{"C:\\ZqTemp\\run.lock"}, noteFile{"C:\\ZqTemp\\run.last"};

/// Two copies of Trayla on the same drives: one started with its standard files closed, as some launchers
/// start a program, and one started as usual.
class ClosedStandardFiles : public OfficeTest {
protected:
    ClosedStandardFiles() {
        installStandIns("Trayla");
        for (const auto& [file, title] : {std::pair{"t1.091", "T1"}, std::pair{"t2.091", "T2"}}) {
            RecordFile tower{500};
            tower.set({7, 1}, "650");
            tower.set({192, 1}, title);
            putBytes(file, tower.bytes());
        }
    }

    static void openTower(VirtualScreen& screen, const std::string& program, const std::string& file) {
        screen.start(program);
        EXPECT_EQ(screen.awaitWindow(), "筛板塔");
        chooseInMenus(screen, 0, 1);
        openInFileDialog(screen, "打开数据文件", file);
    }

    std::string pidIn(std::string_view file) const {
        return awaitFile(file) ? QByteArray::fromStdString(bytesOf(file)).trimmed().toStdString() : "0";
    }

    VirtualScreen closed, usual;
};

TEST_F(ClosedStandardFiles, TheLockLastsUntilAGeneratorsLingeringChildHasEndedAlsoWithItsProgramKilled) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        for (const char* file : {"go", "child.pid", "generator.pid", "late.txt", "tower.runs"}) remove(file);
        // 总图's generator. Its first run leaves a child in a session of its own, which writes once the test
        // lets it; and ends, or waits until it is killed with its program.
        putBytes("linger", "");
        standIn("Trayla", "SecondStageProgram", {},
                fmt::format("echo run >> tower.runs\n"
                            "if [ -e linger ]; then\n"
                            "  rm linger; echo $$ > generator.pid;\n"
                            "  setsid sh -c 'echo $$ > child.pid; {}; echo late > late.txt' "
                            "</dev/null >/dev/null 2>&1 &\n"
                            "  while [ ! -s child.pid ]; do sleep 0.05; done\n"
                            "  {}\n"
                            "fi",
                            untilWritten("go"), killed ? untilWritten("never") : ""));
        openTower(closed, CLOSED_STANDARD_FILES "/Trayla", "t1.091");
        openTower(usual, "Trayla", "t2.091");

        chooseInMenus(closed, 1, 0);
        const std::string generator = pidIn("generator.pid"), child = pidIn("child.pid");
        if (killed) {
            closed.kill();
        } else {
            EXPECT_TRUE(soon([&] { return !OfficeTest::lives(generator); }));
            closed.settle(); // once 总图 has ended, and its program has let its lock go
        }
        EXPECT_TRUE(soon([&] { return !OfficeTest::lives(generator); }));

        // While the child lives, the lock is held, and the other copy's 总图 is refused and runs nothing.
        ASSERT_TRUE(OfficeTest::lives(child));
        EXPECT_TRUE(runUnderWay());
        chooseInMenus(usual, 1, 0);
        EXPECT_EQ(usual.awaitWindow(), "警告");
        answerBox(usual, "警告");
        EXPECT_EQ(bytesOf("tower.runs"), "run\n");

        // Once it has ended, the next run goes.
        putLines("go", {});
        EXPECT_TRUE(soon([&] { return !OfficeTest::lives(child); }));
        EXPECT_TRUE(exists("late.txt"));
        EXPECT_FALSE(runUnderWay());
        usual.backToFirst();
        chooseInMenus(usual, 1, 0);
        EXPECT_TRUE(soon([&] { return bytesOf("tower.runs") == "run\nrun\n"; }));
        EXPECT_TRUE(awaitEndOfRun());
    }
    EXPECT_EQ(bytesOf("run.lock"), ""); // the lock's own file, which stays between runs
}

} // namespace

namespace towers {
namespace {

/// Trayla, whose 总图 takes the run lock.
using TowerLock = TowerTest;

TEST_F(TowerLock, OnAFileSystemThatLocksOnlyOpeningsForWritingTheGeneralDrawingRunsWhereTheLockCanBeWritten) {
    installStandIns("Trayla");
    launchWith({{{7, 1}, "650"}});
    const std::string lock = hostPath(lockFile);
    for (const std::optional<std::string>& there :
         {std::optional<std::string>{}, std::optional{std::string(777, 'd')}}) {
        SCOPED_TRACE(there ? "a designer's file" : "nothing");
        remove("run.lock");
        if (there) putBytes("run.lock", *there);
        withLocksOnlyForWriting(installation.WorkDir, [&] { main.choose("Asemble"); });
        EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
        EXPECT_EQ(bytesOf("run.lock"), there.value_or(""));
    }

    // A lock that cannot be opened for writing there is refused for what keeps it from being opened so, and
    // stays as it is.
    putBytes("run.lock", "kept");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    withPermissions(lockFile, readOnly, [&] {
        withLocksOnlyForWriting(installation.WorkDir, [&] {
            main.choose("Asemble");
            EXPECT_EQ(answer().text, "无法锁定文件 C:\\ZqTemp\\run.lock：没有写入权限。");
        });
        EXPECT_EQ(fs::status(lock).permissions(), readOnly);
    });
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_EQ(bytesOf("run.lock"), "kept");
}

TEST_F(TowerLock, AFileThatComesToTheLockOrTheNoteDuringTheGeneralDrawingIsTakenForWhatItIs) {
    installStandIns("Trayla");
    launchWith({{{7, 1}, "650"}});
    for (const int look : {1, 2}) {
        SCOPED_TRACE(fmt::format("after look {}", look));
        // A designer's file at the lock's name is locked, and the run goes.
        remove("run.lock");
        bool came = false;
        withArrivalAfterLook(
            look, lockFile, [&] { putBytes("run.lock", "a designer's"), came = true; },
            [&] { main.choose("Asemble"); });
        EXPECT_TRUE(came);
        EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
        EXPECT_EQ(bytesOf("run.lock"), "a designer's");

        // At the note's, it is judged as what it is, and no link.
        remove("run.last");
        came = false;
        withArrivalAfterLook(
            look, noteFile, [&] { putBytes("run.last", "设备清单 T-101\r\n"), came = true; },
            [&] { main.choose("Asemble"); });
        EXPECT_TRUE(came);
        EXPECT_EQ(answer().text, inTheWay("run.last"));
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_EQ(bytesOf("run.last"), "设备清单 T-101\r\n");
        remove("run.last");
    }
}

} // namespace
} // namespace towers
} // namespace korvex
