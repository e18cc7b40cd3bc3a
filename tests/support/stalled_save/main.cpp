// stalled_save FILE BYTES: replaces the drive path FILE by BYTES, and says "writing" and stands still
// as the bytes are put on the disk.

#include "platform/files.h"

#include <unistd.h>

extern "C" int fdatasync(int) {
    constexpr char said[] = "writing\n";
    if (write(STDOUT_FILENO, said, sizeof said - 1) < 0) _exit(1);
    for (;;) pause();
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    // What the tests hold open stays theirs, such as the pipe by which they wait for the programs that
    // they have started: the test that starts this one ends it.
    close_range(3, ~0U, 0);
    korvex::replaceFile(korvex::Path{argv[1]}, argv[2]);
    return 0;
}
