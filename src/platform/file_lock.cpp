#include "platform/file_lock.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "platform/qt_text.h"
#include "platform/system_error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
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

/// What a lock file says of its holder: its process, its program, then the process group of each program
/// that its runs have waited for.
std::string ourProgram() {
    const QString program = QCoreApplication::instance()
                                ? QFileInfo{QCoreApplication::applicationFilePath()}.completeBaseName()
                                : QString{};
    return fromQt(program);
}

std::string holderText() {
    return fmt::format("{}\n{}\n", QCoreApplication::applicationPid(), ourProgram());
}

/// Why a lock file cannot be made or taken over, in the words of every other file that cannot be written.
std::string faultOf(const Path& lock, std::string_view why) {
    return fmt::format("无法写入文件 {}：{}。", lock.text(), why);
}

std::string cause(std::error_code code, std::string_view action) {
    return code ? causeOf(code, action) : "原因不明";
}

/// More than any lock or note of ours holds: a file this long is somebody else's.
constexpr std::size_t mostOfOurs = 64 * 1024;

/// The lines of `text`, each ended by `end`; nothing where the last is not ended so.
std::optional<std::vector<std::string_view>> linesEndedBy(std::string_view text, std::string_view end) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t stop = text.find(end, start);
        if (stop == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(start, stop - start));
        start = stop + end.size();
    }
    return lines;
}

bool isNumber(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// A line of text, such as the name of a program or of a project.
bool isText(std::string_view line) {
    return std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

/// Whether a lock file holds what `holderText` wrote and what the programs that its runs waited for have
/// appended: a process, a program, then a process group a line. Nothing at all, as a lock that its maker
/// left before it could say who it is, is ours too.
bool isOurLock(std::string_view text) {
    const auto lines = linesEndedBy(text, "\n");
    return text.empty() || (lines && lines->size() >= 2 && isNumber((*lines)[0]) && isText((*lines)[1]) &&
                            std::all_of(lines->begin() + 2, lines->end(), isNumber));
}

/// Whether a file holds what `RunLock::take` notes of a run: a program, its process and a project.
bool isOurRunNote(std::string_view text) {
    const auto lines = linesEndedBy(text, "\r\n");
    return text.empty() ||
           (lines && lines->size() == 3 && isText((*lines)[0]) && isNumber((*lines)[1]) && isText((*lines)[2]));
}

/// Why a file that is in the way of the lock or of the note of the last run stays where it is: whatever is
/// there may be a designer's, which no run may take.
std::string inTheWay(const std::string& host, std::string_view role) {
    return fmt::format("文件 {} 不是本套程序的{}，\n请将它移走或改名后再试。", fromHostPath(host).text(), role);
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

    /// What an open lock file holds, up to a little more than any of ours.
    static std::string contentOf(HANDLE file) {
        std::string text(mostOfOurs + 1, '\0');
        OVERLAPPED start{};
        DWORD read = 0;
        if (!ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, &start)) read = 0;
        text.resize(read);
        return text;
    }

    /// Whether the file at the name, which cannot be opened to be written, holds what a lock of ours holds; as
    /// far as can be told, since one that cannot be read either tells nothing.
    bool readsAsOurs() const {
        const HANDLE file =
            CreateFileW(name(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return true;
        const bool ours = isOurLock(contentOf(file));
        CloseHandle(file);
        return ours;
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

    Found attempt() {
        const DWORD attributes = GetFileAttributesW(name());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (attributes & FILE_ATTRIBUTE_DIRECTORY) return fail("该名称是一个目录");
            if (attributes & FILE_ATTRIBUTE_READONLY) return fail("文件只读");
        } else if (GetLastError() == ERROR_PATH_NOT_FOUND) {
            return Found::Failed; // no directory
        }
        // Its holder keeps it open and shares no deletion, so that it opens for nobody else meanwhile, and
        // nobody removes it. The jobs of a program's runs end with it, and what its generators started
        // with them, so a lock that opens has been left by a program that has ended.
        clearSystemError();
        handle = CreateFileW(name(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!held()) {
            const std::error_code code = lastSystemError();
            if (code.value() == ERROR_SHARING_VIOLATION) return Found::Held;
            if (code.value() == ERROR_PATH_NOT_FOUND) return Found::Failed;
            if (code.value() == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES) {
                if (!isOld()) return Found::Held;
                if (!readsAsOurs()) return foreign();
                clearSystemError();
                if (DeleteFileW(name())) return Found::Changed;
                const std::error_code why = lastSystemError();
                if (why.value() == ERROR_SHARING_VIOLATION) return Found::Held;
                return fail(cause(why, "写入"));
            }
            return fail(cause(code, "写入"));
        }
        OVERLAPPED whole{};
        if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
            CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE));
            return Found::Held;
        }
        if (!isOurLock(contentOf(handle))) {
            CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE));
            return foreign();
        }
        LARGE_INTEGER start{};
        SetFilePointerEx(handle, start, nullptr, FILE_BEGIN);
        SetEndOfFile(handle);
        const std::string text = holderText();
        DWORD written = 0;
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return Found::Taken;
    }

    Found fail(std::string_view why) {
        fault = faultOf(path, why);
        return Found::Failed;
    }

    /// Somebody else's file has the lock's name, and stays as it is.
    Found foreign() {
        fault = inTheWay(fromQt(host), "运行锁");
        return Found::Failed;
    }
};

#else

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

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

/// What an open lock file holds, up to a little more than any of ours.
std::string contentOf(int file) {
    std::string text;
    char part[4096];
    for (ssize_t size; text.size() <= mostOfOurs &&
                       (size = pread(file, part, sizeof part, static_cast<off_t>(text.size()))) > 0;)
        text.append(part, static_cast<std::size_t>(size));
    return text;
}

/// Whether a program that the runs of a lock's ended holder started may still write.
bool anyGroupLives(int file) {
    const std::string text = contentOf(file);
    std::size_t line = 0;
    for (int number = 0; line < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', line), text.size());
        const std::string word = text.substr(line, end - line);
        line = end + 1;
        if (number < 2) continue; // its process and program, which have ended
        char* rest = nullptr;
        const long group = std::strtol(word.c_str(), &rest, 10);
        if (group > 1 && rest != word.c_str() && groupLives(static_cast<pid_t>(group))) return true;
    }
    return false;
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
        struct stat ours {
        }, named{};
        // Removed while it is still held, so that whoever opens the name next finds a new lock; unless
        // what our runs started lives on, for which it stays taken until that too has ended.
        if (fstat(handle, &ours) == 0 && stat(host.c_str(), &named) == 0 && sameFile(ours, named) &&
            !anyGroupLives(handle))
            unlink(host.c_str());
        close(std::exchange(handle, -1));
    }

    /// Whether the file that `file` has open still has the lock's name.
    bool named(int file) const {
        struct stat opened {
        }, now{};
        return fstat(file, &opened) == 0 && stat(host.c_str(), &now) == 0 && sameFile(opened, now);
    }

    Found attempt() {
        struct stat found {};
        if (stat(host.c_str(), &found) != 0) {
            if (errno != ENOENT && errno != ENOTDIR) return fail(cause(lastSystemError(), "写入"));
            struct stat link {};
            if (lstat(host.c_str(), &link) == 0) return fail("路径不存在"); // a link to nothing
            return make();
        }
        if (S_ISDIR(found.st_mode)) return fail("该名称是一个目录");
        if (!S_ISREG(found.st_mode)) return fail(notAnOrdinaryFile); // nothing of it can say who holds the lock

        // Without waiting, should another name have taken its place meanwhile: a FIFO opens only once
        // somebody writes to it.
        int file = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) {
            if (errno == ENOENT) return Found::Changed;
            if (errno != EACCES) return fail(cause(lastSystemError(), "写入"));
            // Nobody can tell who holds it. Once it is old enough, it has been left; made readable, it
            // is taken over as any lock that has been left. Whoever does it first, it is the same file.
            const auto age =
                std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(found.st_mtime);
            if (age < unreadableAge && age > -unreadableAge) return Found::Held;
            // Made readable through a link, it would be the file that the link names that changed.
            if (struct stat name{};
                lstat(host.c_str(), &name) != 0 || S_ISLNK(name.st_mode) || name.st_nlink > 1)
                return fail(cause(std::make_error_code(std::errc::permission_denied), "读取"));
            if (chmod(host.c_str(), S_IRUSR | S_IWUSR) != 0) return fail(cause(lastSystemError(), "写入"));
            // A file that is not ours gets its rights back, and stays as it was.
            if (const int opened = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); opened >= 0) {
                const bool ours = isOurLock(contentOf(opened));
                close(opened);
                if (!ours) {
                    chmod(host.c_str(), found.st_mode & 07777);
                    return foreign();
                }
            }
            return Found::Changed;
        }
        if (struct stat opened{}; fstat(file, &opened) == 0 && !S_ISREG(opened.st_mode)) {
            close(file);
            return Found::Changed;
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            const std::error_code code = lastSystemError();
            close(file);
            if (code == std::errc::operation_would_block) return Found::Held;
            return fail(cause(code, "写入"));
        }
        // Nobody holds it now, so its holder has ended; what that one's runs started may not have.
        struct stat left {};
        Found outcome = Found::Changed;
        if (fstat(file, &left) != 0 || !named(file))
            outcome = Found::Changed;
        else if (!isOurLock(contentOf(file)))
            outcome = foreign();
        else if (anyGroupLives(file))
            outcome = Found::Held;
        else if (!(left.st_mode & S_IWUSR))
            outcome = fail("文件只读"); // never written, as no read-only file is
        else if (unlink(host.c_str()) != 0)
            outcome = fail(cause(lastSystemError(), "写入"));
        close(file);
        return outcome;
    }

    /// A new lock file, held.
    Found make() {
        const int file = open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
        if (file < 0) {
            if (errno == EEXIST) return Found::Changed;
            if (errno == ENOENT || errno == ENOTDIR) return Found::Failed; // no directory
            return fail(cause(lastSystemError(), "写入"));
        }
        // Another may have found it empty and taken it over, as one that its program left so.
        if (flock(file, LOCK_EX | LOCK_NB) != 0 || !named(file)) {
            close(file);
            return Found::Changed;
        }
        const std::string text = holderText();
        // What it says is for whoever looks; the system's lock is what holds.
        [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
        handle = file;
        return Found::Taken;
    }

    Found fail(std::string_view why) {
        fault = faultOf(path, why);
        return Found::Failed;
    }

    /// Somebody else's file has the lock's name, and stays as it is.
    Found foreign() {
        fault = inTheWay(host, "运行锁");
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

/// The note of the last run replaces only a note of ours, or an empty file.
void refuseForeignRunNote(const Path& directory) {
    const Path file = lastRunFile(directory);
    if (fileExists(file) && !isOurRunNote(readBytes(file))) throw Failure(inTheWay(hostPath(file), "运行记录"));
}

/// The directory as the designer names it, without a closing backslash.
std::string shown(const Path& directory) {
    std::string text = directory.text();
    if (text.size() > 3 && (text.back() == '\\' || text.back() == '/')) text.pop_back();
    return text;
}

std::string programName() {
    return ourProgram() + "\r\n";
}

/// Who runs: this program and its process.
std::string runner() {
    return programName() + std::to_string(QCoreApplication::applicationPid()) + "\r\n";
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
    if (lock.held()) refuseForeignRunNote(directory);
    const bool followsOurs = lastRunIsOurs(directory, project);
    if (onlyAfterOurs && !followsOurs) return std::nullopt;
    // Before any file of the run, so that a run cut short is still known for another program's. The
    // project is there for whoever looks.
    if (lock.held()) writeBytes(lastRunFile(directory), runner() + std::string{project} + "\r\n");
    holds().emplace(host, Hold{std::move(lock), 1, followsOurs});
    return RunLock{std::move(host), followsOurs};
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
    // A run would be refused at the note as well.
    try {
        refuseForeignRunNote(directory);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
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
    const Path file = lastRunFile(directory);
    if (!fileExists(file)) return true;
    const std::string last = readBytes(file);
    if (last.starts_with(runner())) return true;
    // A copy that has been started again finds its project's results as its last run left them.
    if (project.empty() || !last.starts_with(programName())) return false;
    const std::size_t process = last.find("\r\n", programName().size());
    return process != std::string::npos &&
           equalIgnoringCase(last.substr(process + 2), std::string{project} + "\r\n");
}

void RunFile::write(std::string bytes) {
    RunLock::unlessOtherRun(file_.directory(), [&] { writeBytes(file_, bytes); });
    bytes_ = std::move(bytes);
}

void RunFile::writeForRun() const {
    if (bytes_) writeBytes(file_, *bytes_);
}

} // namespace korvex
