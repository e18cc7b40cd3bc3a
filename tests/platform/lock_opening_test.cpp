#include "formats/text.h"
#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "support/failing_calls.h"
#include "support/office.h"

#include <QProcess>

#include <fmt/core.h>

#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace korvex {
namespace {

namespace fs = std::filesystem;

using LockOpenings = OfficeTest;

const Path workDir{"C:\\ZqTemp\\"};
const Path lockFile{"C:\\ZqTemp\\run.lock"}, noteFile{"C:\\ZqTemp\\run.last"};

/// What a run says of the working directory: "taken", or why it is refused. Meanwhile the run's lock is
/// held against every other opening.
std::string tryToRun() {
    try {
        const RunLock run = RunLock::take(workDir, "C:\\ZqTemp\\B.091");
        FileLock other{lockFile};
        if (other.tryLock()) return "taken, but not held";
    } catch (const Failure& refused) {
        return refused.what();
    }
    return "taken";
}

/// Runs `action` as a program started without standard input does, whose first opening is descriptor 0.
void withoutStandardInput(const std::function<void()>& action) {
    struct Restore {
        int saved = dup(STDIN_FILENO);
        ~Restore() {
            dup2(saved, STDIN_FILENO);
            close(saved);
        }
    } restore;
    close(STDIN_FILENO);
    action();
}

TEST_F(LockOpenings, AreNoneOfTheStandardFilesSoThatEveryProgramThatARunWaitsForHoldsTheLock) {
    // A generator that notes the files it holds open.
    putBytes("Generator.exe", "#!/bin/sh\nfor fd in /proc/$$/fd/*; do readlink \"$fd\"; done > held.txt\n");
    fs::permissions(hostPath(workDir / "Generator.exe"), fs::perms::owner_all);
    const std::string lock = fs::weakly_canonical(hostPath(lockFile)).string();
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "made" : "already there");
        if (made)
            remove("run.lock");
        else
            putBytes("run.lock", "a designer's");
        withoutStandardInput([&] {
            const RunLock run = RunLock::take(workDir);
            for (const RunLock::Opening opening : RunLock::openings()) {
                EXPECT_GT(opening, STDERR_FILENO);
                EXPECT_TRUE(fcntl(opening, F_GETFD) & FD_CLOEXEC); // nothing but a run's programs get it
            }
            runAndWait(workDir / "Generator.exe", {}, workDir);
        });
        EXPECT_TRUE(contains(bytesOf("held.txt"), lock + "\n")) << bytesOf("held.txt");
        EXPECT_EQ(bytesOf("run.lock"), made ? "" : "a designer's");
        remove("held.txt");
    }
}

TEST_F(LockOpenings, OfAProgramStartedWithoutItsStandardFilesLastUntilWhatItsRunLeftBehindHasEnded) {
    const std::string generator = hostPath(workDir / "Generator.exe");
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        // The note that this test's own run leaves is no program's of the suite.
        for (const char* file : {"go", "work.pid", "work.txt", "run.last"}) remove(file);
        // A generator that leaves its work running in a session of its own, until the test lets it end; and
        // ends, or kills the program that waits for it.
        putBytes(
            "Generator.exe",
            fmt::format(
                "#!/bin/sh\n"
                "setsid sh -c 'echo $$ > work.pid; {}; echo done > work.txt' </dev/null >/dev/null 2>&1 &\n"
                "while [ ! -s work.pid ]; do sleep 0.05; done\n"
                "{}",
                untilWritten("go"), killed ? "kill -9 $PPID\n" : ""));
        fs::permissions(generator, fs::perms::owner_all);

        // A program that takes the run lock and waits for the generator, started as some launchers start a
        // program: with its standard input, output and error closed. Having no window, it opens its lock among
        // its first files; a program with windows has given those descriptors to its display's connection and
        // its event wakeups by then.
        QProcess program;
        program.start("/bin/sh", {"-c", "exec 0<&- 1>&- 2>&-; exec \"$0\" \"$@\"", WAITING_RUN,
                                  QString::fromStdString(workDir.text()),
                                  QString::fromStdString((workDir / "Generator.exe").text())});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);

        const std::string work = QByteArray::fromStdString(bytesOf("work.pid")).trimmed().toStdString();
        ASSERT_TRUE(OfficeTest::lives(work));
        EXPECT_EQ(tryToRun(), "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
        putBytes("go", "");
        EXPECT_TRUE(soon([&] { return !OfficeTest::lives(work); }));
        EXPECT_TRUE(exists("work.txt"));
        EXPECT_EQ(tryToRun(), "taken");
    }
}

constexpr auto notLockable = "无法锁定文件 C:\\ZqTemp\\run.lock：文件系统不允许锁定。";

TEST_F(LockOpenings, OnAFileSystemThatLocksOnlyOpeningsForWritingAreForWritingWhereTheFileAllowsIt) {
    const std::string lock = hostPath(lockFile);
    const struct {
        const char* what;
        std::optional<std::string> there;
    } cases[] = {
        {"nothing", std::nullopt},
        {"the lock of an earlier run", ""},
        {"a designer's file", std::string(777, 'd')},
    };
    for (const auto& [what, there] : cases) {
        SCOPED_TRACE(what);
        remove("run.lock");
        if (there) putBytes("run.lock", *there);
        withLocksOnlyForWriting(workDir, [&] {
            EXPECT_EQ(tryToRun(), "taken");
            EXPECT_EQ(RunLock::obstacle(workDir), "");
        });
        EXPECT_EQ(bytesOf("run.lock"), there.value_or(""));
        EXPECT_EQ(fs::status(lock).permissions() & fs::perms::owner_write, fs::perms::owner_write);
    }

    // One that cannot be opened for writing there is told in words, and stays as it is.
    putBytes("run.lock", "kept");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::last_write_time(lock, fs::file_time_type::clock::now() - std::chrono::hours{24});
    const fs::file_time_type written = fs::last_write_time(lock);
    // As the designer, whom the rights of files bind.
    withPermissions(lockFile, readOnly, [&] {
        withLocksOnlyForWriting(workDir, [&] {
            EXPECT_EQ(tryToRun(), notLockable);
            EXPECT_EQ(RunLock::obstacle(workDir), notLockable);
        });
        EXPECT_EQ(fs::status(lock).permissions(), readOnly);
    });
    EXPECT_FALSE(RunLock::heldHere(workDir));
    EXPECT_EQ(bytesOf("run.lock"), "kept");
    EXPECT_EQ(fs::last_write_time(lock), written);
}

TEST_F(LockOpenings, ANameThatAFileTakesBetweenTheLooksOfATakeIsTakenForThatFile) {
    const std::string designers = "设备清单 T-101\r\n";
    const std::string othersNote = "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n";
    const struct {
        const char* what;
        Path file;
        std::string comes;
        /// What the run says; and what the file then holds, where it is not what came.
        std::string said;
        bool noteReplaced = false;
    } cases[] = {
        {"a designer's file at the lock", lockFile, std::string(777, 'd'), "taken"},
        {"an empty lock", lockFile, "", "taken"},
        {"an empty note", noteFile, "", "taken", true},
        {"another program's note", noteFile, othersNote, "taken", true},
        {"a designer's file at the note", noteFile, designers, inTheWay("run.last")},
    };
    for (const auto& [what, file, comes, said, noteReplaced] : cases)
        for (const int look : {1, 2}) {
            SCOPED_TRACE(fmt::format("{}, after look {}", what, look));
            remove("run.lock");
            remove("run.last");
            bool came = false;
            withArrivalAfterLook(
                look, file, [&] { putBytes(file.text(), comes), came = true; },
                [&] { EXPECT_EQ(tryToRun(), said); });
            EXPECT_TRUE(came);
            if (noteReplaced)
                EXPECT_TRUE(RunLock::lastRunIsOurs(workDir, "C:\\ZqTemp\\B.091")) << bytesOf("run.last");
            else
                EXPECT_TRUE(bytesOf(file.text()) == comes);
        }
}

} // namespace
} // namespace korvex
