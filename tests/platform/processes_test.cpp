#include "platform/drives.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "support/office.h"

#include <QFile>
#include <QProcess>

#include <chrono>
#include <filesystem>
#include <thread>

namespace korvex {
namespace {

using Processes = OfficeTest;

const Path workDir{"C:\\ZqTemp"};

/// Whether the process is still there, and not only as a zombie that nobody has reaped.
bool lives(const std::string& pid) {
    QFile status{QString::fromStdString("/proc/" + pid + "/stat")};
    if (!status.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = status.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

TEST_F(Processes, AGeneratorEndsWithTheProgramThatWaitsForItWhenThatIsKilled) {
    // It kills the program that started it, then goes on as a generator would.
    putBytes("Generator.exe",
             "#!/bin/sh\necho $$ > generator.pid\nkill -9 $PPID\nsleep 1\necho late > late.txt\n");
    std::filesystem::permissions(hostPath(workDir / "Generator.exe"), std::filesystem::perms::owner_all);

    QProcess program;
    // A program that takes the run lock and waits for the generator.
    program.start(WAITING_RUN, {QString::fromStdString(workDir.text()),
                                QString::fromStdString((workDir / "Generator.exe").text())});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    const std::string generator = QByteArray::fromStdString(bytesOf("generator.pid")).trimmed().toStdString();
    for (int tenths = 0; tenths < 50 && lives(generator); ++tenths)
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
    EXPECT_FALSE(lives(generator));
    EXPECT_FALSE(exists("late.txt"));
    EXPECT_TRUE(RunLock::take(workDir).held()); // the next program's run, which nothing disturbs
}

} // namespace
} // namespace korvex
