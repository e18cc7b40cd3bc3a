#include "support/stalled_save.h"

#include "platform/drives.h"
#include "platform/files.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace korvex {

namespace {

/// Starts `program` on `arguments` and returns the file that it has made beside `file` once it says `said`.
Path started(QProcess& process, const char* program, const QStringList& arguments, const Path& file,
             const char* said) {
    const std::vector<std::string> before = listFiles(file.directory());
    process.start(program, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(10'000)) {
    }
    EXPECT_EQ(process.readLine(), said) << "the save by another process did not start";

    std::vector<std::string> added = listFiles(file.directory());
    std::erase_if(added,
                  [&](const std::string& name) { return std::ranges::find(before, name) != before.end(); });
    EXPECT_EQ(added.size(), 1U);
    return added.empty() ? Path{} : file.directory() / added[0];
}

} // namespace

StalledSave::StalledSave(const Path& file) : process_(std::make_unique<QProcess>()) {
    beside_ = started(*process_, STALLED_SAVE, {QString::fromStdString(file.text()), "half a file"}, file,
                      "writing\n");
}

StalledSave::~StalledSave() {
    kill();
}

void makeOld(const Path& file) {
    std::error_code ignored;
    std::filesystem::last_write_time(
        hostPath(file), std::filesystem::file_time_type::clock::now() - std::chrono::minutes{1}, ignored);
}

void StalledSave::kill() {
    if (process_->state() == QProcess::NotRunning) return;
    process_->kill();
    process_->waitForFinished();
    makeOld(beside_);
}

SlowLockingSave::SlowLockingSave(const Path& file) : process_(std::make_unique<QProcess>()) {
    beside_ = started(*process_, SLOW_LOCK, {QString::fromStdString(file.text())}, file, "locking\n");
}

SlowLockingSave::~SlowLockingSave() {
    if (process_->state() == QProcess::NotRunning) return;
    process_->kill();
    process_->waitForFinished();
}

std::string SlowLockingSave::finish() {
    process_->write("on\n");
    process_->closeWriteChannel();
    EXPECT_TRUE(process_->waitForFinished(10'000));
    return process_->readAll().trimmed().toStdString();
}

} // namespace korvex
