#include "support/failing_calls.h"

#include "platform/drives.h"
#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// Whoever links this file calls these in place of the C library's, Qt included; unless a fault is armed they
// pass the call on.

namespace korvex {
namespace {

/// Whether the file at `path` is `file`, one beside it of a longer name, or what a save writes beside it to
/// replace it.
bool isOrBeside(const std::filesystem::path& path, const std::filesystem::path& file) {
    return path.string().starts_with(file.string()) ||
           (path.parent_path() == file.parent_path() &&
            isBesideName(path.filename().string(), file.filename().string()));
}

struct Fault {
    EndOfWrite call;
    int error;
    std::filesystem::path file;

    bool meets(const std::filesystem::path& path) const { return isOrBeside(path, file); }
};

std::mutex armed;
std::optional<Fault> fault;
std::atomic<bool> anyFault{false};

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// What the opening `fd` is: how it was opened (-1 where it is none), and the file's name. The caller's
/// errno stays.
struct Opening {
    int flags = -1;
    std::filesystem::path path;
};

Opening openingOf(int fd) {
    const int saved = errno;
    Opening opening{fcntl(fd, F_GETFL), {}};
    std::error_code ignored;
    opening.path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored);
    errno = saved;
    return opening;
}

/// The error with which this call on `fd` must fail, or 0.
int errorFor(EndOfWrite call, int fd) {
    if (!anyFault) return 0;
    const Opening opening = openingOf(fd);
    if (opening.flags < 0 || (opening.flags & O_ACCMODE) == O_RDONLY) return 0;
    const std::scoped_lock lock{armed};
    return fault && fault->call == call && fault->meets(opening.path) ? fault->error : 0;
}

int failWith(int error) {
    errno = error;
    return -1;
}

/// The file whose writes the disk has room for only so many bytes more, where any is.
struct FillingDisk {
    std::filesystem::path file;
    std::size_t room = 0;
};

std::mutex filling;
std::optional<FillingDisk> fillingDisk;
std::atomic<bool> anyFilling{false};

/// How many of `size` bytes a write to `fd` may write: all where it is no file on the filling disk, else
/// what room is left, which it takes.
std::size_t roomFor(int fd, std::size_t size) {
    if (!anyFilling) return size;
    const Opening opening = openingOf(fd);
    if (opening.flags < 0 || (opening.flags & O_ACCMODE) == O_RDONLY) return size;
    const std::scoped_lock lock{filling};
    if (!fillingDisk || !isOrBeside(opening.path, fillingDisk->file)) return size;
    const std::size_t fits = std::min(size, fillingDisk->room);
    fillingDisk->room -= fits;
    return fits;
}

/// A write of `size` bytes through `call`, which writes what the disk has room for.
template <class Call>
ssize_t filledWrite(int fd, std::size_t size, Call call) {
    const std::size_t fits = roomFor(fd, size);
    if (fits == 0 && size > 0) return failWith(ENOSPC);
    return call(fits);
}

/// Runs `action` while a seam is armed with `value`, under `guard`, and disarms it however `action` ends.
/// `any` tells at a glance whether it is armed, so that a call costs nothing more while it is not.
template <class Value>
void withArmed(std::mutex& guard, std::optional<Value>& armedWith, std::atomic<bool>& any, Value value,
               const std::function<void()>& action) {
    struct Disarm {
        std::mutex& guard;
        std::optional<Value>& armedWith;
        std::atomic<bool>& any;
        ~Disarm() {
            const std::scoped_lock lock{guard};
            armedWith.reset();
            any = false;
        }
    } disarm{guard, armedWith, any};
    {
        const std::scoped_lock lock{guard};
        armedWith = std::move(value);
        any = true;
    }
    action();
}

/// Where a call on a watched file stands.
enum class Moment { BeforeRead, AfterRead, AfterLock };

/// A file whose reads are watched: each fails with `error`, or the first that returns is followed by `then`;
/// or, where `step` says so, the first lock taken on it is.
struct WatchedReads {
    std::filesystem::path file;
    int error = 0;
    std::function<void()> then;
    Moment step = Moment::AfterRead;
};

std::mutex watching;
std::optional<WatchedReads> watched;
std::atomic<bool> anyWatched{false};

/// Whether the read just made on `fd`, or about to be, is of the watched file; with its error, or the step
/// that follows it, taken so that it runs once.
struct ReadFault {
    int error = 0;
    std::function<void()> then;
};

ReadFault readFaultFor(int fd, Moment moment) {
    if (!anyWatched) return {};
    const int saved = errno;
    std::error_code ignored;
    const std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored);
    errno = saved;
    const std::scoped_lock lock{watching};
    if (!watched || path != watched->file) return {};
    if (moment == Moment::BeforeRead) return {watched->step == Moment::AfterRead ? watched->error : 0, {}};
    if (moment != watched->step) return {};
    return {0, std::exchange(watched->then, {})};
}

template <class Call>
ssize_t watchedRead(int fd, Call call) {
    if (const int error = readFaultFor(fd, Moment::BeforeRead).error) return failWith(error);
    const ssize_t size = call();
    if (size >= 0) {
        const int saved = errno;
        // Taken out before it runs: what it reads itself is let through.
        if (const std::function<void()> then = readFaultFor(fd, Moment::AfterRead).then) then();
        errno = saved;
    }
    return size;
}

void withWatchedReads(WatchedReads reads, const std::function<void()>& action) {
    reads.file = std::filesystem::weakly_canonical(reads.file);
    withArmed(watching, watched, anyWatched, std::move(reads), action);
}

/// The directory whose files are locked as on NFS, where any is.
std::mutex sharing;
std::optional<std::filesystem::path> shared;
std::atomic<bool> anyShared{false};

/// Whether `flock` with `operation` must fail on `fd`, as NFS fails an exclusive lock on an opening for
/// reading alone.
bool refusedAsOnNfs(int fd, int operation) {
    if (!anyShared || !(operation & LOCK_EX)) return false;
    const Opening opening = openingOf(fd);
    if (opening.flags < 0 || (opening.flags & O_ACCMODE) != O_RDONLY) return false;
    const std::scoped_lock lock{sharing};
    return shared && opening.path.parent_path() == *shared;
}

/// The directory whose files cannot be written or made, as on a read-only disk, where any is.
std::mutex readingOnly;
std::optional<std::filesystem::path> readOnly;
std::atomic<bool> anyReadOnly{false};

/// Whether an opening of `path` with `flags` must fail as on a read-only disk.
bool refusedAsReadOnly(const char* path, int flags) {
    if (!anyReadOnly || !path || ((flags & O_ACCMODE) == O_RDONLY && !(flags & (O_CREAT | O_TRUNC))))
        return false;
    const int saved = errno;
    std::error_code ignored;
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::path{path}.parent_path(), ignored);
    errno = saved;
    const std::scoped_lock lock{readingOnly};
    return readOnly && folder == *readOnly;
}

/// A file whose status, as `fstat` tells it of an opening, fails from the `from`th call on.
struct FailingStatus {
    std::filesystem::path file;
    int error = 0;
    int from = 1;
    int calls = 0;
    bool failed = false;
};

std::mutex statusGuard;
std::optional<FailingStatus> failingStatus;
std::atomic<bool> anyFailingStatus{false};

/// The error with which this `fstat` of `fd` must fail, or 0.
int statusErrorFor(int fd) {
    if (!anyFailingStatus) return 0;
    const Opening opening = openingOf(fd);
    const std::scoped_lock lock{statusGuard};
    if (!failingStatus || opening.path != failingStatus->file || ++failingStatus->calls < failingStatus->from)
        return 0;
    failingStatus->failed = true;
    return failingStatus->error;
}

/// The name onto which no file can be renamed, where any is, and the error of that.
struct FailingRename {
    std::filesystem::path file;
    int error = 0;
};

std::mutex renaming;
std::optional<FailingRename> failingRename;
std::atomic<bool> anyFailingRename{false};

/// The error with which a rename onto `to` must fail, or 0.
int renameErrorFor(const char* to) {
    if (!anyFailingRename || !to) return 0;
    const int saved = errno;
    std::error_code ignored;
    const std::filesystem::path target = std::filesystem::weakly_canonical(to, ignored);
    errno = saved;
    const std::scoped_lock lock{renaming};
    return failingRename && target == failingRename->file ? failingRename->error : 0;
}

/// A name at which a file comes after a program's look has found nothing there.
struct Arrival {
    std::string host;
    std::filesystem::path canonical;
    int look = 1;
    int nothingFound = 0;
    std::function<void()> then;
};

std::mutex arriving;
std::optional<Arrival> arrival;
std::atomic<bool> anyArrival{false};

/// What runs after a look at `path` that found nothing, taken so that it runs once.
std::function<void()> arrivalAfter(std::string_view path) {
    const std::scoped_lock lock{arriving};
    if (!arrival || !arrival->then || (path != arrival->host && path != arrival->canonical.string())) return {};
    if (++arrival->nothingFound < arrival->look) return {};
    return std::exchange(arrival->then, {});
}

/// A look at `path` through `call`, which is followed by the arrival where it finds nothing.
template <class Call>
int look(const char* path, Call call) {
    const int result = call();
    if (result < 0 && errno == ENOENT && anyArrival && path) {
        const int saved = errno;
        if (const std::function<void()> then = arrivalAfter(path)) then();
        errno = saved;
    }
    return result;
}

} // namespace

void withFailingReads(int error, const Path& file, const std::function<void()>& action) {
    withWatchedReads({hostPath(file), error, {}}, action);
}

void withStepAfterRead(const Path& file, const std::function<void()>& then,
                       const std::function<void()>& action) {
    withWatchedReads({hostPath(file), 0, then}, action);
}

void withStepAfterLock(const Path& file, const std::function<void()>& then,
                       const std::function<void()>& action) {
    withWatchedReads({hostPath(file), 0, then, Moment::AfterLock}, action);
}

void withLocksOnlyForWriting(const Path& directory, const std::function<void()>& action) {
    withArmed(sharing, shared, anyShared, std::filesystem::weakly_canonical(hostPath(directory)), action);
}

void withReadOnlyDisk(const Path& directory, const std::function<void()>& action) {
    withArmed(readingOnly, readOnly, anyReadOnly, std::filesystem::weakly_canonical(hostPath(directory)),
              action);
}

void withArrivalAfterLook(int look, const Path& file, const std::function<void()>& then,
                          const std::function<void()>& action) {
    withArmed(arriving, arrival, anyArrival,
              Arrival{hostPath(file), std::filesystem::weakly_canonical(hostPath(file)), look, 0, then},
              action);
}

bool withFailingStatus(int error, const Path& file, int from, const std::function<void()>& action) {
    bool failed = false;
    withArmed(statusGuard, failingStatus, anyFailingStatus,
              FailingStatus{std::filesystem::weakly_canonical(hostPath(file)), error, from}, [&] {
                  action();
                  const std::scoped_lock lock{statusGuard};
                  failed = failingStatus->failed;
              });
    return failed;
}

void withDiskFillingAt(const Path& file, std::size_t room, const std::function<void()>& action) {
    withArmed(filling, fillingDisk, anyFilling,
              FillingDisk{std::filesystem::weakly_canonical(hostPath(file)), room}, action);
}

void withFailingRename(int error, const Path& file, const std::function<void()>& action) {
    withArmed(renaming, failingRename, anyFailingRename,
              FailingRename{std::filesystem::weakly_canonical(hostPath(file)), error}, action);
}

void withFailingEnd(EndOfWrite call, int error, const Path& file, const std::function<void()>& action) {
    withArmed(armed, fault, anyFault, Fault{call, error, std::filesystem::weakly_canonical(hostPath(file))},
              action);
}

} // namespace korvex

using korvex::EndOfWrite;

extern "C" int fdatasync(int fd) {
    static auto* const real = korvex::next<int(int)>("fdatasync");
    if (const int error = korvex::errorFor(EndOfWrite::Sync, fd)) return korvex::failWith(error);
    return real(fd);
}

extern "C" int fsync(int fd) {
    static auto* const real = korvex::next<int(int)>("fsync");
    if (const int error = korvex::errorFor(EndOfWrite::Sync, fd)) return korvex::failWith(error);
    return real(fd);
}

extern "C" int close(int fd) {
    static auto* const real = korvex::next<int(int)>("close");
    const int error = korvex::errorFor(EndOfWrite::Close, fd);
    const int closed = real(fd);
    return error != 0 ? korvex::failWith(error) : closed;
}

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    static auto* const real = korvex::next<ssize_t(int, const void*, size_t)>("write");
    return korvex::filledWrite(fd, size, [&](size_t fits) { return real(fd, buffer, fits); });
}

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    static auto* const real = korvex::next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return korvex::filledWrite(fd, size, [&](size_t fits) { return real(fd, buffer, fits, offset); });
}

extern "C" ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t offset) {
    static auto* const real = korvex::next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return korvex::filledWrite(fd, size, [&](size_t fits) { return real(fd, buffer, fits, offset); });
}

extern "C" int rename(const char* from, const char* to) {
    static auto* const real = korvex::next<int(const char*, const char*)>("rename");
    if (const int error = korvex::renameErrorFor(to)) return korvex::failWith(error);
    return real(from, to);
}

extern "C" int flock(int fd, int operation) {
    static auto* const real = korvex::next<int(int, int)>("flock");
    if (korvex::refusedAsOnNfs(fd, operation)) return korvex::failWith(EBADF);
    const int locked = real(fd, operation);
    if (locked == 0 && (operation & (LOCK_EX | LOCK_SH))) {
        const int saved = errno;
        if (const std::function<void()> then = korvex::readFaultFor(fd, korvex::Moment::AfterLock).then) then();
        errno = saved;
    }
    return locked;
}

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
    static auto* const real = korvex::next<ssize_t(int, void*, size_t)>("read");
    return korvex::watchedRead(fd, [&] { return real(fd, buffer, size); });
}

extern "C" ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
    static auto* const real = korvex::next<ssize_t(int, void*, size_t, off_t)>("pread");
    return korvex::watchedRead(fd, [&] { return real(fd, buffer, size, offset); });
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t size, off64_t offset) {
    static auto* const real = korvex::next<ssize_t(int, void*, size_t, off64_t)>("pread64");
    return korvex::watchedRead(fd, [&] { return real(fd, buffer, size, offset); });
}

extern "C" int stat(const char* path, struct stat* status) {
    static auto* const real = korvex::next<int(const char*, struct stat*)>("stat");
    return korvex::look(path, [&] { return real(path, status); });
}

extern "C" int lstat(const char* path, struct stat* status) {
    static auto* const real = korvex::next<int(const char*, struct stat*)>("lstat");
    return korvex::look(path, [&] { return real(path, status); });
}

extern "C" int fstat(int fd, struct stat* status) {
    static auto* const real = korvex::next<int(int, struct stat*)>("fstat");
    if (const int error = korvex::statusErrorFor(fd)) return korvex::failWith(error);
    return real(fd, status);
}

extern "C" int fstat64(int fd, struct stat64* status) {
    static auto* const real = korvex::next<int(int, struct stat64*)>("fstat64");
    if (const int error = korvex::statusErrorFor(fd)) return korvex::failWith(error);
    return real(fd, status);
}

extern "C" int open(const char* path, int flags, ...) {
    static auto* const real = korvex::next<int(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (korvex::refusedAsReadOnly(path, flags)) return korvex::failWith(EROFS);
    return korvex::look(path, [&] { return real(path, flags, mode); });
}
