// slow_lock FILE: saves the drive path FILE again, with the bytes that it holds as this starts. Before the
// first lock that it takes, it says "locking" and waits for a line on its input. It says what failed, if
// anything.

#include "platform/failure.h"
#include "platform/files.h"

#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

extern "C" int flock(int fd, int operation) {
    static bool waited = false;
    if (!std::exchange(waited, true)) {
        std::fputs("locking\n", stdout);
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin)) _exit(1);
    }
    return static_cast<int>(syscall(SYS_flock, fd, operation));
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // What the tests hold open stays theirs, such as the pipe by which they wait for the programs that
    // they have started.
    close_range(3, ~0U, 0);
    try {
        const korvex::Path file{argv[1]};
        korvex::replaceFile(file, korvex::readBytes(file));
    } catch (const korvex::Failure& failure) {
        std::puts(failure.what());
        return 1;
    }
    return 0;
}
