#include "platform/drives.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "soundness/program_test.h"
#include "support/failing_calls.h"
#include "support/walk.h"

#include <fmt/core.h>

#include <cerrno>

namespace korvex::soundness {
namespace {

TEST_P(EveryProgram, ARunTakesOverALockThatNamesNobodyAndTellsWhyOneCannotBeMade) {
    using std::filesystem::perms;
    sample();
    launch();
    const std::string inUse = "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。";
    const auto run = [&] {
        chooseRun();
        return dismissMessages(Answer::No);
    };

    // Left by a program killed as it made the lock, or unreadable: nobody holds it.
    for (const perms rights : {perms::owner_read | perms::owner_write, perms::none}) {
        SCOPED_TRACE(static_cast<int>(rights));
        leaveNamelessLock("run.lock", rights);
        withPermissions(installation.WorkDir, perms::owner_all, [&] {
            for (const std::string& said : run())
                EXPECT_FALSE(contains(said, "run.lock") || said == inUse) << said;
        });
        EXPECT_EQ(bytesOf("run.lock"), ""); // taken over, and emptied as the run ended
    }

    // One that cannot be made, told with its cause.
    remove("run.lock");
    withPermissions(installation.WorkDir, perms::owner_read | perms::owner_exec,
                    [&] { EXPECT_EQ(run(), Texts{"无法写入文件 C:\\ZqTemp\\run.lock：没有写入权限。"}); });
}

TEST_P(EveryProgram, ARunRefusesALockThatIsNoOrdinaryFileWithoutWaitingAndKeepsTheProject) {
    namespace fs = std::filesystem;
    const std::string lock = hostPath(installation.WorkDir / "run.lock");
    for (const char* fifo : {"run.lock", "pipe"}) {
        SCOPED_TRACE(fifo);
        const std::string saved = sample();
        launch();
        remove("run.lock"); // the one that opening the project took, which names nobody
        withFifo(fifo, [&] {
            if (fifo != std::string_view{"run.lock"}) fs::create_symlink(fifo, lock);
            chooseRun();
            EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\run.lock：该名称不是一个普通文件。");
            EXPECT_FALSE(hasMessage());
            EXPECT_TRUE(readBytes(project) == saved);
            if (program.saveItem != program.runItem) {
                EXPECT_EQ(save(), Texts{});
            }
        });
        EXPECT_TRUE(fs::is_fifo(lock));
        EXPECT_EQ(fs::is_symlink(lock), fifo != std::string_view{"run.lock"});
        remove("run.lock");
        remove(fifo);
    }
}

/// The names in the working directory that are the lock's in some letter case.
Texts lockNamesIn(const Path& directory) {
    Texts names;
    for (const auto& entry : std::filesystem::directory_iterator{hostPath(directory)})
        if (equalIgnoringCase(entry.path().filename().string(), "run.lock"))
            names.push_back(entry.path().filename().string());
    return names;
}

TEST_P(EveryProgramWithFiles, NamesNoProjectAfterTheRunLockOrItsNoteAndKeepsEveryOtherName) {
    namespace fs = std::filesystem;
    installStandIns(program.name);
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    const std::string caption = main.caption(), saved = readBytes(project);
    fs::create_directory_symlink(hostPath(installation.WorkDir), hostPath(Path{"C:\\ZqLink"}));
    const std::string extension = Path{program.projectFile}.extension();
    // Links whose end is the lock or the note, whether anything is there or not.
    makeDirectory(Path{"C:\\ZqProj"});
    fs::create_symlink(hostPath(installation.WorkDir / "run.lock"),
                       hostPath(Path{"C:\\ZqProj\\B" + extension}));
    fs::create_symlink("run.last", hostPath(installation.WorkDir / ("RL" + extension)));

    const std::string lock = "由本套程序留作运行锁，请另选文件名。",
                      note = "由本套程序留作运行记录，请另选文件名。";
    const std::vector<std::pair<std::string, std::string>> names{
        {"C:\\ZqTemp\\run.lock", "\n该文件名" + lock},
        {"C:\\ZqTemp\\RUN.LOCK", "\n该文件名" + lock},
        {"c:\\zqtemp\\Run.Lock", "\n该文件名" + lock},
        {"C:\\ZqLink\\run.lock", "\n该文件名" + lock},
        {"C:\\ZqTemp\\run.last", "\n该文件名" + note},
        {"C:\\ZqLink\\RUN.LAST", "\n该文件名" + note},
        {"C:\\ZqProj\\B" + extension, "\n它链接到的 C:\\ZqTemp\\run.lock\n" + lock},
        {"C:\\ZqTemp\\RL" + extension, "\n它链接到的 C:\\ZqTemp\\run.last\n" + note},
    };
    // New and Open of the programs that make the project's name of the one chosen judge that name.
    Texts items{program.saveAsItem};
    if (program.wrongSuffix.empty()) items.insert(items.end(), {program.newItem, program.openItem});

    // With no lock there, as between runs, and with one that an ended program left.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "a lock is there" : "no lock is there");
        locked ? leaveStaleLock("run.lock") : remove("run.lock");
        const std::string lockBytes = locked ? bytesOf("run.lock") : "";
        const std::optional<std::string> noteBytes =
            exists("run.last") ? std::optional{bytesOf("run.last")} : std::nullopt;
        for (const auto& [name, said] : names) {
            SCOPED_TRACE(name);
            for (const std::string& item : items) {
                if (item.empty()) continue;
                SCOPED_TRACE(item);
                main.choose(item);
                dismissMessages(Answer::No); // Dovi asks whether to save even what is saved
                answerFileDialog(name);
                EXPECT_EQ(dismissMessages(Answer::No), Texts{name + said});
                cancelFileDialog(); // it has come again
                EXPECT_EQ(dismissMessages(Answer::No), Texts{});
                EXPECT_EQ(main.caption(), caption);
            }
        }
        // The lock that was left, or one that names nobody, as a write outside a run leaves it.
        const Texts locks = lockNamesIn(installation.WorkDir);
        EXPECT_TRUE(locks.empty() || locks == Texts{"run.lock"}) << locks.size();
        if (!locks.empty()) {
            EXPECT_EQ(bytesOf("run.lock"), locked ? lockBytes : "");
        }
        EXPECT_EQ(exists("run.last") ? std::optional{bytesOf("run.last")} : std::nullopt, noteBytes);
    }

    // The project kept its name.
    EXPECT_EQ(save(), Texts{});
    EXPECT_TRUE(readBytes(project) == saved);

    // Any other name, also the lock's in another directory.
    makeDirectory(Path{"C:\\ZqOther"});
    for (const Path& other : {installation.WorkDir / "abc.lock", installation.WorkDir / "run.lockx",
                              installation.WorkDir / "run.last.ext", Path{"C:\\ZqOther\\run.lock"},
                              Path{"C:\\ZqOther\\run.last"}}) {
        SCOPED_TRACE(other.text());
        main.choose(program.saveAsItem);
        answerFileDialog(other.text());
        for (const std::string& message : dismissMessages(Answer::Yes))
            EXPECT_FALSE(contains(message, "运行锁") || contains(message, "运行记录")) << message;
        EXPECT_TRUE(fileExists(other));
    }

    // The next run takes over the lock that was left, as ever.
    takeRuns();
    chooseRun();
    for (const std::string& message : dismissMessages(Answer::No))
        EXPECT_FALSE(contains(upper(message), "RUN.LOCK") || contains(message, "另一个程序")) << message;
    EXPECT_FALSE(takeRuns().empty());
}

/// The programs whose New and Open make the project's name of the one chosen.
std::vector<Program> programsThatNameTheProject() {
    std::vector<Program> naming;
    for (const Program& program : programsWithFiles())
        if (!program.wrongSuffix.empty()) naming.push_back(program);
    return naming;
}

class NamingTheProject : public EveryProgram {};

TEST_P(NamingTheProject, JudgesTheNameThatTheirOwnStepsMakeOfTheChosenOne) {
    sample();
    launch();
    const std::string caption = main.caption();
    leaveStaleLock("run.lock");
    const std::string lock = bytesOf("run.lock");

    // Open takes only a name of its own extensions, which the lock's is not.
    main.choose(program.openItem);
    dismissMessages(Answer::No);
    answerFileDialog("C:\\ZqTemp\\run.lock");
    EXPECT_EQ(dismissMessages(Answer::No), Texts{program.wrongSuffix});
    EXPECT_EQ(main.caption(), caption);

    // New gives the name its extension, or tells that it has another.
    main.choose(program.newItem);
    dismissMessages(Answer::No);
    answerFileDialog("C:\\ZqTemp\\run.lock");
    const Texts said = dismissMessages(Answer::No);
    if (program.newAddsExtension) {
        EXPECT_EQ(said, Texts{});
        EXPECT_TRUE(contains(main.caption(),
                             "[C:\\ZQTEMP\\RUN.LOCK" + upper(Path{program.projectFile}.extension()) + "]"))
            << main.caption();
        EXPECT_EQ(save(), Texts{});
        EXPECT_TRUE(exists("RUN.LOCK" + Path{program.projectFile}.extension()));
    } else {
        EXPECT_EQ(said, Texts{program.wrongSuffix});
        EXPECT_EQ(main.caption(), caption);
    }
    // The lock is as it was left, or has been taken over and let go by a write of the new project's.
    EXPECT_EQ(lockNamesIn(installation.WorkDir), Texts{"run.lock"});
    EXPECT_TRUE(bytesOf("run.lock") == lock || bytesOf("run.lock").empty());
}

INSTANTIATE_TEST_SUITE_P(, NamingTheProject, testing::ValuesIn(programsThatNameTheProject()),
                         testing::PrintToStringParamName());

TEST_P(EveryProgram, ARunLeavesAFileOfTheDesignersAtTheNameOfTheLockOrOfItsNoteAsItIs) {
    const std::string saved = sample();
    // It starts as a lock of ours would, and goes on beyond what one holds.
    std::string lockLike = "1\nmeasure\n";
    while (lockLike.size() < 69632) lockLike += "1\n";
    for (int line = 0; line < 5000; ++line) lockLike += "22\n";
    struct Case {
        const char* name;
        std::string bytes;
        /// Whose every read fails, as on a disk that is going bad.
        bool failingReads;
        std::string said;
    };
    // A project saved there, as an older installation let one be; what the lock reads of a longer file; a
    // file that cannot be read.
    const std::vector<Case> cases{
        {"RUN.LOCK", saved, false, inTheWay("RUN.LOCK")},
        {"run.last", saved, false, inTheWay("run.last")},
        {"run.lock", lockLike, false, inTheWay("run.lock")},
        {"run.lock", std::string(3000, 'x'), true, "无法读取文件 C:\\ZqTemp\\run.lock：磁盘读写错误。"},
        {"run.last", std::string(3000, 'x'), true, "无法读取文件 C:\\ZqTemp\\run.last：磁盘读写错误。"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name + std::string{row.failingReads ? ", whose reads fail" : ""});
        launch();
        installStandIns(program.name);
        const std::string caption = main.caption();
        remove(row.name); // the lock that opening the project took names nobody, in any letter case
        putBytes(row.name, row.bytes);
        Texts said;
        const auto run = [&] {
            chooseRun();
            said = dismissMessages(Answer::No);
        };
        row.failingReads ? withFailingReads(EIO, installation.WorkDir / row.name, run) : run();
        EXPECT_EQ(said, Texts{row.said});
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_EQ(main.caption(), caption);
        EXPECT_TRUE(bytesOf(row.name) == row.bytes);
        // The lock that was taken names nobody, and no note is written.
        if (upper(row.name) == "RUN.LOCK") {
            EXPECT_FALSE(exists("run.last"));
        } else {
            EXPECT_TRUE(!exists("run.lock") || bytesOf("run.lock").empty());
        }

        // Opening a project leaves it too, and once it has gone, the run goes ahead.
        if (!program.openItem.empty()) {
            for (const std::string& message : open(project))
                EXPECT_FALSE(contains(message, "本套程序")) << message;
            EXPECT_TRUE(bytesOf(row.name) == row.bytes);
        }
        remove(row.name);
        chooseRun();
        for (const std::string& message : dismissMessages(Answer::No))
            EXPECT_FALSE(contains(message, "本套程序")) << message;
        EXPECT_FALSE(takeRuns().empty());
        remove("run.last");
    }
}

TEST_P(EveryProgram, ARunTakesOverWhatTheSuiteLeavesAtTheNamesOfTheLockAndOfItsNote) {
    namespace fs = std::filesystem;
    sample();
    launch();
    installStandIns(program.name);
    const auto runs = [&] {
        chooseRun();
        for (const std::string& message : dismissMessages(Answer::No))
            EXPECT_FALSE(contains(message, "本套程序") || contains(message, "另一个程序")) << message;
        EXPECT_FALSE(takeRuns().empty());
        if (isOpen("BeforeSheet")) { // Floatix hands its layout over, which is put away again
            window("BeforeSheet").closeBox();
            dismissMessages(Answer::No);
        }
    };
    // What a power loss leaves of either, being written, an hour ago.
    for (const char* name : {"run.lock", "run.last"}) {
        SCOPED_TRACE(name);
        putBytes(name, std::string(20, '\0'));
        fs::last_write_time(hostPath(installation.WorkDir / name),
                            fs::file_time_type::clock::now() - std::chrono::hours{1});
        runs();
    }

    // The note names the project, which may lie in a folder whose name holds a tab; each run reads it back.
    if (program.saveAsItem.empty()) return;
    const Path folder{"C:\\ZqTemp\\a\tb"};
    makeDirectory(folder);
    main.choose(program.saveAsItem);
    answerFileDialog((folder / Path{program.projectFile}.name()).text());
    dismissMessages(Answer::Yes);
    ASSERT_TRUE(fileExists(folder / Path{program.projectFile}.name()));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        runs();
    }
}

class RunLockListed : public EveryProgram {};

TEST_P(RunLockListed, IsRefusedAtTheRecentItemAndTheLockStays) {
    leaveStaleLock("run.lock");
    const std::string lock = bytesOf("run.lock");
    putBytes("run.last", "Trayla\r\n1\r\n\r\n");
    for (const auto& [name, role] : {std::pair<std::string, std::string>{"C:\\ZqTemp\\run.lock", "运行锁"},
                                     {"C:\\ZQTEMP\\RUN.LOCK", "运行锁"},
                                     {"C:\\ZqTemp\\Run.Last", "运行记录"}}) {
        SCOPED_TRACE(name);
        program.writeRecentList(name);
        start();
        // The towers and the upright vessels list only their own kind of project, so never the lock.
        bool listed = true;
        try {
            listed = main.visible(program.recentItem);
        } catch (const std::runtime_error&) {
            listed = false;
        }
        if (!listed) continue;
        const std::string caption = main.caption();
        main.choose(program.recentItem);
        const Texts said = dismissMessages(Answer::No);
        ASSERT_EQ(said.size(), 1U);
        // Some lists keep their names in small letters.
        EXPECT_TRUE(equalIgnoringCase(said[0], name + "\n该文件名由本套程序留作" + role + "，请另选文件名。"))
            << said[0];
        EXPECT_EQ(main.caption(), caption);
        EXPECT_TRUE(main.enabled(program.recentItem)); // still listed
    }
    EXPECT_EQ(lockNamesIn(installation.WorkDir), Texts{"run.lock"});
    EXPECT_EQ(bytesOf("run.lock"), lock);
    EXPECT_EQ(bytesOf("run.last"), "Trayla\r\n1\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(, RunLockListed, testing::ValuesIn(programsWithRecentItems()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
