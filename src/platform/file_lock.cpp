#include "platform/file_lock.h"

#include "platform/drives.h"
#include "platform/qt_text.h"

#include <QLockFile>

namespace korvex {

struct FileLock::Lock {
    explicit Lock(const QString& name) : file(name) {}
    QLockFile file;
};

FileLock::FileLock(const Path& file) : lock_(std::make_unique<Lock>(toQt(hostPath(file)))) {
    // A run may take longer than any age would tell; a lock is stale only when its program has ended.
    lock_->file.setStaleLockTime(0);
}

FileLock::FileLock(FileLock&&) noexcept = default;
FileLock& FileLock::operator=(FileLock&&) noexcept = default;
FileLock::~FileLock() = default;

bool FileLock::tryLock(std::chrono::milliseconds wait) {
    return lock_->file.tryLock(wait) || lock_->file.error() != QLockFile::LockFailedError;
}

bool FileLock::held() const {
    return lock_->file.isLocked();
}

void FileLock::unlock() {
    lock_->file.unlock();
}

} // namespace korvex
