#pragma once

#include "platform/path.h"

#include <chrono>
#include <memory>

namespace korvex {

/// A lock file that one program at a time holds, also among copies of one program. A lock left by a
/// program that has ended is stale, and the next to try takes it over.
class FileLock {
public:
    explicit FileLock(const Path& file);
    FileLock(FileLock&&) noexcept;
    FileLock& operator=(FileLock&&) noexcept;
    ~FileLock();

    /// False if another running program holds it, also after waiting this long for it. Where no lock
    /// can be made at all, as in a directory that does not exist, nobody holds it: true, and `held` false.
    bool tryLock(std::chrono::milliseconds wait = {});
    bool held() const;
    void unlock();

private:
    struct Lock;
    std::unique_ptr<Lock> lock_;
};

} // namespace korvex
