#include "platform/files.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/qt_text.h"
#include "platform/system_error.h"

#include <QDir>
#include <QRandomGenerator>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace korvex {
namespace {

QString host(const Path& path) {
    return toQt(hostPath(path));
}

/// A file whose owner may not write it. Windows shows it as read-only; nobody writes it, however privileged.
bool isReadOnly(const Path& file) {
    const QFileInfo info{host(file)};
    return info.isFile() && !info.permission(QFileDevice::WriteOwner);
}

[[noreturn]] void fail(std::string_view action, const Path& file, std::string_view cause) {
    throw Failure(fmt::format("无法{}文件 {}：{}。", action, file.text(), cause));
}

/// `code` is the system's error behind the failure, taken before anything else could change it.
[[noreturn]] void fail(std::string_view action, const Path& file, const QFileDevice& device,
                       std::error_code code) {
    if (!directoryExists(file.directory())) fail(action, file, "目录不存在");
    if (directoryExists(file)) fail(action, file, "该名称是一个目录");
    if (code.value() != 0) fail(action, file, causeOf(code, action));
    // Qt reports a full disk by its own code where the system's is lost.
    fail(action, file, device.error() == QFileDevice::ResourceError ? "磁盘已满" : "原因不明");
}

/// Runs the steps of one file operation in turn, and keeps the system's error of the step that failed.
class Steps {
public:
    template <class Step>
    Steps& then(Step step) {
        if (failed_) return *this;
        clearSystemError();
        failed_ = !step();
        if (failed_) code_ = lastSystemError();
        return *this;
    }
    bool failed() const { return failed_; }
    std::error_code code() const { return code_; }

private:
    bool failed_ = false;
    std::error_code code_;
};

/// Puts what was written on the disk, so that a full disk or a lost share fails the write and not later.
/// Neither Qt nor the standard library can do this, nor tell whether it failed.
bool syncToDisk(const QFileDevice& device) {
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(device.handle()))) != 0;
#else
    return fdatasync(device.handle()) == 0;
#endif
}

/// Opens the device with `open`, writes `bytes` at `offset`, puts them on the disk and closes it. Only when
/// every step has succeeded are the bytes in the file.
void writeThrough(QFile& device, const std::function<bool()>& open, const Path& file, std::size_t offset,
                  std::string_view bytes) {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN); // a size limit must fail the write, not end the program
#endif
    if (isReadOnly(file)) fail("写入", file, "文件只读");
    const auto size = static_cast<qint64>(bytes.size());
    const Steps steps = Steps{}
                            .then(open)
                            .then([&] { return offset == 0 || device.seek(static_cast<qint64>(offset)); })
                            .then([&] { return device.write(bytes.data(), size) == size; })
                            .then([&] { return device.flush(); })
                            .then([&] { return syncToDisk(device); })
                            .then([&] {
                                device.close(); // a share may tell only here that the bytes never arrived
                                return device.error() == QFileDevice::NoError;
                            });
    if (steps.failed()) fail("写入", file, device, steps.code());
}

void writeInPlace(const Path& file, QIODevice::OpenMode mode, std::size_t offset, std::string_view bytes) {
    QFile device{host(file)};
    writeThrough(
        device, [&] { return device.open(mode); }, file, offset, bytes);
}

/// A lock on a file that only one process at a time can hold, and that the system lets go of when the
/// process ends, however it ends. It holds nothing where it cannot be taken.
class WriterLock {
public:
    explicit WriterLock(const QString& name) {
#ifdef Q_OS_WIN
        // Beyond any end, so that it stops no read or write; shared for deleting, so that the file can
        // still take its new name.
        handle_ = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(name).utf16()),
                              GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        OVERLAPPED beyondTheEnd{};
        beyondTheEnd.Offset = 0xFFFFFFFE;
        beyondTheEnd.OffsetHigh = 0x7FFFFFFF;
        if (handle_ != INVALID_HANDLE_VALUE &&
            !LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &beyondTheEnd)) {
            CloseHandle(handle_);
            handle_ = INVALID_HANDLE_VALUE;
        }
#else
        // A lock of the open file, not of the process, so that closing another handle of it keeps it.
        handle_ = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
        if (handle_ >= 0 && ::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
            ::close(handle_);
            handle_ = -1;
        }
#endif
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    ~WriterLock() {
#ifdef Q_OS_WIN
        if (held()) CloseHandle(handle_);
#else
        if (held()) ::close(handle_);
#endif
    }

    bool held() const {
#ifdef Q_OS_WIN
        return handle_ != INVALID_HANDLE_VALUE;
#else
        return handle_ >= 0;
#endif
    }

private:
#ifdef Q_OS_WIN
    HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
    int handle_ = -1;
#endif
};

/// The name of a file beside `target` that is to replace it.
QString besideName(const QString& target) {
    return target + ".~" + QString::number(QRandomGenerator::global()->generate(), 36);
}

/// Whether `name` is one that besideName gives for `target`.
bool isBesideName(const QString& name, const QString& target) {
    const QString prefix = target + ".~";
    if (!name.startsWith(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 7)
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

/// Creates a file of a new name beside `target`, for the bytes that will replace it, and locks it while it
/// is written.
bool openBeside(QFile& device, std::optional<WriterLock>& writing, const QString& target) {
    QString name = besideName(target);
    while (QFileInfo::exists(name)) name = besideName(target);
    device.setFileName(name);
    if (!device.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        device.setFileName({}); // as the name may be another's by now, it is not removed
        return false;
    }
    writing.emplace(name);
    return true;
}

/// Removes what saves of `target` that ended while they wrote have left beside it: half a file, which no
/// longer holds its lock. One that a running save is writing stays. What cannot be removed stays too, as
/// this save does not need its room.
void removeLeftovers(const QString& target) {
    const QFileInfo targetInfo{target};
    const QString targetName = targetInfo.fileName();
    for (const QFileInfo& entry :
         targetInfo.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort)) {
        if (!isBesideName(entry.fileName(), targetName)) continue;
        const WriterLock ended{entry.filePath()};
        if (ended.held()) QFile::remove(entry.filePath());
    }
}

std::vector<std::string> entries(const Path& directory, const QStringList& patterns, QDir::Filters kinds) {
    std::vector<std::string> names;
    for (const QString& name : QDir{host(directory)}.entryList(patterns, kinds, QDir::Name | QDir::IgnoreCase))
        names.push_back(fromQt(name));
    return names;
}

} // namespace

std::string causeOf(std::error_code code, std::string_view action) {
    using std::errc;
#ifdef EDQUOT
    if (code == std::error_condition{EDQUOT, std::generic_category()}) return "磁盘已满";
#endif
    if (code == errc::no_space_on_device) return "磁盘已满";
    if (code == errc::io_error) return "磁盘读写错误";
    if (code == errc::permission_denied || code == errc::operation_not_permitted)
        return fmt::format("没有{}权限", action);
    if (code == errc::read_only_file_system) return "磁盘只读";
    if (code == errc::file_too_large) return "文件超过系统允许的大小";
    if (code == errc::no_such_file_or_directory || code == errc::not_a_directory) return "路径不存在";
    if (code == errc::filename_too_long) return "路径太长";
    if (code == errc::too_many_symbolic_link_levels) return "路径中的符号链接层数过多";
    return fmt::format("系统错误 {}", code.value());
}

bool fileExists(const Path& file) {
    return QFileInfo{host(file)}.isFile();
}

bool directoryExists(const Path& directory) {
    return QFileInfo{host(directory)}.isDir();
}

std::string readBytes(const Path& file) {
    QFile device{host(file)};
    if (!device.exists()) fail("读取", file, "文件不存在");
    QByteArray bytes;
    const Steps steps = Steps{}.then([&] { return device.open(QIODevice::ReadOnly); }).then([&] {
        bytes = device.readAll();
        return device.error() == QFileDevice::NoError;
    });
    if (steps.failed()) fail("读取", file, device, steps.code());
    return bytes.toStdString();
}

void replaceFile(const Path& file, std::string_view bytes) {
    // The new bytes go into a file beside it, which takes its name only once they are on the disk, as a
    // save that fails at any step must leave the old file. A link is followed, so that it stays a link.
    const QFileInfo info{host(file)};
    const QString target = info.isSymLink() ? info.symLinkTarget() : info.filePath();
    removeLeftovers(target);
    QFile device;
    std::optional<WriterLock> writing; // until the file has taken its new name
    try {
        writeThrough(
            device, [&] { return openBeside(device, writing, target); }, file, 0, bytes);
        if (info.exists()) device.setPermissions(info.permissions());
        std::error_code code;
        std::filesystem::rename(filesystemPath(device.fileName()), filesystemPath(target), code);
        if (code) fail("写入", file, device, code);
    } catch (...) {
        const QString name = device.fileName();
        device.close();
        if (!name.isEmpty()) QFile::remove(name);
        throw;
    }
}

void replaceFileStart(const Path& file, std::string_view bytes) {
    if (QFileInfo{host(file)}.size() <= static_cast<qint64>(bytes.size())) return replaceFile(file, bytes);
    replaceFile(file, readBytes(file).replace(0, bytes.size(), bytes));
}

void writeBytes(const Path& file, std::string_view bytes) {
    writeInPlace(file, QIODevice::WriteOnly, 0, bytes);
}

void writeBytesAt(const Path& file, std::size_t offset, std::string_view bytes) {
    writeInPlace(file, QIODevice::ReadWrite, offset, bytes);
}

void appendBytes(const Path& file, std::string_view bytes) {
    writeInPlace(file, QIODevice::Append, 0, bytes);
}

void removeFile(const Path& file) {
    QFile device{host(file)};
    if (!device.exists()) return;
    if (const Steps steps = Steps{}.then([&] { return device.remove(); }); steps.failed())
        fail("删除", file, device, steps.code());
}

void makeDirectory(const Path& directory) {
    if (directoryExists(directory)) return;
    const auto failBecause = [&](std::string_view cause) {
        throw Failure(fmt::format("无法建立目录 {}：{}。", directory.text(), cause));
    };
    if (const std::string cause = fileInTheWay(directory); !cause.empty()) failBecause(cause);
    std::error_code code;
    std::filesystem::create_directories(filesystemPath(host(directory)), code);
    if (code) failBecause(causeOf(code, "写入"));
}

std::string fileInTheWay(const Path& directory) {
    const Path named =
        directory.name().empty() ? directory.directory() : directory; // one that ends in a backslash
    for (Path above = named; !above.empty(); above = above == above.directory() ? Path{} : above.directory())
        if (fileExists(above)) return above.text() + " 是一个文件";
    return {};
}

std::vector<std::string> listFiles(const Path& directory, std::string_view patterns) {
    return entries(directory, toQt(patterns).split(';'), QDir::Files);
}

std::vector<std::string> listDirectories(const Path& directory) {
    return entries(directory, {}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace korvex
