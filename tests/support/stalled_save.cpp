#include "support/stalled_save.h"

#include "platform/files.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>

namespace korvex {

StalledSave::StalledSave(const Path& file) : process_(std::make_unique<QProcess>()) {
    const std::vector<std::string> before = listFiles(file.directory());
    process_->start(STALLED_SAVE, {QString::fromStdString(file.text()), "half a file"});
    while (!process_->canReadLine() && process_->waitForReadyRead(10'000)) {
    }
    EXPECT_EQ(process_->readLine(), "writing\n") << "the save by another process did not start";

    std::vector<std::string> added = listFiles(file.directory());
    std::erase_if(added,
                  [&](const std::string& name) { return std::ranges::find(before, name) != before.end(); });
    EXPECT_EQ(added.size(), 1U);
    if (!added.empty()) beside_ = file.directory() / added[0];
}

StalledSave::~StalledSave() {
    kill();
}

void StalledSave::kill() {
    if (process_->state() == QProcess::NotRunning) return;
    process_->kill();
    process_->waitForFinished();
}

} // namespace korvex
