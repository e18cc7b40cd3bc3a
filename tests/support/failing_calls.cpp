#include "support/failing_calls.h"

#include "platform/drives.h"
#include "platform/files.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>

// Whoever links this file calls these in place of the C library's, Qt included; unless a fault is armed they
// pass the call on.

namespace korvex {
namespace {

struct Fault {
    EndOfWrite call;
    int error;
    std::filesystem::path file;

    bool meets(const std::filesystem::path& path) const {
        return path.string().starts_with(file.string()) ||
               (path.parent_path() == file.parent_path() &&
                isBesideName(path.filename().string(), file.filename().string()));
    }
};

std::mutex armed;
std::optional<Fault> fault;
std::atomic<bool> anyFault{false};

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The error with which this call on `fd` must fail, or 0.
int errorFor(EndOfWrite call, int fd) {
    if (!anyFault) return 0;
    const int saved = errno;
    const int flags = fcntl(fd, F_GETFL);
    std::error_code ignored;
    const std::filesystem::path path =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored);
    errno = saved;
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return 0;
    const std::scoped_lock lock{armed};
    return fault && fault->call == call && fault->meets(path) ? fault->error : 0;
}

int failWith(int error) {
    errno = error;
    return -1;
}

} // namespace

void withFailingEnd(EndOfWrite call, int error, const Path& file, const std::function<void()>& action) {
    struct Disarm {
        ~Disarm() {
            const std::scoped_lock lock{armed};
            fault.reset();
            anyFault = false;
        }
    } disarm;
    {
        const std::scoped_lock lock{armed};
        fault = Fault{call, error, std::filesystem::weakly_canonical(hostPath(file))};
        anyFault = true;
    }
    action();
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
