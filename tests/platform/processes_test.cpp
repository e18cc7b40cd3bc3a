#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "support/office.h"

#include <QFile>
#include <QProcess>

#include <filesystem>
#include <fmt/core.h>

namespace korvex {
namespace {

using Processes = OfficeTest;

const Path workDir{"C:\\ZqTemp"};

/// Whether the next program's run can take the lock.
bool nextRunTakes() {
    try {
        return RunLock::take(workDir).held();
    } catch (const Failure& refused) {
        EXPECT_STREQ(refused.what(), "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
        return false;
    }
}

TEST_F(Processes, AGeneratorEndsWithTheProgramThatWaitsForItWhenThatIsKilledAndWhatItStartedHoldsTheLock) {
    // A wrapper whose work runs in a child of its own, until the test lets it end. It kills the program
    // that started it, then goes on as a generator would.
    putBytes("Generator.exe", fmt::format("#!/bin/sh\n"
                                          "echo $$ > generator.pid\n"
                                          "sh -c 'echo $$ > work.pid; {0}; echo done > work.txt' &\n"
                                          "while [ ! -s work.pid ]; do sleep 0.05; done\n"
                                          "kill -9 $PPID\n"
                                          "{0}\n"
                                          "echo late > late.txt\n"
                                          "wait\n",
                                          untilWritten("go")));
    std::filesystem::permissions(hostPath(workDir / "Generator.exe"), std::filesystem::perms::owner_all);

    QProcess program;
    // A program that takes the run lock and waits for the generator.
    program.start(WAITING_RUN, {QString::fromStdString(workDir.text()),
                                QString::fromStdString((workDir / "Generator.exe").text())});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    const auto pid = [this](std::string_view file) {
        return QByteArray::fromStdString(bytesOf(file)).trimmed().toStdString();
    };
    const std::string generator = pid("generator.pid"), work = pid("work.pid");
    EXPECT_TRUE(soon([&] { return !OfficeTest::lives(generator); }));

    // The work goes on, and while it does, the next program's run waits.
    ASSERT_TRUE(OfficeTest::lives(work));
    EXPECT_FALSE(nextRunTakes());
    EXPECT_FALSE(exists("work.txt"));
    putBytes("go", "");
    EXPECT_TRUE(soon([&] { return !OfficeTest::lives(work); }));
    EXPECT_TRUE(exists("work.txt"));

    EXPECT_FALSE(exists("late.txt"));
    EXPECT_TRUE(nextRunTakes()); // which nothing of the killed program's run disturbs any more
}

TEST_F(Processes, WhatAGeneratorLeftRunningHoldsTheLockAfterItsRunHasEnded) {
    // A wrapper that hands its work to a child and ends without waiting for it. The work goes on until the
    // test lets it end.
    putBytes("Generator.exe", fmt::format("#!/bin/sh\n"
                                          "sh -c 'echo $$ > work.pid; {}; echo done > work.txt' &\n"
                                          "while [ ! -s work.pid ]; do sleep 0.05; done\n",
                                          untilWritten("go")));
    std::filesystem::permissions(hostPath(workDir / "Generator.exe"), std::filesystem::perms::owner_all);
    {
        const RunLock run = RunLock::take(workDir);
        (void)runAndWait(workDir / "Generator.exe", {}, workDir);
    }
    const std::string work = QByteArray::fromStdString(bytesOf("work.pid")).trimmed().toStdString();
    ASSERT_TRUE(OfficeTest::lives(work));
    EXPECT_FALSE(nextRunTakes());
    EXPECT_FALSE(exists("work.txt"));
    putBytes("go", "");
    EXPECT_TRUE(soon([&] { return !OfficeTest::lives(work); }));
    EXPECT_TRUE(exists("work.txt"));
    EXPECT_TRUE(nextRunTakes());
}

TEST_F(Processes, TheTestsSeeARunUnderWayWhileAnyoneHoldsItsLockThoughItsFileIsEmpty) {
    putBytes("run.lock", "");
    QProcess holder; // the system's lock on an opening of the file, and nothing more
    holder.start("flock", {"run.lock", "sh", "-c",
                           QString::fromStdString(": > held; " + untilWritten("go") + "; : > ended")});
    ASSERT_TRUE(awaitFile("held"));
    putBytes("go", "");
    ASSERT_TRUE(awaitEndOfRun());
    EXPECT_TRUE(exists("ended"));
    EXPECT_EQ(bytesOf("run.lock"), "");
    EXPECT_TRUE(holder.waitForFinished(20000));

    remove("run.lock");
    EXPECT_TRUE(awaitEndOfRun()); // nobody holds what is not there
}

} // namespace
} // namespace korvex
