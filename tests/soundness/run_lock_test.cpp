#include "platform/drives.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "soundness/program_test.h"
#include "support/walk.h"

namespace korvex::soundness {
namespace {

TEST_P(EveryProgram, ARunTakesOverALockThatNamesNobodyAndTellsWhyOneCannotBeReplaced) {
    using std::filesystem::perms;
    sample();
    launch();
    const std::string inUse = "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。";
    const auto run = [&] {
        main.choose(program.runItem);
        if (!program.runWindow.empty()) Shown{program.runWindow}.click(program.runButton);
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
            main.choose(program.runItem);
            if (!program.runWindow.empty()) Shown{program.runWindow}.click(program.runButton);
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

TEST_P(EveryProgramWithFiles, NamesNoProjectAfterTheRunLockOfTheWorkingDirectoryAndKeepsEveryOtherName) {
    namespace fs = std::filesystem;
    installStandIns(program.name);
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    const std::string caption = main.caption(), saved = readBytes(project);
    fs::create_directory_symlink(hostPath(installation.WorkDir), hostPath(Path{"C:\\ZqLink"}));

    // With no lock there, as between runs, and with one that an ended program left.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "a lock is there" : "no lock is there");
        if (locked) leaveStaleLock("run.lock");
        const std::string lock = locked ? bytesOf("run.lock") : "";
        for (const std::string name :
             {"C:\\ZqTemp\\run.lock", "C:\\ZqTemp\\RUN.LOCK", "c:\\zqtemp\\Run.Lock", "C:\\ZqLink\\run.lock"}) {
            SCOPED_TRACE(name);
            for (const std::string& item : {program.newItem, program.openItem, program.saveAsItem}) {
                if (item.empty()) continue;
                SCOPED_TRACE(item);
                main.choose(item);
                dismissMessages(Answer::No); // Dovi asks whether to save even what is saved
                answerFileDialog(name);
                EXPECT_EQ(dismissMessages(Answer::No),
                          Texts{name + "\n该文件名由本套程序留作运行锁，请另选文件名。"});
                cancelFileDialog(); // it has come again
                EXPECT_EQ(dismissMessages(Answer::No), Texts{});
                EXPECT_EQ(main.caption(), caption);
            }
        }
        EXPECT_EQ(lockNamesIn(installation.WorkDir), locked ? Texts{"run.lock"} : Texts{});
        if (locked) {
            EXPECT_EQ(bytesOf("run.lock"), lock);
        }
    }

    // The project kept its name.
    EXPECT_EQ(save(), Texts{});
    EXPECT_TRUE(readBytes(project) == saved);

    // Any other name, also the lock's in another directory.
    makeDirectory(Path{"C:\\ZqOther"});
    for (const Path& other : {installation.WorkDir / "abc.lock", Path{"C:\\ZqOther\\run.lock"}}) {
        SCOPED_TRACE(other.text());
        main.choose(program.saveAsItem);
        answerFileDialog(other.text());
        for (const std::string& message : dismissMessages(Answer::Yes))
            EXPECT_FALSE(contains(message, "运行锁")) << message;
        EXPECT_TRUE(fileExists(other));
    }

    // The next run takes over the lock that was left, as ever.
    takeRuns();
    main.choose(program.runItem);
    if (!program.runWindow.empty()) Shown{program.runWindow}.click(program.runButton);
    for (const std::string& message : dismissMessages(Answer::No))
        EXPECT_FALSE(contains(upper(message), "RUN.LOCK") || contains(message, "另一个程序")) << message;
    EXPECT_FALSE(takeRuns().empty());
}

class RunLockListed : public EveryProgram {};

TEST_P(RunLockListed, IsRefusedAtTheRecentItemAndTheLockStays) {
    leaveStaleLock("run.lock");
    const std::string lock = bytesOf("run.lock");
    for (const std::string name : {"C:\\ZqTemp\\run.lock", "C:\\ZQTEMP\\RUN.LOCK"}) {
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
        EXPECT_TRUE(equalIgnoringCase(said[0], name + "\n该文件名由本套程序留作运行锁，请另选文件名。"))
            << said[0];
        EXPECT_EQ(main.caption(), caption);
        EXPECT_TRUE(main.enabled(program.recentItem)); // still listed
    }
    EXPECT_EQ(lockNamesIn(installation.WorkDir), Texts{"run.lock"});
    EXPECT_EQ(bytesOf("run.lock"), lock);
}

INSTANTIATE_TEST_SUITE_P(, RunLockListed, testing::ValuesIn(programsWithRecentItems()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
