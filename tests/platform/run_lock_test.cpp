#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "support/failing_calls.h"
#include "support/office.h"

#include <QProcess>
#include <fmt/core.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace korvex {
namespace {

using RunLocks = OfficeTest;

const Path workDir{"C:\\ZqTemp\\"};

TEST_F(RunLocks, NestWithinAProgramAndRefuseWhileAnotherProgramRuns) {
    {
        RunLock outer = RunLock::take(workDir, "C:\\Data\\A.091");
        RunLock inner = RunLock::take(Path{"c:\\zqtemp"}); // the same directory, spelled otherwise
        inner.release();
        EXPECT_TRUE(RunLock::heldHere(workDir)); // until the outermost hold ends
        FileLock other{Path{"C:\\ZqTemp\\run.lock"}};
        EXPECT_FALSE(other.tryLock());
    }
    EXPECT_FALSE(RunLock::heldHere(workDir));

    FileLock other = otherProgramsRun();
    try {
        (void)RunLock::take(workDir);
        ADD_FAILURE() << "taken";
    } catch (const Failure& refused) {
        EXPECT_STREQ(refused.what(), "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    }
    other.unlock();
    EXPECT_TRUE(RunLock::take(workDir).held());
}

/// What a run says of the directory: "taken", or why it is refused.
std::string tryToRun(std::string_view project = "C:\\ZqTemp\\B.091") {
    try {
        (void)RunLock::take(workDir, project);
    } catch (const Failure& refused) {
        return refused.what();
    }
    return "taken";
}

/// What a file is, as far as anybody could tell that it changed.
struct Kept {
    std::string bytes;
    std::filesystem::perms rights;
    std::filesystem::file_time_type written;
};

Kept keptOf(const std::string& host) {
    namespace fs = std::filesystem;
    return {fs::is_regular_file(host) ? korvex::readBytes(fromHostPath(host)) : std::string{},
            fs::status(host).permissions(), fs::last_write_time(host)};
}

void expectKept(const std::string& host, const Kept& was) {
    const Kept now = keptOf(host);
    EXPECT_TRUE(now.bytes == was.bytes) << host;
    EXPECT_EQ(now.rights, was.rights) << host;
    EXPECT_EQ(now.written, was.written) << host;
}

TEST_F(RunLocks, GoAheadOnWhateverIsAtTheLocksNameAndLeaveItAsItIs) {
    namespace fs = std::filesystem;
    using fs::perms;
    const std::string lock = hostPath(Path{"C:\\ZqTemp\\run.lock"});
    const std::string memo = hostPath(Path{"C:\\proj\\memo.txt"});
    makeDirectory(Path{"C:\\proj"});
    const auto dayOld = [](const std::string& host) {
        fs::last_write_time(host, fs::file_time_type::clock::now() - std::chrono::hours{24});
    };
    std::string lockLike = "1\nmeasure\n";
    while (lockLike.size() < 84632) lockLike += "22\n";
    struct Case {
        const char* what;
        std::function<void()> leave;
        /// The file whose bytes, rights and time must stay: the lock's, or the one at the end of its link.
        std::string kept;
    };
    const std::vector<Case> cases{
        {"a designer's file", [&] { putBytes("run.lock", std::string(777, 'd')); }, lock},
        {"a project in capitals", [&] { putBytes("RUN.LOCK", std::string(3 * 1102, ' ')); },
         hostPath(Path{"C:\\ZqTemp\\RUN.LOCK"})},
        {"a read-only file", [&] { putBytes("run.lock", "kept"), fs::permissions(lock, perms::owner_read); },
         lock},
        {"the lock an older program left", [&] { putBytes("run.lock", "2026\nTrayla\n"), dayOld(lock); }, lock},
        {"such a lock that a power loss cut",
         [&] { putBytes("run.lock", "4194300\nTrayla\n" + std::string(8, '\0')), dayOld(lock); }, lock},
        {"a long file that starts as such a lock", [&] { putBytes("run.lock", lockLike); }, lock},
        {"a file of nothing but NULs", [&] { putBytes("run.lock", std::string(20, '\0')); }, lock},
        {"an empty file", [&] { putBytes("run.lock", ""); }, lock},
        {"a directory", [&] { makeDirectory(Path{"C:\\ZqTemp\\run.lock"}); }, lock},
        {"a link to a designer's memo",
         [&] {
             putBytes("C:\\proj\\memo.txt", "2026\nTrayla\n"), dayOld(memo), fs::create_symlink(memo, lock);
         },
         memo},
        {"a hard link to it",
         [&] { putBytes("C:\\proj\\memo.txt", "2026\nTrayla\n"), fs::create_hard_link(memo, lock); }, memo},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.leave();
        const Kept was = keptOf(row.kept);
        const bool link = fs::is_symlink(lock);
        {
            const RunLock run = RunLock::take(workDir, "C:\\ZqTemp\\B.091");
            FileLock other{Path{"C:\\ZqTemp\\run.lock"}};
            EXPECT_FALSE(other.tryLock()); // held all the same
            RunFile list{Path{"GPLink.txt"}};
            list.write("mine");
        }
        EXPECT_EQ(bytesOf("GPLink.txt"), "mine");
        expectKept(row.kept, was);
        EXPECT_EQ(fs::is_symlink(lock), link);
        // And once more, now that it is let go; also by the questions that need no run.
        EXPECT_EQ(tryToRun(), "taken");
        EXPECT_EQ(RunLock::obstacle(workDir), "");
        EXPECT_TRUE(RunLock::unlessOtherRun(workDir, [] {}));
        expectKept(row.kept, was);
        fs::permissions(row.kept, perms::owner_all);
        remove("run.lock");
        fs::remove(memo);
        remove("GPLink.txt");
    }

    // Where nothing is there, it is made, empty, and stays so between runs.
    EXPECT_EQ(tryToRun(), "taken");
    EXPECT_EQ(bytesOf("run.lock"), "");
    EXPECT_EQ(tryToRun(), "taken");
    EXPECT_EQ(bytesOf("run.lock"), "");
}

TEST_F(RunLocks, AreRefusedWithTheCauseWhereTheNameCannotBeOpenedAndLocked) {
    namespace fs = std::filesystem;
    using fs::perms;
    const std::string lock = hostPath(Path{"C:\\ZqTemp\\run.lock"});
    const perms searchOnly = perms::owner_read | perms::owner_exec;
    struct Case {
        const char* what;
        std::function<void()> leave;
        /// What the directory allows meanwhile.
        perms directory;
        std::string said;
    };
    const std::vector<Case> cases{
        {"none, where nothing can be made", [] {}, searchOnly,
         "无法锁定文件 C:\\ZqTemp\\run.lock：没有写入权限。"},
        {"a link to nothing", [&] { fs::create_symlink("nowhere", lock); }, perms::owner_all,
         "无法锁定文件 C:\\ZqTemp\\run.lock：路径不存在。"},
        {"a file that cannot be read", [&] { putBytes("run.lock", "x"), fs::permissions(lock, perms::none); },
         perms::owner_all, "无法锁定文件 C:\\ZqTemp\\run.lock：没有读取权限。"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.leave();
        const bool link = fs::is_symlink(lock);
        const perms rights = fs::symlink_status(lock).permissions();
        // As the designer, whom the rights of files bind.
        withPermissions(workDir, row.directory, [&] { EXPECT_EQ(tryToRun(), row.said); });
        EXPECT_FALSE(RunLock::heldHere(workDir));
        EXPECT_EQ(fs::is_symlink(lock), link);
        EXPECT_EQ(fs::symlink_status(lock).permissions(), rights);
        EXPECT_FALSE(exists("nowhere"));
        withPermissions(workDir, row.directory, [&] { EXPECT_EQ(RunLock::obstacle(workDir), row.said); });
        // A write outside a run goes ahead.
        RunFile list{Path{"GPLink.txt"}};
        list.write("mine");
        EXPECT_EQ(bytesOf("GPLink.txt"), "mine");
        if (fs::exists(lock)) fs::permissions(lock, perms::owner_all);
        fs::remove(lock);
        remove("GPLink.txt");
    }

    // Another program holds it, whatever its file says meanwhile.
    FileLock other = otherProgramsRun();
    for (const std::string& says : {std::string{}, std::string{"garbled"}}) {
        putBytes("run.lock", says);
        EXPECT_EQ(tryToRun(), "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
        EXPECT_EQ(bytesOf("run.lock"), says);
    }
}

TEST_F(RunLocks, LockTheFileNowAtTheNameWhereAnotherHasTakenItsPlaceMeanwhile) {
    namespace fs = std::filesystem;
    const std::string project(3 * 1102, ' ');
    putBytes("run.lock", "memo");
    putBytes("C:\\ZqTemp\\B.tmp", project);
    const Path lock{"C:\\ZqTemp\\run.lock"};
    // The file that the run opens first, which an older installation's Save As then replaces.
    const int first = ::open(hostPath(lock).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(first, 0);
    withStepAfterLock(
        lock, [&] { fs::rename(hostPath(Path{"C:\\ZqTemp\\B.tmp"}), hostPath(lock)); },
        [&] {
            const RunLock run = RunLock::take(workDir);
            FileLock other{lock};
            EXPECT_FALSE(other.tryLock());                   // the file now there is locked
            EXPECT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0); // and the one that it replaced let go
        });
    ::close(first);
    EXPECT_TRUE(bytesOf("run.lock") == project);
}

TEST_F(RunLocks, LeaveAFileAtTheNameOfTheNoteThatIsNotOneOfOursAsItIsAndSayWhy) {
    namespace fs = std::filesystem;
    using fs::perms;
    const std::string project(3 * 1102, ' ');
    std::string noteLike = "Trayla\r\n1\r\nC:\\";
    noteLike += std::string(70000, 'a') + "\r\n";
    const std::string other(3000, 'x');
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        std::string said;
        /// With rights that let nobody read it, or only read it.
        perms rights = perms::owner_read | perms::owner_write;
        /// Whose every read fails, as on a disk that is going bad.
        bool failingReads = false;
    };
    const std::vector<Case> cases{
        {"a project", "run.last", project, inTheWay("run.last")},
        {"a project in capitals", "RUN.LAST", project, inTheWay("RUN.LAST")},
        {"a read-only project", "run.last", project, inTheWay("run.last"), perms::owner_read},
        {"a project that nobody can read", "run.last", project,
         "无法写入文件 C:\\ZqTemp\\run.last：没有读取权限。", perms::none},
        {"a note of ours that cannot be written", "run.last", "Erecta\r\n1\r\nA\r\n",
         "无法写入文件 C:\\ZqTemp\\run.last：没有写入权限。", perms::owner_read},
        {"an older program's lock", "run.last", "12\nTrayla\n", inTheWay("run.last")},
        {"a note with a fourth line", "run.last", "Trayla\r\n12\r\nA\r\nB\r\n", inTheWay("run.last")},
        {"a long file that starts as a note", "run.last", noteLike, inTheWay("run.last")},
        {"a file that cannot be read", "run.last", other, "无法写入文件 C:\\ZqTemp\\run.last：磁盘读写错误。",
         perms::owner_read | perms::owner_write, true},
        // A designer's short texts, as an editor saves them: the first line names no program of ours.
        {"a line of text", "run.last", toGbk("设备清单 T-101\r\n"), inTheWay("run.last")},
        {"a line without a break", "run.last", "T-101 revised 2026-12-30", inTheWay("run.last")},
        {"a number", "run.last", "1200", inTheWay("run.last")},
        {"two lines, the second a number", "run.last", "to do\r\n12", inTheWay("run.last")},
        {"three lines, the second a number", "run.last", toGbk("塔 T-101 设计\r\n2026\r\n修改\r\n"),
         inTheWay("run.last")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        putBytes(row.name, row.bytes);
        const Path file = workDir / row.name;
        const std::string host = hostPath(file);
        fs::permissions(host, row.rights);
        const Kept was = keptOf(host);
        const auto refused = [&] {
            EXPECT_EQ(tryToRun(), row.said);
            EXPECT_EQ(RunLock::obstacle(workDir), row.said);
            EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
        };
        withPermissions(workDir, perms::owner_all,
                        [&] { row.failingReads ? withFailingReads(EIO, file, refused) : refused(); });
        EXPECT_FALSE(RunLock::heldHere(workDir));
        fs::permissions(host, perms::owner_read | perms::owner_write);
        fs::permissions(host, row.rights);
        expectKept(host, was);
        // Nothing else of ours is left but the empty lock, and a write outside a run goes ahead.
        RunFile list{Path{"GPLink.txt"}};
        list.write("mine");
        for (const auto& entry : fs::directory_iterator{hostPath(workDir)}) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == row.name || name == "GPLink.txt" ||
                        (name == "run.lock" && bytesOf(name).empty()))
                << name;
        }
        fs::permissions(host, perms::owner_all);
        fs::remove(host);
        remove("GPLink.txt");
    }

    // A link is never written through, whatever it leads to: the note of another program's run, a project,
    // or nothing.
    putBytes("C:\\proj\\last.txt", "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n");
    putBytes("C:\\proj\\B.091", project);
    const std::string note = hostPath(workDir / "run.last");
    for (const char* aim : {"C:\\proj\\last.txt", "C:\\proj\\B.091", "C:\\proj\\none.txt"}) {
        SCOPED_TRACE(aim);
        fs::create_symlink(hostPath(Path{aim}), note);
        const std::string end = hostPath(Path{aim});
        const std::optional<Kept> was = fs::exists(end) ? std::optional{keptOf(end)} : std::nullopt;
        EXPECT_EQ(tryToRun(), linkInTheWay("run.last"));
        EXPECT_EQ(RunLock::obstacle(workDir), linkInTheWay("run.last"));
        EXPECT_TRUE(fs::is_symlink(note));
        if (was) expectKept(end, *was);
        EXPECT_FALSE(fs::exists("C:\\proj\\none.txt"));
        fs::remove(note);
    }

    // Nor a file of two names, whose other name may lie outside the working directory.
    for (const char* memo : {"T-101\r\n2026", "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n", ""}) {
        SCOPED_TRACE(memo);
        putBytes("C:\\proj\\memo.txt", memo);
        const std::string end = hostPath(Path{"C:\\proj\\memo.txt"});
        fs::create_hard_link(end, note);
        const Kept was = keptOf(end);
        EXPECT_EQ(tryToRun(), linkInTheWay("run.last"));
        EXPECT_EQ(RunLock::obstacle(workDir), linkInTheWay("run.last"));
        EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
        expectKept(end, was);
        expectKept(note, was);
        fs::remove(note);
    }

    // A directory, told in the words of every other note that cannot be written, and kept.
    fs::create_directory(note);
    EXPECT_EQ(tryToRun(), "无法写入文件 C:\\ZqTemp\\run.last：该名称是一个目录。");
    EXPECT_EQ(RunLock::obstacle(workDir), "无法写入文件 C:\\ZqTemp\\run.last：该名称是一个目录。");
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
    EXPECT_TRUE(fs::is_directory(note));
}

TEST_F(RunLocks, RefuseAFifoAtTheNameOfTheNoteWithoutOpeningIt) {
    namespace fs = std::filesystem;
    const std::string note = hostPath(workDir / "run.last");
    ASSERT_EQ(mkfifo(note.c_str(), 0666), 0);
    // A writer that waits at its other end goes on only once somebody opens it.
    QProcess writer;
    writer.setWorkingDirectory(QString::fromStdString(hostPath(workDir)));
    writer.start("sh", {"-c", "printf x > run.last && : > went"});
    ASSERT_TRUE(writer.waitForStarted());
    ASSERT_TRUE(waitsAtFifo(std::to_string(writer.processId())));
    const std::string said = "无法写入文件 C:\\ZqTemp\\run.last：该名称不是一个普通文件。";
    EXPECT_EQ(tryToRun(), said);
    EXPECT_EQ(RunLock::obstacle(workDir), said);
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
    EXPECT_FALSE(writer.waitForFinished(500));
    EXPECT_FALSE(exists("went"));
    EXPECT_TRUE(fs::is_fifo(note));
    // Let it go, if it still waits.
    const int reader = ::open(note.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_TRUE(writer.waitForFinished());
    ::close(reader);
}

TEST_F(RunLocks, TakeOverTheirNoteWholeOrAsAPowerLossLeftIt) {
    namespace fs = std::filesystem;
    const std::string valve = "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n";
    const std::string cut = valve.substr(0, valve.size() - 6);
    for (const std::string& note : {std::string{}, std::string(40, '\0'), valve, cut,
                                    cut + std::string(6, '\0'), std::string{"Dovi\r\n1\r\n\r\n"}}) {
        SCOPED_TRACE(note);
        putBytes("run.last", note);
        fs::last_write_time(hostPath(workDir / "run.last"),
                            fs::file_time_type::clock::now() - std::chrono::hours{24});
        EXPECT_EQ(RunLock::obstacle(workDir), "");
        EXPECT_EQ(tryToRun(), "taken");
        EXPECT_EQ(lastRunNote().project, "") << "a project only once its run has gone well";
    }
}

TEST_F(RunLocks, ReplaceOnlyTheNoteThatTheyJudged) {
    namespace fs = std::filesystem;
    const std::string project(3 * 1102, ' ');
    // An older installation's Save As renames its file onto the name just after the run has read the note
    // that was there.
    putBytes("run.last", "Erecta\r\n1\r\nA\r\n");
    putBytes("C:\\ZqTemp\\B.tmp", project);
    const Path file = workDir / "run.last";
    std::string said;
    withStepAfterRead(
        file, [&] { fs::rename(hostPath(Path{"C:\\ZqTemp\\B.tmp"}), hostPath(file)); },
        [&] { said = tryToRun(); });
    EXPECT_EQ(said, inTheWay("run.last"));
    EXPECT_TRUE(bytesOf("run.last") == project);
}

TEST_F(RunLocks, ThatAreNoOrdinaryFileAreRefusedWithoutWaitingAndStay) {
    namespace fs = std::filesystem;
    const std::string host = hostPath(Path{"C:\\ZqTemp\\run.lock"});
    for (const char* fifo : {"run.lock", "pipe"}) {
        SCOPED_TRACE(fifo);
        withFifo(fifo, [&] {
            if (fifo != std::string_view{"run.lock"}) fs::create_symlink(fifo, host);
            try {
                (void)RunLock::take(workDir);
                ADD_FAILURE() << "taken";
            } catch (const Failure& refused) {
                EXPECT_STREQ(refused.what(), "无法锁定文件 C:\\ZqTemp\\run.lock：该名称不是一个普通文件。");
            }
            EXPECT_FALSE(RunLock::heldHere(workDir));
            // Nobody holds the directory, so a write outside a run goes ahead.
            RunFile list{Path{"GPLink.txt"}};
            list.write("mine");
            EXPECT_EQ(bytesOf("GPLink.txt"), "mine");
        });
        EXPECT_TRUE(fs::is_fifo(host));
        EXPECT_EQ(fs::is_symlink(host), fifo != std::string_view{"run.lock"});
        fs::remove(host);
        remove(fifo);
    }
}

TEST_F(RunLocks, KeepAFileForTheNextRunWhileAnotherProgramRuns) {
    RunFile list{Path{"GPLink.txt"}};
    list.write("mine 1");
    EXPECT_EQ(bytesOf("GPLink.txt"), "mine 1");

    FileLock other = otherProgramsRun();
    putBytes("GPLink.txt", "other's");
    list.write("mine 2");
    EXPECT_EQ(bytesOf("GPLink.txt"), "other's");
    other.unlock();

    const RunLock run = RunLock::take(workDir);
    list.writeForRun();
    EXPECT_EQ(bytesOf("GPLink.txt"), "mine 2");
    list.write("mine 3"); // within our own run
    EXPECT_EQ(bytesOf("GPLink.txt"), "mine 3");
}

TEST_F(RunLocks, TellWhetherTheLastRunWasThisPrograms) {
    // Where nobody is known to have run, what is there is taken as it is.
    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir));
    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir, "A"));
    {
        const RunLock first = RunLock::take(workDir, "A");
        EXPECT_TRUE(first.followsOurs() && first.followsEarlierCopy());
    }
    {
        // Whatever its project; and this process's own run is no earlier copy's, whatever it did since.
        const RunLock second = RunLock::take(workDir, "B");
        EXPECT_TRUE(second.followsOurs());
        EXPECT_FALSE(second.followsEarlierCopy());
    }
    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir));
    EXPECT_EQ(lastRunNote().project, "");

    putBytes("run.last", "Erecta\r\n1\r\nA\r\n"); // another program's run since
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
    {
        const RunLock run = RunLock::take(workDir);
        const RunLock nested = RunLock::take(workDir);
        EXPECT_FALSE(nested.followsOurs() || nested.followsEarlierCopy()); // as the outer run found it
    }
    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir));
}

TEST_F(RunLocks, AProgramStartedAgainFindsTheResultsOfItsProject) {
    {
        const RunLock run = RunLock::take(workDir, "D:\\A.091");
        RunLock::noteProject(workDir, "D:\\A.091"); // once the run has gone well
    }
    std::string last = bytesOf("run.last");
    const std::size_t process = last.find("\r\n") + 2;
    last.replace(process, last.find("\r\n", process) - process, "1"); // an ended process of this program
    putBytes("run.last", last);

    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir, "D:\\A.091"));
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir, "D:\\B.091"));
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
    const RunLock again = RunLock::take(workDir, "D:\\A.091");
    EXPECT_TRUE(again.followsOurs() && again.followsEarlierCopy());
}

TEST_F(RunLocks, TellTheirOwnNoteFromThatOfAnEarlierCopyUnderTheSameProcessNumber) {
    // Who wrote the note that names this process's number, as a restart may hand it out again.
    enum class Writer { ThisProcess, EarlierCopy, EarlierBuild };
    const struct {
        const char* writer;
        Writer by;
        /// Whether it names the project, as a good run of it leaves it.
        bool named;
        /// `lastRunIsOurs` on the project, on another and on none; and, for a run on the project, `followsOurs`
        /// and `followsEarlierCopy`.
        bool onIt, onAnother, onNone, follows, followsEarlier;
    } notes[] = {
        {"this process, after a good run", Writer::ThisProcess, true, true, true, true, true, false},
        {"this process, after a failed run", Writer::ThisProcess, false, true, true, true, true, false},
        {"an earlier copy, after a good run", Writer::EarlierCopy, true, true, false, false, true, true},
        {"an earlier copy, after a failed run", Writer::EarlierCopy, false, false, false, false, false, false},
        // Without a token, as ever: this process's, whatever it names.
        {"an earlier build, after a good run", Writer::EarlierBuild, true, true, true, true, true, false},
        {"an earlier build, after a failed run", Writer::EarlierBuild, false, true, true, true, true, false},
    };
    const std::string project = "D:\\A.091";
    for (const auto& note : notes) {
        SCOPED_TRACE(note.writer);
        {
            const RunLock run = RunLock::take(workDir, project);
            RunLock::noteProject(workDir, note.named ? project : "");
        }
        if (note.by != Writer::ThisProcess)
            noteAsAnEarlierCopysUnderThisProcessNumber(note.by == Writer::EarlierBuild);
        const std::string written = bytesOf("run.last");
        EXPECT_EQ(RunLock::lastRunIsOurs(workDir, project), note.onIt);
        EXPECT_EQ(RunLock::lastRunIsOurs(workDir, "D:\\B.091"), note.onAnother);
        EXPECT_EQ(RunLock::lastRunIsOurs(workDir), note.onNone);
        EXPECT_TRUE(RunLock::lastRunIsThisPrograms(workDir));
        const unsigned othersBefore = RunLock::otherRunsFound(workDir);
        // A run that goes on from its own last one leaves a note that is not its own as it is.
        const std::optional<RunLock> resumed = RunLock::resume(workDir, project);
        EXPECT_EQ(resumed.has_value(), note.follows);
        if (!resumed) {
            EXPECT_TRUE(bytesOf("run.last") == written);
        }
        const RunLock run = resumed ? RunLock{} : RunLock::take(workDir, project);
        const RunLock& held = resumed ? *resumed : run;
        EXPECT_EQ(held.followsOurs(), note.follows);
        EXPECT_EQ(held.followsEarlierCopy(), note.followsEarlier);
        EXPECT_EQ(RunLock::otherRunsFound(workDir), othersBefore + (note.follows ? 0 : 1));
        // From here on the note is this process's own.
        RunLock::noteProject(workDir, "D:\\C.091");
        EXPECT_EQ(lastRunNote().project, "D:\\C.091");
    }
}

TEST_F(RunLocks, NameTheProjectOnlyOnceTheRunHasEndedWellSoThatACopyStartedAgainTakesNoOtherRunForItsOwn) {
    // `run.last` as another process of this program would find it: the process that wrote it has ended.
    const auto endTheNotedProcess = [this] {
        std::string last = bytesOf("run.last");
        const std::size_t process = last.find("\r\n") + 2;
        last.replace(process, last.find("\r\n", process) - process, "1");
        putBytes("run.last", last);
    };
    {
        const RunLock run = RunLock::take(workDir, "D:\\A.091");
        RunLock::noteProject(workDir, {});                         // the run has begun
        EXPECT_TRUE(RunLock::lastRunIsOurs(workDir, "D:\\A.091")); // this copy knows its own run
        EXPECT_EQ(lastRunNote().project, "");
    }
    endTheNotedProcess();
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir, "D:\\A.091")); // a failed run, after a restart
    EXPECT_TRUE(RunLock::lastRunIsThisPrograms(workDir));

    {
        const RunLock run = RunLock::take(workDir, "D:\\A.091");
        RunLock::noteProject(workDir, {});
        RunLock::noteProject(workDir, "D:\\A.091"); // it has ended well
    }
    endTheNotedProcess();
    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir, "D:\\A.091"));

    // Another program's note stays as it is, in a run and outside one.
    const std::string others = "Erecta\r\n1\r\nA\r\n";
    for (bool held : {true, false}) {
        const RunLock run = held ? RunLock::take(workDir) : RunLock{};
        putBytes("run.last", others);
        RunLock::noteProject(workDir, held ? "D:\\A.091" : "");
        EXPECT_EQ(bytesOf("run.last"), others);
        EXPECT_FALSE(RunLock::lastRunIsThisPrograms(workDir));
    }
    // Outside a run this program's note stays too.
    (void)RunLock::take(workDir, "D:\\A.091");
    const std::string noted = bytesOf("run.last");
    RunLock::noteProject(workDir, {});
    EXPECT_EQ(bytesOf("run.last"), noted);
}

TEST_F(RunLocks, NameNoProjectInTheirDirectoryInAnyLetterCaseOrThroughAnotherNameOfIt) {
    makeDirectory(Path{"C:\\Other"});
    for (const char* link : {"C:\\Linked", "C:\\工作目录"})
        std::filesystem::create_directory_symlink(hostPath(workDir), hostPath(Path{link}));
    for (const char* name : {"C:\\ZqTemp\\run.lock", "c:\\zqtemp\\RUN.LOCK", "C:\\Linked\\Run.Lock",
                             "C:\\工作目录\\run.lock", "C:\\Other\\..\\ZqTemp\\run.lock"}) {
        SCOPED_TRACE(name);
        try {
            RunLock::refuseReservedName(workDir, Path{name});
            ADD_FAILURE() << "taken";
        } catch (const Failure& refused) {
            EXPECT_EQ(refused.what(), std::string{name} + "\n该文件名由本套程序留作运行锁，请另选文件名。");
        }
    }
    for (const char* name : {"C:\\ZqTemp\\run.last", "C:\\Linked\\RUN.LAST"}) {
        try {
            RunLock::refuseReservedName(workDir, Path{name});
            ADD_FAILURE() << name << " taken";
        } catch (const Failure& refused) {
            EXPECT_EQ(refused.what(), std::string{name} + "\n该文件名由本套程序留作运行记录，请另选文件名。");
        }
    }

    // Judged at the end of links, where a save would write; whether anything is there or not.
    namespace fs = std::filesystem;
    const auto link = [](const char* name, const std::string& aim) {
        makeDirectory(Path{name}.directory());
        fs::create_symlink(aim, hostPath(Path{name}));
    };
    link("C:\\proj\\B.091", hostPath(Path{"C:\\ZqTemp\\run.lock"}));
    link("C:\\proj\\C.091", hostPath(Path{"C:\\proj\\B.091"}));
    link("C:\\ZqTemp\\RL.ext", "RUN.LAST");
    link("C:\\proj\\D.091", hostPath(Path{"C:\\Linked"}) + "/run.LOCK");
    putBytes("run.last", "Trayla\r\n1\r\n\r\n");
    for (const auto& [name, end, role] : {std::tuple{"C:\\proj\\B.091", "C:\\ZqTemp\\run.lock", "运行锁"},
                                          {"C:\\proj\\C.091", "C:\\ZqTemp\\run.lock", "运行锁"},
                                          {"C:\\ZqTemp\\RL.ext", "C:\\ZqTemp\\RUN.LAST", "运行记录"},
                                          {"C:\\proj\\D.091", "C:\\ZqTemp\\run.LOCK", "运行锁"}}) {
        SCOPED_TRACE(name);
        try {
            RunLock::refuseReservedName(workDir, Path{name});
            ADD_FAILURE() << "taken";
        } catch (const Failure& refused) {
            EXPECT_EQ(refused.what(),
                      fmt::format("{}\n它链接到的 {}\n由本套程序留作{}，请另选文件名。", name, end, role));
        }
    }

    link("C:\\proj\\E.091", hostPath(Path{"C:\\Other\\run.lock"}));
    link("C:\\ZqTemp\\run.lock", hostPath(Path{"C:\\proj\\F.091"})); // a save of it writes F.091
    for (const char* name : {"C:\\ZqTemp\\abc.lock", "C:\\ZqTemp\\run.lock.091", "C:\\ZqTemp\\run",
                             "C:\\ZqTemp\\run.lockx", "C:\\ZqTemp\\run.last.ext", "C:\\Other\\run.lock",
                             "C:\\Other\\run.last", "C:\\Missing\\run.lock", "C:\\proj\\E.091"})
        EXPECT_NO_THROW(RunLock::refuseReservedName(workDir, Path{name})) << name;
}

} // namespace
} // namespace korvex
