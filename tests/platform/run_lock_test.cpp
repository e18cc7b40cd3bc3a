#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "support/failing_calls.h"
#include "support/office.h"

#include <fmt/core.h>

#include <cerrno>
#include <filesystem>
#include <tuple>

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

TEST_F(RunLocks, ThatNobodyHoldsAreTakenOverOrSayWhyNot) {
    using std::filesystem::perms;
    namespace fs = std::filesystem;
    const Path lock{"C:\\ZqTemp\\run.lock"};
    const std::string host = hostPath(lock);
    const auto taking = [] {
        try {
            (void)RunLock::take(workDir);
        } catch (const Failure& failure) {
            return std::string{failure.what()};
        }
        return std::string{"taken"};
    };
    const std::string inUse = "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。";
    const std::string notWritable = "无法写入文件 C:\\ZqTemp\\run.lock：没有写入权限。";
    const perms searchOnly = perms::owner_read | perms::owner_exec;

    struct Case {
        const char* lock;
        std::function<void()> leave;
        /// What the directory allows meanwhile.
        perms directory;
        std::string said;
    };
    const std::vector<Case> cases{
        {"a directory", [&] { makeDirectory(lock); }, perms::owner_all,
         "无法写入文件 C:\\ZqTemp\\run.lock：该名称是一个目录。"},
        {"none, where nothing can be made", [] {}, searchOnly, notWritable},
        {"a link to nothing", [&] { fs::create_symlink("nowhere", host); }, perms::owner_all,
         "无法写入文件 C:\\ZqTemp\\run.lock：路径不存在。"},
        {"an ended program's", [&] { leaveStaleLock("run.lock"); }, perms::owner_all, "taken"},
        {"an ended program's, read-only",
         [&] { leaveStaleLock("run.lock"), fs::permissions(host, perms::owner_read); }, perms::owner_all,
         "无法写入文件 C:\\ZqTemp\\run.lock：文件只读。"},
        // Killed between making the lock and saying who it is.
        {"empty, a day old", [&] { leaveNamelessLock("run.lock"); }, perms::owner_all, "taken"},
        {"empty", [&] { putBytes("run.lock", ""); }, perms::owner_all, "taken"},
        {"unreadable, a day old", [&] { leaveNamelessLock("run.lock", perms::none); }, perms::owner_all,
         "taken"},
        {"unreadable, just made", [&] { putBytes("run.lock", ""), fs::permissions(host, perms::none); },
         perms::owner_all, inUse},
        {"a process and a program, with the groups of what its runs started",
         [&] { putBytes("run.lock", "12\nTrayla\n345\n678\n"); }, perms::owner_all, "taken"},
        // Taken over in place, a lock needs no room in its directory.
        {"an ended program's, in a directory that cannot be written", [&] { leaveStaleLock("run.lock"); },
         searchOnly, "taken"},
        {"empty, a day old, in a directory that cannot be written", [&] { leaveNamelessLock("run.lock"); },
         searchOnly, "taken"},
        {"unreadable, a day old, in a directory that cannot be written",
         [&] { leaveNamelessLock("run.lock", perms::none); }, searchOnly, "taken"},
        // What a power loss leaves of a lock being written.
        {"NUL bytes, an hour old",
         [&] {
             putBytes("run.lock", std::string(20, '\0'));
             fs::last_write_time(host, fs::file_time_type::clock::now() - std::chrono::hours{1});
         },
         perms::owner_all, "taken"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.lock);
        row.leave();
        // As the designer, whom the rights of files bind.
        withPermissions(workDir, row.directory, [&] { EXPECT_EQ(taking(), row.said); });
        if (row.said == "taken") {
            EXPECT_EQ(bytesOf("run.lock"), ""); // emptied as the hold ended: it names nobody
        }
        fs::remove_all(host);
    }

    // A lock that is another name of a file is never made readable: that would change the file.
    for (const bool symbolic : {true, false}) {
        SCOPED_TRACE(symbolic ? "a symbolic link" : "a hard link");
        leaveNamelessLock("kept", perms::none);
        const std::string kept = hostPath(Path{"C:\\ZqTemp\\kept"});
        symbolic ? fs::create_symlink(kept, host) : fs::create_hard_link(kept, host);
        withPermissions(workDir, perms::owner_all,
                        [&] { EXPECT_EQ(taking(), "无法写入文件 C:\\ZqTemp\\run.lock：没有读取权限。"); });
        EXPECT_EQ(fs::status(kept).permissions() & perms::all, perms::none);
        fs::remove(host);
        fs::remove(kept);
    }

    // Another program holds it, whatever its lock file says meanwhile.
    FileLock other = otherProgramsRun();
    for (const std::string& says : {std::string{}, std::string{"garbled"}}) {
        putBytes("run.lock", says);
        fs::last_write_time(host, fs::file_time_type::clock::now() - std::chrono::hours{24});
        EXPECT_EQ(taking(), inUse);
    }
    other.unlock();

    // Nobody holds the directory, so a write outside a run goes ahead.
    fs::remove(host);
    makeDirectory(lock);
    RunFile list{Path{"GPLink.txt"}};
    list.write("mine");
    EXPECT_EQ(bytesOf("GPLink.txt"), "mine");
}

TEST_F(RunLocks, LeaveAFileAtTheirNamesThatIsNotTheirsAsItIsAndSayWhichItIs) {
    using std::filesystem::perms;
    namespace fs = std::filesystem;
    const std::string project(3 * 1102, ' ');
    struct Case {
        const char* what;
        /// The name at which the file lies, and what it holds.
        const char* name;
        std::string bytes;
        std::string said;
        /// With rights that let nobody read it, a day old.
        bool unreadable = false;
    };
    const std::vector<Case> cases{
        {"a project", "run.lock", project, inTheWay("run.lock")},
        {"a project in capitals", "RUN.LOCK", project, inTheWay("RUN.LOCK")},
        {"a project that nobody can read", "run.lock", project, inTheWay("run.lock"), true},
        {"garbled", "run.lock", "\xff\xfe garbled\n\n\n", inTheWay("run.lock")},
        {"a process alone", "run.lock", "12\n", inTheWay("run.lock")},
        {"a line that is not ended", "run.lock", "12\nTrayla", inTheWay("run.lock")},
        {"a group that is no number", "run.lock", "12\nTrayla\nthirteen\n", inTheWay("run.lock")},
        {"a note of a run", "run.lock", "Trayla\r\n12\r\nA\r\n", inTheWay("run.lock")},
        {"a project for the note", "run.last", project, inTheWay("run.last")},
        {"a project in capitals for the note", "RUN.LAST", project, inTheWay("RUN.LAST")},
        {"the note of a lock", "run.last", "12\nTrayla\n", inTheWay("run.last")},
        {"a note with a fourth line", "run.last", "Trayla\r\n12\r\nA\r\nB\r\n", inTheWay("run.last")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        putBytes(row.name, row.bytes);
        const std::string host = hostPath(Path{"C:\\ZqTemp"} / row.name);
        if (row.unreadable) {
            fs::permissions(host, perms::none);
            fs::last_write_time(host, fs::file_time_type::clock::now() - std::chrono::hours{24});
        }
        const perms rights = fs::status(host).permissions();
        withPermissions(workDir, perms::owner_all, [&] {
            try {
                (void)RunLock::take(workDir, "C:\\ZqTemp\\B.091");
                ADD_FAILURE() << "taken";
            } catch (const Failure& refused) {
                EXPECT_EQ(refused.what(), row.said);
            }
        });
        EXPECT_FALSE(RunLock::heldHere(workDir));
        EXPECT_EQ(fs::status(host).permissions(), rights);
        fs::permissions(host, perms::owner_read | perms::owner_write);
        EXPECT_TRUE(bytesOf(row.name) == row.bytes);
        // Nothing else of ours is left: the lock that was taken names nobody, and no note is written.
        for (const auto& entry : fs::directory_iterator{hostPath(workDir)}) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == row.name || (name == "run.lock" && bytesOf(name).empty())) << name;
        }

        // A write outside a run leaves the file too.
        RunFile list{Path{"GPLink.txt"}};
        list.write("mine");
        EXPECT_EQ(bytesOf("GPLink.txt"), "mine");
        EXPECT_TRUE(bytesOf(row.name) == row.bytes);
        fs::remove(host);
        remove("GPLink.txt");
        remove("run.lock");
    }

    // Through a link, the file at its end is judged, and both stay.
    putBytes("C:\\Data\\B.091", project);
    for (const char* name : {"run.lock", "run.last"}) {
        SCOPED_TRACE(name);
        const std::string host = hostPath(Path{"C:\\ZqTemp"} / name);
        fs::create_symlink(hostPath(Path{"C:\\Data\\B.091"}), host);
        try {
            (void)RunLock::take(workDir);
            ADD_FAILURE() << "taken";
        } catch (const Failure& refused) {
            EXPECT_TRUE(std::string{refused.what()}.find("不是本套程序的") != std::string::npos)
                << refused.what();
        }
        EXPECT_TRUE(fs::is_symlink(host));
        EXPECT_TRUE(bytesOf("C:\\Data\\B.091") == project);
        fs::remove(host);
    }

    // What is theirs is taken, the note of another program's run included.
    for (const std::string note : {"", "Erecta\r\n1\r\nC:\\Data\\A.02\r\n", "Dovi\r\n1\r\n\r\n"}) {
        putBytes("run.last", note);
        EXPECT_TRUE(RunLock::take(workDir, "B").held());
        EXPECT_TRUE(bytesOf("run.last").ends_with("\r\nB\r\n"));
    }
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

TEST_F(RunLocks, JudgeAFileAtTheirNamesWholeAndThroughAReadThatSucceeded) {
    // Their start is what a lock or a note of ours says; what follows is longer than any of ours holds.
    std::string lockLike = "1\nmeasure\n";
    while (lockLike.size() < 69632) lockLike += "1\n";
    for (int line = 0; line < 5000; ++line) lockLike += "22\n";
    std::string noteLike = "Trayla\r\n1\r\nC:\\";
    noteLike += std::string(70000, 'a') + "\r\n";
    const std::string other(3000, 'x');
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        /// Whose every read fails, as on a disk that is going bad.
        bool failingReads;
        std::string said;
    };
    const std::vector<Case> cases{
        {"a long file that starts as a lock", "run.lock", lockLike, false, inTheWay("run.lock")},
        {"a long file that starts as a note", "run.last", noteLike, false, inTheWay("run.last")},
        {"a file that cannot be read at the lock's name", "run.lock", other, true,
         "无法读取文件 C:\\ZqTemp\\run.lock：磁盘读写错误。"},
        {"an empty file that cannot be read at the lock's name", "run.lock", "", true,
         "无法读取文件 C:\\ZqTemp\\run.lock：磁盘读写错误。"},
        {"a file that cannot be read at the note's name", "run.last", other, true,
         "无法读取文件 C:\\ZqTemp\\run.last：磁盘读写错误。"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        putBytes(row.name, row.bytes);
        const Path file = workDir / row.name;
        if (row.failingReads)
            withFailingReads(EIO, file, [&] { EXPECT_EQ(tryToRun(), row.said); });
        else
            EXPECT_EQ(tryToRun(), row.said);
        EXPECT_FALSE(RunLock::heldHere(workDir));
        EXPECT_TRUE(bytesOf(row.name) == row.bytes);
        remove(row.name);
    }

    // What a power loss leaves of a note being written is a note of ours, which names nobody.
    putBytes("run.last", std::string(40, '\0'));
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
    EXPECT_EQ(tryToRun("C:\\ZqTemp\\B.091"), "taken");
    EXPECT_TRUE(bytesOf("run.last").ends_with("\r\nC:\\ZqTemp\\B.091\r\n"));
}

TEST_F(RunLocks, ReplaceOnlyTheFileThatTheyJudged) {
    namespace fs = std::filesystem;
    const std::string project(3 * 1102, ' ');
    putBytes("C:\\Data\\B.091", project);
    // An older installation's Save As renames its file onto the name just after the run has read what was
    // there: a lock that an ended program left, or the note of a run.
    for (const auto& [name, left] :
         {std::pair{"run.lock", "12\nTrayla\n"}, std::pair{"run.last", "Erecta\r\n1\r\nA\r\n"}}) {
        SCOPED_TRACE(name);
        putBytes(name, left);
        putBytes("C:\\ZqTemp\\B.tmp", project);
        const Path file = workDir / name;
        std::string said;
        withStepAfterRead(
            file, [&] { fs::rename(hostPath(Path{"C:\\ZqTemp\\B.tmp"}), hostPath(file)); },
            [&] { said = tryToRun(); });
        EXPECT_EQ(said, inTheWay(name));
        EXPECT_TRUE(bytesOf(name) == project);
        remove(name);
    }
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
                EXPECT_STREQ(refused.what(), "无法写入文件 C:\\ZqTemp\\run.lock：该名称不是一个普通文件。");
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
    EXPECT_TRUE(RunLock::take(workDir, "A").followsOurs());
    EXPECT_TRUE(RunLock::take(workDir, "B").followsOurs()); // whatever its project
    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir));
    EXPECT_TRUE(bytesOf("run.last").ends_with("\r\nB\r\n"));

    putBytes("run.last", "Erecta\r\n1\r\nA\r\n"); // another program's run since
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
    {
        const RunLock run = RunLock::take(workDir);
        const RunLock nested = RunLock::take(workDir);
        EXPECT_FALSE(nested.followsOurs()); // as the outer run found it
    }
    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir));
}

TEST_F(RunLocks, AProgramStartedAgainFindsTheResultsOfItsProject) {
    (void)RunLock::take(workDir, "D:\\A.091");
    std::string last = bytesOf("run.last");
    const std::size_t process = last.find("\r\n") + 2;
    last.replace(process, last.find("\r\n", process) - process, "1"); // an ended process of this program
    putBytes("run.last", last);

    EXPECT_TRUE(RunLock::lastRunIsOurs(workDir, "D:\\A.091"));
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir, "D:\\B.091"));
    EXPECT_FALSE(RunLock::lastRunIsOurs(workDir));
    EXPECT_TRUE(RunLock::take(workDir, "D:\\A.091").followsOurs());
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
