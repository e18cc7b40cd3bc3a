#include "platform/drives.h"
#include "platform/files.h"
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

} // namespace
} // namespace korvex::soundness
