#include "platform/drives.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "soundness/program_test.h"
#include "support/walk.h"

#include <fmt/core.h>

namespace korvex::soundness {
namespace {

TEST_P(EveryProgram, ARunTakesOverALockThatNamesNobodyAndTellsWhyOneCannotBeReplaced) {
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
        EXPECT_FALSE(exists("run.lock")); // taken over, and gone with the run
    }

    // One that cannot be replaced, told with its cause.
    leaveNamelessLock("run.lock");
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
        if (locked) leaveStaleLock("run.lock");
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
        EXPECT_EQ(lockNamesIn(installation.WorkDir), locked ? Texts{"run.lock"} : Texts{});
        if (locked) {
            EXPECT_EQ(bytesOf("run.lock"), lockBytes);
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
    const Texts locks = lockNamesIn(installation.WorkDir);
    EXPECT_TRUE(locks == Texts{} || (locks == Texts{"run.lock"} && bytesOf("run.lock") == lock));
}

INSTANTIATE_TEST_SUITE_P(, NamingTheProject, testing::ValuesIn(programsThatNameTheProject()),
                         testing::PrintToStringParamName());

TEST_P(EveryProgram, ARunLeavesAFileOfTheDesignersAtTheNameOfTheLockOrOfItsNoteAsItIs) {
    const std::string saved = sample();
    for (const char* name : {"RUN.LOCK", "run.last"}) {
        SCOPED_TRACE(name);
        launch();
        installStandIns(program.name);
        const std::string caption = main.caption();
        putBytes(name, saved); // a project saved there, as an older installation let one be
        chooseRun();
        const std::string role = name == std::string_view{"RUN.LOCK"} ? "运行锁" : "运行记录";
        EXPECT_EQ(
            dismissMessages(Answer::No),
            Texts{fmt::format("文件 C:\\ZqTemp\\{} 不是本套程序的{}，\n请将它移走或改名后再试。", name, role)});
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_EQ(main.caption(), caption);
        EXPECT_TRUE(bytesOf(name) == saved);
        EXPECT_FALSE(exists(name == std::string_view{"RUN.LOCK"} ? "run.last" : "run.lock"));

        // Opening a project leaves it too, and once it has gone, the run goes ahead.
        if (!program.openItem.empty()) {
            for (const std::string& message : open(project))
                EXPECT_FALSE(contains(message, "本套程序")) << message;
            EXPECT_TRUE(bytesOf(name) == saved);
        }
        remove(name);
        chooseRun();
        for (const std::string& message : dismissMessages(Answer::No))
            EXPECT_FALSE(contains(message, "本套程序")) << message;
        EXPECT_FALSE(takeRuns().empty());
        remove("run.last");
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
