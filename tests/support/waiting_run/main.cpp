// waiting_run DIRECTORY PROGRAM: takes the run lock of the drive path DIRECTORY and waits there for
// PROGRAM, as a run waits for its generator.

#include "platform/file_lock.h"
#include "platform/processes.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    // What the tests hold open stays theirs, such as the pipe by which they wait for the programs that
    // they have started.
    close_range(3, ~0U, 0);
    const QCoreApplication application{argc, argv};
    const korvex::Path directory{argv[1]};
    const korvex::RunLock run = korvex::RunLock::take(directory);
    (void)korvex::runAndWait(korvex::Path{argv[2]}, {}, directory);
    return 0;
}
