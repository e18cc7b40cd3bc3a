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

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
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
            (void)runAndWait(workDir / "Generator.exe", {}, workDir);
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

    // Where no opening for writing can be had, what keeps it from being had is told, and the name stays as
    // it is. The rights bind as they bind the designer.
    using fs::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    const auto withRights = [](const Path& path, perms rights) {
        return [=](const std::function<void()>& action) { withPermissions(path, rights, action); };
    };
    const auto asItIs = [](const std::function<void()>& action) { action(); };
    const auto onAReadOnlyDisk = [](const std::function<void()>& action) { withReadOnlyDisk(workDir, action); };
    const struct {
        const char* what;
        /// What is at the name: a file of these bytes, of another user where `others` is set, or a directory.
        std::optional<std::string> there;
        std::function<void(const std::function<void()>&)> within;
        std::string said;
        bool others = false;
        bool directory = false;
    } refusals[] = {
        {"a read-only lock", "kept", withRights(lockFile, readOnly), "没有写入权限"},
        {"another designer's lock", "kept", withRights(lockFile, readOnly | perms::owner_write), "没有写入权限",
         true},
        {"a directory", std::nullopt, asItIs, "该名称是一个目录", false, true},
        {"the lock of an earlier run on a read-only disk", "", onAReadOnlyDisk, "磁盘只读"},
        {"nothing, on a read-only disk", std::nullopt, onAReadOnlyDisk, "磁盘只读"},
        {"nothing, in a directory that cannot be written", std::nullopt,
         withRights(workDir, perms::owner_read | perms::owner_exec), "没有写入权限"},
    };
    for (const auto& [what, there, within, cause, others, directory] : refusals) {
        SCOPED_TRACE(what);
        remove("run.lock");
        if (there) putBytes("run.lock", *there);
        if (directory) fs::create_directory(lock);
        if (others) {
            ASSERT_EQ(chown(lock.c_str(), 1000, 1000), 0);
        }
        const bool anything = there || directory;
        const fs::file_time_type written =
            anything ? fs::last_write_time(lock) - std::chrono::hours{24} : fs::file_time_type{};
        if (anything) fs::last_write_time(lock, written);
        const std::string said = fmt::format("无法锁定文件 C:\\ZqTemp\\run.lock：{}。", cause);
        within([&] {
            const perms rights = fs::status(lock).permissions();
            withLocksOnlyForWriting(workDir, [&] {
                EXPECT_EQ(tryToRun(), said);
                EXPECT_EQ(RunLock::obstacle(workDir), said);
            });
            EXPECT_EQ(fs::status(lock).permissions(), rights);
        });
        EXPECT_FALSE(RunLock::heldHere(workDir));
        EXPECT_EQ(fs::exists(lock), anything);
        if (there) {
            EXPECT_EQ(bytesOf("run.lock"), *there);
        }
        if (directory) {
            EXPECT_TRUE(fs::is_empty(lock));
        }
        if (anything) {
            EXPECT_EQ(fs::last_write_time(lock), written);
        }
        if (others) {
            struct stat owned {};
            ASSERT_EQ(::stat(lock.c_str(), &owned), 0);
            EXPECT_EQ(owned.st_uid, 1000U);
        }
        fs::remove_all(lock);
    }
}

TEST_F(LockOpenings, WhereTheStatusOfAnOpeningOfTheLockOrTheNoteFailsTheRunIsRefusedWithItsCause) {
    const std::string othersNote = "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n";
    const struct {
        Path file;
        std::string refused;
    } files[] = {{lockFile, "无法锁定文件 C:\\ZqTemp\\run.lock：{}。"},
                 {noteFile, "无法写入文件 C:\\ZqTemp\\run.last：{}。"}};
    const std::pair<int, const char*> errors[] = {{ESTALE, "网络上的文件已被移走或替换"},
                                                  {EIO, "磁盘读写错误"}};
    const auto leaveFiles = [&] {
        putBytes("run.lock", "");
        putBytes("run.last", othersNote);
    };
    for (const auto& [file, refused] : files)
        for (const auto& [error, cause] : errors) {
            // Each look at an opening, the first that fails, whatever the others would have told.
            int from = 1;
            for (;; ++from) {
                SCOPED_TRACE(fmt::format("{}, error {}, from look {}", file.text(), error, from));
                leaveFiles();
                std::optional<RunLock> run;
                std::string said;
                const bool failed = withFailingStatus(error, file, from, [&] {
                    try {
                        run = RunLock::take(workDir, "C:\\ZqTemp\\B.091");
                    } catch (const Failure& refusal) {
                        said = refusal.what();
                    }
                });
                if (!failed) {
                    EXPECT_TRUE(run && RunLock::heldHere(workDir));
                    break;
                }
                EXPECT_FALSE(run);
                EXPECT_EQ(said, fmt::format(fmt::runtime(refused), cause));
                EXPECT_FALSE(RunLock::heldHere(workDir));
                EXPECT_EQ(bytesOf("run.lock"), "");
                // The other program's note stays, or names nobody: a run that was refused is not ours.
                EXPECT_TRUE(bytesOf("run.last") == othersNote || bytesOf("run.last").empty());
                EXPECT_FALSE(RunLock::lastRunIsOurs(workDir, "C:\\ZqTemp\\B.091"));
            }
            EXPECT_GE(from, file == lockFile ? 3 : 5);

            leaveFiles();
            EXPECT_TRUE(withFailingStatus(error, file, 1, [&] {
                EXPECT_EQ(RunLock::obstacle(workDir), fmt::format(fmt::runtime(refused), cause));
            }));
            EXPECT_TRUE(bytesOf("run.last") == othersNote);
        }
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
