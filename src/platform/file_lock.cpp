#include "platform/file_lock.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "platform/qt_text.h"
#include "platform/run_files.h"
#include "platform/system_error.h"

#include <fmt/core.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvex {

using run_files::cause;
using run_files::faultOf;
using run_files::lastRunWasOurs;
using run_files::lastRunWasThisPrograms;
using run_files::noteObstacle;
using run_files::noteRun;
using run_files::renoteRun;

namespace {

/// What a try found.
enum class Found {
    Taken,
    /// Another program holds it.
    Held,
    /// The name led elsewhere meanwhile: try again at once.
    Changed,
    /// No lock can be made; `fault` says why where it can tell.
    Failed,
};

} // namespace

#ifdef Q_OS_WIN

struct FileLock::Lock {
    explicit Lock(Path name) : path(std::move(name)), host(toQt(hostPath(path))) {}
    ~Lock() { release(); }
    Path path;
    QString host;
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::string fault;

    bool held() const { return handle != INVALID_HANDLE_VALUE; }
    const wchar_t* name() const { return reinterpret_cast<const wchar_t*>(host.utf16()); }

    void release() {
        if (held()) CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE));
    }

    Found attempt() {
        // Shared with nobody, the opening is the lock: nobody else opens the file, nor removes, renames or
        // replaces it, until the last handle to it closes. What is at the name is only opened, never read or
        // written, and through a link it is the file at the link's end. A handle is inherited only where a
        // run hands it to a program that it waits for.
        constexpr DWORD how = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS; // a directory opens too
        clearSystemError();
        handle = CreateFileW(name(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, how, nullptr);
        if (held()) return Found::Taken;
        std::error_code code = lastSystemError();
        if (code.value() == ERROR_SHARING_VIOLATION) return Found::Held;
        if (code.value() != ERROR_FILE_NOT_FOUND && code.value() != ERROR_PATH_NOT_FOUND)
            return fail(cause(code, "读取"));
        // Nothing could be opened there. Of a link, this is the link itself: one whose end cannot be reached
        // is refused, and no file is made at its end, which may lie outside the working directory.
        clearSystemError();
        if (const DWORD attributes = GetFileAttributesW(name()); attributes != INVALID_FILE_ATTRIBUTES)
            return attributes & FILE_ATTRIBUTE_REPARSE_POINT ? fail("路径不存在") : Found::Changed;
        code = lastSystemError();
        if (code.value() == ERROR_PATH_NOT_FOUND) return Found::Failed; // no directory
        // A look that fails has not found that nothing is there.
        if (code.value() != ERROR_FILE_NOT_FOUND) return fail(cause(code, "读取"));
        clearSystemError();
        handle = CreateFileW(name(), GENERIC_READ, 0, nullptr, CREATE_NEW, how | FILE_FLAG_OPEN_REPARSE_POINT,
                             nullptr);
        if (held()) return Found::Taken;
        code = lastSystemError();
        if (code.value() == ERROR_FILE_EXISTS || code.value() == ERROR_ALREADY_EXISTS) return Found::Changed;
        if (code.value() == ERROR_SHARING_VIOLATION) return Found::Held;
        if (code.value() == ERROR_PATH_NOT_FOUND) return Found::Failed;
        return fail(cause(code, "写入"));
    }

    Found fail(std::string_view why) {
        fault = faultOf(path, "锁定", why);
        return Found::Failed;
    }
};

#else

struct FileLock::Lock {
    explicit Lock(Path name) : path(std::move(name)), host(hostPath(path)) {}
    ~Lock() { release(); }
    Path path;
    std::string host;
    int handle = -1;
    std::string fault;

    bool held() const { return handle >= 0; }

    /// Whether a look that failed with `error` found nothing there, rather than failing to look.
    static bool isMissing(int error) { return error == ENOENT || error == ENOTDIR; }

    /// The lock goes with the last opening of it, here and in what our runs started, whose copies stay
    /// theirs. The file stays as it is.
    void release() {
        if (held()) close(std::exchange(handle, -1));
    }

    /// The system's lock on an opening of the file at the name, which is made, empty, where nothing is there,
    /// and otherwise only opened: never read, written, emptied, removed or renamed, nor its rights changed.
    /// Through a link it is the file at the link's end.
    Found attempt() {
        struct stat found {};
        if (stat(host.c_str(), &found) != 0) {
            if (!isMissing(errno)) return fail(cause(lastSystemError(), "读取"));
            struct stat link {};
            if (lstat(host.c_str(), &link) != 0)
                return isMissing(errno) ? make() : fail(cause(lastSystemError(), "读取"));
            // A link to nothing, unless something has come to the name since the first look.
            if (!S_ISLNK(link.st_mode) || stat(host.c_str(), &found) == 0) return Found::Changed;
            return fail(isMissing(errno) ? "路径不存在" : cause(lastSystemError(), "读取"));
        }
        // Opening a FIFO would let go whoever waits at its other end, and a device may do anything.
        if (!S_ISREG(found.st_mode) && !S_ISDIR(found.st_mode)) return fail(notAnOrdinaryFile);
        // For writing too where the file allows it, which changes nothing in it: NFS locks only such an
        // opening.
        constexpr int how = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int file = open(host.c_str(), O_RDWR | how);
        std::error_code unwritable;
        if (file < 0 &&
            (errno == EACCES || errno == EPERM || errno == EROFS || errno == EISDIR || errno == ETXTBSY)) {
            unwritable = lastSystemError();
            file = open(host.c_str(), O_RDONLY | how);
        }
        if (file < 0) {
            if (errno == ENOENT) return Found::Changed;
            return fail(cause(lastSystemError(), "读取"));
        }
        return hold(file, unwritable);
    }

    /// A new lock file, held.
    Found make() {
        const int file = open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (file < 0) {
            if (errno == EEXIST) return Found::Changed;
            if (errno == ENOENT || errno == ENOTDIR) return Found::Failed; // no directory
            return fail(cause(lastSystemError(), "写入"));
        }
        return hold(file);
    }

    /// Locks `file`, just opened at the name; `unwritable` is why it could not be opened for writing too,
    /// where it could not. Where another file has taken the name meanwhile, the lock of this one keeps no
    /// run from that one, and the next try locks what is there now.
    Found hold(int opened, std::error_code unwritable = {}) {
        // A program started without its standard files opens its first files there, and every program that
        // a run starts gets those anew: the lock would reach none of them.
        const int file = opened > STDERR_FILENO ? opened : fcntl(opened, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (file != opened) close(opened);
        if (file < 0) return fail(cause(lastSystemError(), "读取"));
        // Where the system cannot tell what the opening is, as of a file that the server of a share has
        // replaced, that is the cause, not another file that has taken the name meanwhile.
        struct stat status {};
        if (fstat(file, &status) != 0) return failClosing(file, lastSystemError());
        if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
            close(file);
            return Found::Changed;
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            const std::error_code code = lastSystemError();
            close(file);
            if (code == std::errc::operation_would_block) return Found::Held;
            return fail(lockingCause(code, unwritable));
        }
        const run_files::Naming naming = run_files::namingOf(file, host);
        if (naming.fault) return failClosing(file, naming.fault);
        if (!naming.same) {
            close(file);
            return Found::Changed;
        }
        handle = file;
        return Found::Taken;
    }

    /// Fails with the system's error `code` of `file`, which it closes.
    Found failClosing(int file, std::error_code code) {
        close(file);
        return fail(cause(code, "读取"));
    }

    /// Why the system would not lock an opening of the file, opened for reading alone where `unwritable`
    /// says why not for writing too.
    static std::string lockingCause(std::error_code code, std::error_code unwritable) {
        using std::errc;
        // NFS locks only an opening for writing: what kept the file from being opened so is the cause.
        if (code == errc::bad_file_descriptor && unwritable) return cause(unwritable, "写入");
        // An opening that this file system does not lock, or a file system that locks nothing.
        if (code == errc::bad_file_descriptor || code == errc::no_lock_available ||
            code == errc::operation_not_supported || code == errc::invalid_argument)
            return "文件系统不允许锁定";
        return cause(code, "锁定");
    }

    Found fail(std::string_view why) {
        fault = faultOf(path, "锁定", why);
        return Found::Failed;
    }
};

#endif

FileLock::FileLock(const Path& file) : lock_(std::make_unique<Lock>(file)) {}

FileLock::FileLock(FileLock&&) noexcept = default;
FileLock& FileLock::operator=(FileLock&&) noexcept = default;
FileLock::~FileLock() = default;

bool FileLock::tryLock(std::chrono::milliseconds wait) {
    Lock& lock = *lock_;
    lock.release();
    lock.fault.clear();
    const auto until = std::chrono::steady_clock::now() + wait;
    for (int changes = 0;;) {
        const Found found = lock.attempt();
        if (found == Found::Taken || found == Found::Failed) return true;
        if (found == Found::Changed && ++changes < 100) continue;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
}

bool FileLock::held() const {
    return lock_->held();
}

void FileLock::unlock() {
    lock_->release();
}

const std::string& FileLock::fault() const {
    return lock_->fault;
}

namespace {

/// A working directory whose run lock this program holds.
struct Hold {
    FileLock lock;
    int count = 0;
    run_files::RunBefore before;
};

/// By the directory on this machine. A lock belongs to the opening that this process holds, so its holds
/// are counted for the process too, whichever part of the program takes one.
std::map<std::string, Hold>& holds() {
    static std::map<std::string, Hold> held;
    return held;
}

/// By the directory on this machine: `RunLock::otherRunsFound`. It outlasts the holds.
std::map<std::string, unsigned>& othersFound() {
    static std::map<std::string, unsigned> found;
    return found;
}

std::string hostDirectory(const Path& directory) {
    std::string host = hostPath(directory);
    while (host.size() > 1 && host.back() == '/') host.pop_back();
    return host;
}

constexpr std::string_view lockName = "run.lock", lastRunName = "run.last";

FileLock lockOf(const Path& directory) {
    return FileLock{directory / lockName};
}

Path lastRunFile(const Path& directory) {
    return directory / lastRunName;
}

/// The directory as the designer names it, without a closing backslash.
std::string shown(const Path& directory) {
    std::string text = directory.text();
    if (text.size() > 3 && (text.back() == '\\' || text.back() == '/')) text.pop_back();
    return text;
}

} // namespace

RunLock& RunLock::operator=(RunLock&& other) noexcept {
    if (this != &other) {
        release();
        directory_ = std::exchange(other.directory_, {});
        followsOurs_ = other.followsOurs_;
        followsThisProcess_ = other.followsThisProcess_;
    }
    return *this;
}

std::string RunLock::refusal(const Path& directory) {
    return "另一个程序正在使用工作目录 " + shown(directory) + "，请稍候再试。";
}

void RunLock::refuseReservedName(const Path& directory, const Path& file) {
    const auto roleOf = [&directory](const Path& name) -> const char* {
#ifdef Q_OS_WIN
        // Windows drops the dots and blanks that end a name: there "run.lock." is the lock.
        const std::string named = nameAsWindowsKeepsIt(name.name());
#else
        const std::string named = name.name();
#endif
        for (const auto& [reserved, role] : {std::pair{lockName, "运行锁"}, std::pair{lastRunName, "运行记录"}})
            if (equalIgnoringCase(named, reserved) && sameDirectory(name.directory(), directory)) return role;
        return nullptr;
    };
    const auto refuse = [&file](std::string_view said, const char* role) {
        throw Failure(fmt::format("{}\n{}由本套程序留作{}，请另选文件名。", file.text(), said, role));
    };
    // The name as given, whatever is there: nothing, a file, a directory, or a link to anything or nowhere.
    if (const char* role = roleOf(file)) refuse("该文件名", role);
    // Each name that its links lead through, up to the file that a save writes.
    std::vector<Path> names;
    try {
        names = namesThroughLinks(file);
    } catch (const Failure&) {
        return; // links that go round are told where the file is read or written
    }
    for (std::size_t step = 1; step < names.size(); ++step)
        if (const char* role = roleOf(names[step]))
            refuse(fmt::format("它链接到的 {}\n", names[step].text()), role);
}

bool RunLock::reservesName(std::string_view name) {
    return equalIgnoringCase(name, lockName) || equalIgnoringCase(name, lastRunName);
}

RunLock RunLock::take(const Path& directory, std::string_view project) {
    return *takeFor(directory, project, false);
}

std::optional<RunLock> RunLock::resume(const Path& directory, std::string_view project) {
    return takeFor(directory, project, true);
}

namespace {

/// The lock of `directory`, as a run takes it: refused while another program holds it, and where it
/// cannot be made.
FileLock takeLock(const Path& directory) {
    FileLock lock = lockOf(directory);
    // Another program that writes a file outside a run holds it only a moment.
    if (!lock.tryLock(std::chrono::milliseconds{500})) throw Failure(RunLock::refusal(directory));
    if (!lock.fault().empty()) throw Failure(lock.fault());
    return lock;
}

} // namespace

std::optional<RunLock> RunLock::takeFor(const Path& directory, std::string_view project, bool onlyAfterOurs) {
    std::string host = hostDirectory(directory);
    if (const auto here = holds().find(host); here != holds().end()) {
        ++here->second.count;
        return RunLock{std::move(host), here->second.before.ours, here->second.before.thisProcess};
    }

    FileLock lock = takeLock(directory);
    // Before any file of the run, so that a run cut short is still known for another program's. Where no
    // lock can be made, as where the directory is missing, nobody can have run there.
    const std::optional<run_files::RunBefore> before =
        lock.held() ? noteRun(lastRunFile(directory), project, onlyAfterOurs)
                    : run_files::RunBefore{.ours = lastRunIsOurs(directory, project)};
    if (!before) return std::nullopt; // the note stays, and tells the next hold the same
    // The note that told of it is gone.
    if (!before->ours) ++othersFound()[host];
    holds().emplace(host, Hold{std::move(lock), 1, *before});
    return RunLock{std::move(host), before->ours, before->thisProcess};
}

void RunLock::release() {
    if (directory_.empty()) return;
    const auto here = holds().find(std::exchange(directory_, {}));
    if (here != holds().end() && --here->second.count <= 0) holds().erase(here);
}

void RunLock::aside(const Path& directory, const std::function<void()>& run) {
    if (heldHere(directory)) return run();
    // Held as a run's, so that what `run` starts holds it too.
    std::string host = hostDirectory(directory);
    holds().emplace(host, Hold{takeLock(directory), 1, {}});
    const RunLock held{std::move(host), false, false};
    run();
}

std::string RunLock::obstacle(const Path& directory) {
    if (heldHere(directory)) return {};
    // Locked and let go: nothing of the lock is written.
    FileLock lock = lockOf(directory);
    if (!lock.tryLock()) return {};
    if (!lock.fault().empty() || !lock.held()) return lock.fault();
    return noteObstacle(lastRunFile(directory)); // a run would be refused at the note as well
}

bool RunLock::unlessOtherRun(const Path& directory, const std::function<void()>& write) {
    if (heldHere(directory)) {
        write();
        return true;
    }
    FileLock lock = lockOf(directory);
    if (!lock.tryLock()) return false;
    write();
    return true;
}

std::vector<RunLock::Opening> RunLock::openings() {
    std::vector<Opening> openings;
    for (const auto& [directory, hold] : holds())
        if (hold.lock.held()) openings.push_back(hold.lock.lock_->handle);
    return openings;
}

bool RunLock::heldHere(const Path& directory) {
    return holds().contains(hostDirectory(directory));
}

bool RunLock::lastRunIsOurs(const Path& directory, std::string_view project) {
    return lastRunWasOurs(lastRunFile(directory), project);
}

void RunLock::noteProject(const Path& directory, std::string_view project) {
    if (heldHere(directory) && holds().at(hostDirectory(directory)).lock.held())
        renoteRun(lastRunFile(directory), project);
}

unsigned RunLock::otherRunsFound(const Path& directory) {
    const auto found = othersFound().find(hostDirectory(directory));
    return found == othersFound().end() ? 0 : found->second;
}

bool RunLock::lastRunIsThisPrograms(const Path& directory) {
    return lastRunWasThisPrograms(lastRunFile(directory));
}

void RunFile::write(std::string bytes) {
    RunLock::unlessOtherRun(file_.directory(), [&] { put(bytes); });
    bytes_ = std::move(bytes);
}

void RunFile::writeForRun() const {
    if (bytes_) put(*bytes_);
}

void RunFile::put(std::string_view bytes) const {
    if (kind_ == Kind::HandedOn)
        replaceFile(file_, bytes);
    else
        writeBytes(file_, bytes);
}

} // namespace korvex
