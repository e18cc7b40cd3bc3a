#include "platform/file_lock.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "platform/qt_text.h"
#include "platform/run_files.h"
#include "platform/run_notes.h"
#include "platform/system_error.h"

#include <QCoreApplication>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <thread>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvex {

using run_files::cause;
using run_files::Contents;
using run_files::contentsOf;
using run_files::faultOf;
using run_files::inTheWay;
using run_files::lastRunWasOurs;
using run_files::lockRole;
using run_files::noteObstacle;
using run_files::noteRun;
using run_files::ourProgram;
#ifndef Q_OS_WIN
using run_files::named;
#endif

namespace {

/// A lock file that cannot be read tells nobody who holds it. Its maker writes it at once, so one this old
/// has been left.
constexpr std::chrono::seconds unreadableAge{5};

/// What a try found.
enum class Found {
    Taken,
    /// Another program holds it, or what its runs started still works.
    Held,
    /// The file changed meanwhile: try again at once.
    Changed,
    /// No lock can be made; `fault` says why where it can tell.
    Failed,
};

std::string holderText() {
    return lockText(QCoreApplication::applicationPid(), ourProgram());
}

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
        if (!held()) return;
        FILE_DISPOSITION_INFO gone{TRUE};
        SetFileInformationByHandle(handle, FileDispositionInfo, &gone, sizeof gone);
        CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE));
    }

    bool isOld() const {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(name(), GetFileExInfoStandard, &data)) return false;
        FILETIME now{};
        GetSystemTimeAsFileTime(&now);
        const auto ticks = [](FILETIME time) {
            return (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
        };
        const long long age = ticks(now) - ticks(data.ftLastWriteTime); // in 100 ns
        return std::abs(age) >
               std::chrono::duration_cast<std::chrono::microseconds>(unreadableAge).count() * 10;
    }

    /// Whether `file`, open, holds a lock of ours; `Found::Failed` where it does not, or cannot be read.
    std::optional<Found> judge(HANDLE file) {
        const Contents contents = contentsOf(file);
        if (contents.fault) return fail("读取", cause(contents.fault, "读取"));
        if (!contents.text || !readLock(*contents.text)) return foreign();
        return std::nullopt;
    }

    /// The file at the name, which cannot be opened to be written, and which has been left: removed through
    /// the opening that judged it, where it is a lock of ours. One that cannot be read is not.
    Found removeIfOurs() {
        const HANDLE file = CreateFileW(name(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const std::error_code why = lastSystemError();
            if (why.value() == ERROR_SHARING_VIOLATION) return Found::Held;
            if (why.value() == ERROR_FILE_NOT_FOUND) return Found::Changed;
            return foreign();
        }
        Found found = Found::Changed;
        if (const auto judged = judge(file)) {
            found = *judged;
        } else {
            FILE_DISPOSITION_INFO gone{TRUE};
            if (!SetFileInformationByHandle(file, FileDispositionInfo, &gone, sizeof gone))
                found = fail("写入", cause(lastSystemError(), "写入"));
        }
        CloseHandle(file);
        return found;
    }

    Found attempt() {
        const DWORD attributes = GetFileAttributesW(name());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (attributes & FILE_ATTRIBUTE_DIRECTORY) return fail("写入", "该名称是一个目录");
            if (attributes & FILE_ATTRIBUTE_READONLY) return fail("写入", "文件只读");
        } else if (GetLastError() == ERROR_PATH_NOT_FOUND) {
            return Found::Failed; // no directory
        }
        // Its holder keeps it open and shares no deletion, so that it opens for nobody else meanwhile, and
        // nobody removes or replaces it. The jobs of a program's runs end with it, and what its generators
        // started with them, so a lock that opens has been left by a program that has ended.
        clearSystemError();
        handle = CreateFileW(name(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!held()) {
            const std::error_code code = lastSystemError();
            if (code.value() == ERROR_SHARING_VIOLATION) return Found::Held;
            if (code.value() == ERROR_PATH_NOT_FOUND) return Found::Failed;
            if (code.value() == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES)
                return isOld() ? removeIfOurs() : Found::Held;
            return fail("写入", cause(code, "写入"));
        }
        OVERLAPPED whole{};
        if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
            CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE));
            return Found::Held;
        }
        // Taken over in place, through the opening that judged it.
        if (const auto judged = judge(handle)) {
            CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE));
            return *judged;
        }
        LARGE_INTEGER start{};
        SetFilePointerEx(handle, start, nullptr, FILE_BEGIN);
        SetEndOfFile(handle);
        const std::string text = holderText();
        DWORD written = 0;
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return Found::Taken;
    }

    Found fail(std::string_view action, std::string_view why) {
        fault = faultOf(path, action, why);
        return Found::Failed;
    }

    /// Somebody else's file has the lock's name, and stays as it is.
    Found foreign() {
        fault = inTheWay(fromQt(host), lockRole);
        return Found::Failed;
    }
};

#else

namespace {

/// Whether a process of the group is still there, and not only as a zombie that nobody has reaped.
bool groupLives(pid_t group) {
#if defined(Q_OS_LINUX)
    DIR* processes = opendir("/proc");
    if (!processes) return kill(-group, 0) == 0 || errno == EPERM;
    bool lives = false;
    while (const dirent* entry = readdir(processes)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        const int stat = open(fmt::format("/proc/{}/stat", entry->d_name).c_str(), O_RDONLY | O_CLOEXEC);
        if (stat < 0) continue;
        char line[512];
        const ssize_t size = read(stat, line, sizeof line - 1);
        close(stat);
        if (size <= 0) continue;
        line[size] = '\0';
        // "pid (name) state parent group …", where the name may hold anything.
        const char* after = strrchr(line, ')');
        char state = 0;
        long parent = 0, itsGroup = 0;
        if (after && sscanf(after + 1, " %c %ld %ld", &state, &parent, &itsGroup) == 3 && itsGroup == group &&
            state != 'Z' && state != 'X') {
            lives = true;
            break;
        }
    }
    closedir(processes);
    return lives;
#else
    return kill(-group, 0) == 0 || errno == EPERM;
#endif
}

/// Whether a program that the runs of a lock's ended holder started may still write.
bool anyGroupLives(const LockHolder& holder) {
    return std::any_of(holder.groups.begin(), holder.groups.end(), [](long long group) {
        return group > 1 && group <= std::numeric_limits<pid_t>::max() && groupLives(static_cast<pid_t>(group));
    });
}

/// Whom the lock that `file` has open names; nothing where it is no lock of ours.
std::optional<LockHolder> holderOf(int file) {
    const Contents contents = contentsOf(file);
    return contents.text ? readLock(*contents.text) : std::nullopt;
}

} // namespace

struct FileLock::Lock {
    explicit Lock(Path name) : path(std::move(name)), host(hostPath(path)) {}
    ~Lock() { release(); }
    Path path;
    std::string host;
    int handle = -1;
    std::string fault;

    bool held() const { return handle >= 0; }

    void release() {
        if (!held()) return;
        // Emptied while it is still held, so that it names nobody and the next run takes it over in place;
        // unless what our runs started lives on, for which it stays taken until that too has ended. It is
        // not removed: the name might lead to another file by then.
        if (const auto holder = holderOf(handle); !holder || !anyGroupLives(*holder)) [[maybe_unused]]
            const int emptied = ftruncate(handle, 0);
        close(std::exchange(handle, -1));
    }

    Found attempt() {
        struct stat found {};
        if (stat(host.c_str(), &found) != 0) {
            if (errno != ENOENT && errno != ENOTDIR) return fail("写入", cause(lastSystemError(), "写入"));
            struct stat link {};
            if (lstat(host.c_str(), &link) == 0) return fail("写入", "路径不存在"); // a link to nothing
            return make();
        }
        if (S_ISDIR(found.st_mode)) return fail("写入", "该名称是一个目录");
        // Nothing of it can say who holds the lock.
        if (!S_ISREG(found.st_mode)) return fail("写入", notAnOrdinaryFile);

        // Without waiting, should a FIFO have taken its place meanwhile; for writing, so that a lock that has
        // been left is taken over in place, through the opening that judged it. One that cannot be written
        // is judged all the same.
        int file = open(host.c_str(), O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC);
        if (file < 0 && errno == EACCES) file = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) {
            if (errno == ENOENT) return Found::Changed;
            if (errno == EACCES) return unreadable(found);
            return fail("写入", cause(lastSystemError(), "写入"));
        }
        const Found outcome = takeOver(file);
        if (outcome != Found::Taken) close(file);
        return outcome;
    }

    /// The lock that `file` has open, taken over where nobody holds it and it is ours.
    Found takeOver(int file) {
        struct stat opened {};
        if (fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) return Found::Changed;
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            const std::error_code code = lastSystemError();
            if (code == std::errc::operation_would_block) return Found::Held;
            return fail("写入", cause(code, "写入"));
        }
        // Nobody holds it now, so its holder has ended; what that one's runs started may not have.
        if (!named(file, host)) return Found::Changed;
        const Contents contents = contentsOf(file);
        if (contents.fault) return fail("读取", cause(contents.fault, "读取"));
        const auto holder = contents.text ? readLock(*contents.text) : std::nullopt;
        if (!holder) return foreign();
        if (anyGroupLives(*holder)) return Found::Held;
        if (!(opened.st_mode & S_IWUSR))
            return fail("写入", "文件只读");                // never written, as no read-only file is
        if ((fcntl(file, F_GETFL) & O_ACCMODE) == O_RDONLY) // another's, whom the rights let write it
            return fail("写入", cause(std::make_error_code(std::errc::permission_denied), "写入"));
        if (ftruncate(file, 0) != 0) return fail("写入", cause(lastSystemError(), "写入"));
        return hold(file);
    }

    /// Nobody can tell who holds a lock that cannot be read. Once it is old enough, it has been left; made
    /// readable, it is judged as any lock that has been left. Whoever does it first, it is the same file.
    Found unreadable(const struct stat& found) {
        const auto age =
            std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(found.st_mtime);
        if (age < unreadableAge && age > -unreadableAge) return Found::Held;
        // Made readable through a link, it would be the file that the link names that changed.
        if (struct stat name{}; lstat(host.c_str(), &name) != 0 || S_ISLNK(name.st_mode) || name.st_nlink > 1)
            return fail("写入", cause(std::make_error_code(std::errc::permission_denied), "读取"));
        if (chmod(host.c_str(), S_IRUSR | S_IWUSR) != 0) return fail("写入", cause(lastSystemError(), "写入"));
        // A file that is not ours gets its rights back, and stays as it was; one that still cannot be read
        // is not ours either.
        const int opened = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0 && errno == ENOENT) return Found::Changed;
        const Contents contents = opened >= 0 ? contentsOf(opened) : Contents{{}, lastSystemError()};
        if (opened >= 0) close(opened);
        if (contents.text && readLock(*contents.text)) return Found::Changed;
        chmod(host.c_str(), found.st_mode & 07777);
        return contents.fault ? fail("读取", cause(contents.fault, "读取")) : foreign();
    }

    /// A new lock file, held.
    Found make() {
        const int file = open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
        if (file < 0) {
            if (errno == EEXIST) return Found::Changed;
            if (errno == ENOENT || errno == ENOTDIR) return Found::Failed; // no directory
            return fail("写入", cause(lastSystemError(), "写入"));
        }
        // Another may have found it empty and taken it over, as one that its program left so.
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            close(file);
            return Found::Changed;
        }
        const Found outcome = hold(file);
        if (outcome != Found::Taken) close(file);
        return outcome;
    }

    /// Says who holds `file`, which is locked and empty. Where another file has taken the lock's name
    /// meanwhile, which this one no longer has, the next try judges that one.
    Found hold(int file) {
        const std::string text = holderText();
        // What it says is for whoever looks; the system's lock is what holds.
        [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
        if (!named(file, host)) return Found::Changed;
        handle = file;
        return Found::Taken;
    }

    Found fail(std::string_view action, std::string_view why) {
        fault = faultOf(path, action, why);
        return Found::Failed;
    }

    /// Somebody else's file has the lock's name, and stays as it is.
    Found foreign() {
        fault = inTheWay(host, lockRole);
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
    bool followsOurs = false;
};

/// By the directory on this machine. A lock belongs to the process, as the lock file says, so its holds
/// are counted for the process too, whichever part of the program takes one.
std::map<std::string, Hold>& holds() {
    static std::map<std::string, Hold> held;
    return held;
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

/// Whether both name one directory, also where one is reached through a link to the other, or is spelt in
/// letters that this machine finds at the same place.
bool sameDirectory(const Path& one, const Path& other) {
    if (one == other) return true;
    std::error_code unknown;
    return std::filesystem::equivalent(filesystemPath(toQt(hostPath(one))),
                                       filesystemPath(toQt(hostPath(other))), unknown);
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
    }
    return *this;
}

std::string RunLock::refusal(const Path& directory) {
    return "另一个程序正在使用工作目录 " + shown(directory) + "，请稍候再试。";
}

void RunLock::refuseReservedName(const Path& directory, const Path& file) {
    Path end = file;
    try {
        end = fileAtEndOfLinks(file);
    } catch (const Failure&) {
        // Links that go round are told where the file is read or written.
    }
    for (const auto& [name, role] : {std::pair{lockName, "运行锁"}, std::pair{lastRunName, "运行记录"}}) {
        if (!equalIgnoringCase(end.name(), name) || !sameDirectory(end.directory(), directory)) continue;
        const std::string reserved = fmt::format("由本套程序留作{}，请另选文件名。", role);
        throw Failure(file.text() + (equalIgnoringCase(file.name(), name)
                                         ? "\n该文件名" + reserved
                                         : fmt::format("\n它链接到的 {}\n{}", end.text(), reserved)));
    }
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
        return RunLock{std::move(host), here->second.followsOurs};
    }

    FileLock lock = takeLock(directory);
    // Before any file of the run, so that a run cut short is still known for another program's. Where no
    // lock can be made, as where the directory is missing, nobody can have run there.
    const std::optional<bool> followsOurs = lock.held()
                                                ? noteRun(lastRunFile(directory), project, onlyAfterOurs)
                                                : lastRunIsOurs(directory, project);
    if (!followsOurs) return std::nullopt;
    holds().emplace(host, Hold{std::move(lock), 1, *followsOurs});
    return RunLock{std::move(host), *followsOurs};
}

void RunLock::release() {
    if (directory_.empty()) return;
    const auto here = holds().find(std::exchange(directory_, {}));
    if (here != holds().end() && --here->second.count <= 0) holds().erase(here);
}

void RunLock::aside(const Path& directory, const std::function<void()>& run) {
    if (heldHere(directory)) return run();
    const FileLock lock = takeLock(directory);
    run();
}

std::string RunLock::obstacle(const Path& directory) {
    if (heldHere(directory)) return {};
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

std::vector<int> RunLock::groupNotes() {
    std::vector<int> files;
#ifndef Q_OS_WIN
    for (const auto& [directory, hold] : holds())
        if (hold.lock.held()) files.push_back(hold.lock.lock_->handle);
#endif
    return files;
}

bool RunLock::heldHere(const Path& directory) {
    return holds().contains(hostDirectory(directory));
}

bool RunLock::lastRunIsOurs(const Path& directory, std::string_view project) {
    return lastRunWasOurs(lastRunFile(directory), project);
}

void RunFile::write(std::string bytes) {
    RunLock::unlessOtherRun(file_.directory(), [&] { writeBytes(file_, bytes); });
    bytes_ = std::move(bytes);
}

void RunFile::writeForRun() const {
    if (bytes_) writeBytes(file_, *bytes_);
}

} // namespace korvex
