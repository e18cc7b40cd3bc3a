#include "platform/file_lock.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "platform/qt_text.h"
#include "platform/system_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <fmt/core.h>

#include <map>

namespace korvex {

struct FileLock::Lock {
    explicit Lock(Path name) : path(std::move(name)), host(toQt(hostPath(path))), file(host) {}
    Path path;
    QString host;
    QLockFile file;
    std::string fault;
};

namespace {

/// Why no lock can be made, after a try that found the file: empty if another program holds it.
std::string whyNotTaken(const QFileInfo& file) {
    if (file.isDir()) return "该名称是一个目录";
    // A lock that is left can be taken over only by writing it.
    if (file.isFile() && !file.permission(QFileDevice::WriteOwner)) return "文件只读";
    return {};
}

} // namespace

FileLock::FileLock(const Path& file) : lock_(std::make_unique<Lock>(file)) {
    // A run may take longer than any age would tell; a lock is stale only when its program has ended.
    lock_->file.setStaleLockTime(0);
}

FileLock::FileLock(FileLock&&) noexcept = default;
FileLock& FileLock::operator=(FileLock&&) noexcept = default;
FileLock::~FileLock() = default;

bool FileLock::tryLock(std::chrono::milliseconds wait) {
    Lock& lock = *lock_;
    lock.fault.clear();
    clearSystemError();
    if (lock.file.tryLock(wait)) return true;
    const std::error_code code = lastSystemError();

    std::string cause;
    if (lock.file.error() == QLockFile::LockFailedError) {
        cause = whyNotTaken(QFileInfo{lock.host});
        if (cause.empty()) return false;
    } else if (QFileInfo{lock.host}.dir().exists()) {
        cause = code ? causeOf(code, "写入") : "原因不明";
    }
    if (!cause.empty()) lock.fault = fmt::format("无法写入文件 {}：{}。", lock.path.text(), cause);
    return true;
}

bool FileLock::held() const {
    return lock_->file.isLocked();
}

void FileLock::unlock() {
    lock_->file.unlock();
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

FileLock lockOf(const Path& directory) {
    return FileLock{directory / "run.lock"};
}

Path lastRunFile(const Path& directory) {
    return directory / "run.last";
}

/// The directory as the designer names it, without a closing backslash.
std::string shown(const Path& directory) {
    std::string text = directory.text();
    if (text.size() > 3 && (text.back() == '\\' || text.back() == '/')) text.pop_back();
    return text;
}

std::string programName() {
    const QString program = QCoreApplication::instance()
                                ? QFileInfo{QCoreApplication::applicationFilePath()}.completeBaseName()
                                : QString{};
    return fromQt(program) + "\r\n";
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

RunLock RunLock::take(const Path& directory, std::string_view project) {
    std::string host = hostDirectory(directory);
    if (const auto here = holds().find(host); here != holds().end()) {
        ++here->second.count;
        return RunLock{std::move(host), here->second.followsOurs};
    }

    FileLock lock = lockOf(directory);
    // Another program that writes a file outside a run holds it only a moment.
    if (!lock.tryLock(std::chrono::milliseconds{500})) throw Failure(refusal(directory));
    if (!lock.fault().empty()) throw Failure(lock.fault());
    const bool followsOurs = lastRunIsOurs(directory, project);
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
