#include "forms/file_dialog.h"
#include "platform/drives.h"
#include "support/driver.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvex {
namespace {

/// While it lives, the first look at `file` through `stat64` that finds an ordinary file there is followed
/// by `then`, before the caller goes on: as another program replaces a name between a program's look at it
/// and its opening of it.
class StepAfterLook {
public:
    StepAfterLook(std::string file, std::function<void()> then) {
        const std::scoped_lock lock{guard};
        watched = std::move(file);
        step = std::move(then);
        armed = true;
    }
    StepAfterLook(const StepAfterLook&) = delete;
    StepAfterLook& operator=(const StepAfterLook&) = delete;
    ~StepAfterLook() {
        const std::scoped_lock lock{guard};
        armed = false;
        step = {};
    }

    /// Whether the look has come.
    static bool taken() { return took; }

    /// After a look at `path` that found an ordinary file.
    static void after(const char* path) {
        std::function<void()> then;
        {
            const std::scoped_lock lock{guard};
            if (!step || !path || path != watched) return;
            then = std::exchange(step, {});
        }
        took = true;
        then();
    }

    static inline std::atomic<bool> armed{false};

private:
    static inline std::atomic<bool> took{false};
    static inline std::mutex guard;
    static inline std::string watched;
    static inline std::function<void()> step;
};

using FileDialogs = WindowTest;

// Qt's own list reads the content of each file whose name does not tell its type, on the window's thread,
// after a look at what the name is; a name that another program turns into a FIFO in between would hold the
// window until something wrote to it. The FIFO's watch lets such a wait go after a few seconds, and fails.
TEST_F(FileDialogs, ListAFolderWithoutOpeningItsFilesSoThatAFifoThereCannotHoldTheWindow) {
    putBytes("A.091", "data");
    putBytes("jbq2.in", "1 2 3");
    withFifo("pipe", [&] {
        const std::string pipe = hostPath(installation.WorkDir / "pipe");
        const std::string input = hostPath(installation.WorkDir / "jbq2.in");
        const StepAfterLook turnedIntoAFifo{input, [&] {
                                                const std::string beside = input + ".new";
                                                EXPECT_EQ(link(pipe.c_str(), beside.c_str()), 0);
                                                EXPECT_EQ(std::rename(beside.c_str(), input.c_str()), 0);
                                            }};
        const auto choosing = start([&] {
            return chooseFile({.title = "打开",
                               .filter = "塔(*.*)|*.*",
                               .defaultExtension = ".091",
                               .directory = installation.WorkDir});
        });
        // Turns of the window's loop, in which the list is drawn.
        for (int turn = 0; turn < 20 && !StepAfterLook::taken(); ++turn) {
            std::this_thread::sleep_for(std::chrono::milliseconds{50});
            perform([] {});
        }
        EXPECT_EQ(answerFileDialog("A").directory, "C:\\ZqTemp");
        EXPECT_EQ(choosing.result()->text(), "C:\\ZqTemp\\A.091");
    });
}

} // namespace
} // namespace korvex

// Qt looks at what a file is through this call before it opens the file to read its content.
extern "C" int stat64(const char* path, struct stat64* status) {
    static auto* const real =
        reinterpret_cast<int (*)(const char*, struct stat64*)>(dlsym(RTLD_NEXT, "stat64"));
    const int result = real(path, status);
    if (result == 0 && S_ISREG(status->st_mode) && korvex::StepAfterLook::armed) {
        const int saved = errno;
        korvex::StepAfterLook::after(path);
        errno = saved;
    }
    return result;
}
