#include "platform/files.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/gbk.h"
#include "platform/qt_text.h"
#include "platform/system_error.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// Whether something is at the name, or where its links lead, that is neither a file nor a directory.
bool isNoOrdinaryFile(const QString& name) {
    const QFileInfo info{name};
    return info.exists() && !info.isFile() && !info.isDir();
}

/// Opens `device` as `mode` asks, for `action` on `file`, only where it is an ordinary file: one that took
/// the name after it was looked at is refused as well, and opening never waits for it.
bool openOrdinary(QFile& device, QIODevice::OpenMode mode, std::string_view action, const Path& file) {
    refuseNoOrdinaryFile(file, action);
#ifdef Q_OS_WIN
    if (!device.open(mode)) return false;
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(device.handle()))) == FILE_TYPE_DISK) return true;
    device.close();
    fail(action, file, notAnOrdinaryFile);
#else
    // Qt cannot open without waiting: a FIFO opens only once somebody is at its other end.
    const bool writes = mode & (QIODevice::WriteOnly | QIODevice::Append);
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (writes) flags |= ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) | O_CREAT;
    if (mode & QIODevice::Append) flags |= O_APPEND;
    const int handle = ::open(QFile::encodeName(device.fileName()).constData(), flags, 0666);
    if (handle < 0) {
        if (errno == ENXIO) fail(action, file, notAnOrdinaryFile); // a FIFO that nobody reads
        return false;
    }
    const auto refuse = [handle] {
        const int error = errno;
        ::close(handle);
        errno = error;
        return false;
    };
    struct stat status {};
    if (::fstat(handle, &status) != 0) return refuse();
    if (!S_ISREG(status.st_mode)) {
        refuse();
        fail(action, file, S_ISDIR(status.st_mode) ? "该名称是一个目录" : notAnOrdinaryFile);
    }
    // Emptied only now that it is known to be a file of its own; as Qt does, unless it is added to.
    const bool empties = writes && !(mode & (QIODevice::ReadOnly | QIODevice::Append));
    if (::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0 ||
        (empties && ::ftruncate(handle, 0) != 0))
        return refuse();
    if (!device.open(handle, mode, QFileDevice::AutoCloseHandle)) return refuse();
    return true;
#endif
}

void writeInPlace(const Path& file, QIODevice::OpenMode mode, std::size_t offset, std::string_view bytes) {
    QFile device{host(file)};
    writeThrough(
        device, [&] { return openOrdinary(device, mode, "写入", file); }, file, offset, bytes);
}

/// A lock on a file that only one process at a time can hold, and that the system lets go of when the
/// process ends, however it ends. It holds nothing where it cannot be taken.
class WriterLock {
public:
    /// Of a file that is there, for the save that removes it once it holds the lock.
    explicit WriterLock(const QString& name) {
#ifdef Q_OS_WIN
        handle_ = openForLocking(name);
#else
        handle_ = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
#endif
        lock();
    }

    /// Of the file that `maker` has just made, before anything is written into it.
    explicit WriterLock(const QFileDevice& maker) {
#ifdef Q_OS_WIN
        // Qt opens a file without sharing its deletion, so that nobody removes it before this lock is taken.
        handle_ = openForLocking(maker.fileName());
#else
        // Through the open file that made it, so that the lock is on that file and no other of its name,
        // and stays when the maker closes.
        handle_ = ::fcntl(maker.handle(), F_DUPFD_CLOEXEC, 0);
#endif
        lock();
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
    /// Whether another process holds it.
    bool taken() const {
        return taken_;
    }

    /// Whether the locked file has a name still, which a save that removes what ended saves left may have
    /// taken from it before it was locked.
    bool named() const {
#ifdef Q_OS_WIN
        return true; // its maker's handle forbade its removal until then
#else
        struct stat status {};
        return !held() || ::fstat(handle_, &status) != 0 || status.st_nlink > 0;
#endif
    }

private:
#ifdef Q_OS_WIN
    /// Shared for deleting, so that the file can still take its new name.
    static HANDLE openForLocking(const QString& name) {
        return CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(name).utf16()),
                           GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
#endif

    void lock() {
#ifdef Q_OS_WIN
        // Beyond any end, so that it stops no read or write.
        OVERLAPPED beyondTheEnd{};
        beyondTheEnd.Offset = 0xFFFFFFFE;
        beyondTheEnd.OffsetHigh = 0x7FFFFFFF;
        if (!held() ||
            LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &beyondTheEnd))
            return;
        taken_ = GetLastError() == ERROR_LOCK_VIOLATION;
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
#else
        // A lock of the open file, not of the process, so that closing another handle of it keeps it.
        if (!held() || ::flock(handle_, LOCK_EX | LOCK_NB) == 0) return;
        taken_ = errno == EWOULDBLOCK;
        ::close(handle_);
        handle_ = -1;
#endif
    }

#ifdef Q_OS_WIN
    HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
    int handle_ = -1;
#endif
    bool taken_ = false;
};

// A save writes its new bytes into a file of a name of this form beside the file that it replaces:
// "~korvex-", eight small letters or digits, the first four worked out from the name of the file that it
// replaces, and ".tmp". The name is the suite's own, which a designer would not give a file of theirs. It is
// short and of one length, so that a file whose name is near the longest that the system takes can still be
// saved.
constexpr QStringView besidePrefix = u"~korvex-", besideSuffix = u".tmp";
constexpr qsizetype markLetters = 4, besideLetters = 8;
constexpr char16_t besideAlphabet[] = u"0123456789abcdefghijklmnopqrstuvwxyz";

/// The letters that mark what is written to replace the file `replaced`, the same in every process.
QString markOf(QStringView replaced) {
    std::uint32_t hash = 2166136261U;
    for (const char c : replaced.toUtf8()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    QString mark;
    for (qsizetype i = 0; i < markLetters; ++i, hash /= 36) mark += QChar{besideAlphabet[hash % 36]};
    return mark;
}

QString besideName(const QString& replaced) {
    QString name = besidePrefix.toString() + markOf(replaced);
    for (qsizetype i = markLetters; i < besideLetters; ++i)
        name += QChar{besideAlphabet[QRandomGenerator::global()->bounded(36)]};
    return name.append(besideSuffix);
}

/// Creates a file of a new name in `directory`, for the bytes that will replace the file `replaced` there,
/// and locks it while it is written.
bool openBeside(QFile& device, std::optional<WriterLock>& writing, const QString& directory,
                const QString& replaced) {
    for (int made = 1;; ++made) {
        QString name = directory + '/' + besideName(replaced);
        while (QFileInfo::exists(name)) name = directory + '/' + besideName(replaced);
        device.setFileName(name);
        if (!device.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            device.setFileName({}); // as the name may be another's by now, it is not removed
            return false;
        }
        // Where the system has no locks, no save can remove the file either. However often the file is
        // lost, the save goes on with the tenth, which is told at its renaming if that too has gone.
        writing.emplace(device);
        if ((!writing->taken() && writing->named()) || made == 10) return true;
        // Another save took it for a leftover in the moment before it was locked, and removes it.
        writing.reset();
        device.close();
    }
}

/// How long a file beside stays untouched after it was last written. A save makes its file and then locks
/// it, and in that moment it holds no lock; so a file that new is another save's, not a leftover.
constexpr auto newlyMade = std::chrono::seconds{10};

/// Removes what saves that ended while they wrote have left in `directory`: half a file, which no longer
/// holds its lock and was written a while ago. One that a running save is writing stays. What cannot be
/// removed stays too, as this save does not need its room.
void removeLeftovers(const QString& directory) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& entry :
         QDir{directory}.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort)) {
        if (!isBesideName(fromQt(entry.fileName()))) continue;
        const auto age = std::chrono::seconds{entry.lastModified().toUTC().secsTo(now)};
        if (age < newlyMade && age > -newlyMade) continue;
        const WriterLock ended{entry.filePath()};
        if (ended.held()) QFile::remove(entry.filePath());
    }
}

/// As many links as the system follows in one name.
constexpr int linkLevels = 40;

/// The names that the links of `file` lead through, each in the folder where it really lies, up to the file
/// that the system finds at their end: what a save replaces, so that every link on the way stays a link.
/// Each link that is relative is read from the folder in which it lies, which may itself be reached through
/// links. Where a link leads nowhere, the last is the name that it gives, for the save to make; where its
/// folder is not there either, that name as it stands, which the save then fails to write.
std::vector<QString> namesOnTheWay(const Path& file) {
    namespace fs = std::filesystem;
    std::vector<QString> names;
    fs::path name = filesystemPath(host(file));
    for (int level = 0;; ++level) {
        std::error_code code;
        const fs::path folder = fs::canonical(name.parent_path(), code);
        if (code) {
            names.push_back(fromFilesystemPath(name));
            return names;
        }
        const fs::path here = folder / name.filename();
        names.push_back(fromFilesystemPath(here));
        if (!fs::is_symlink(fs::symlink_status(here, code))) return names;
        const fs::path aim = fs::read_symlink(here, code);
        if (!code && level == linkLevels) code = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        if (code) fail("写入", file, causeOf(code, "写入"));
        name = aim.is_absolute() ? aim : folder / aim;
    }
}

QString endOfLinks(const Path& file) {
    return namesOnTheWay(file).back();
}

std::vector<std::string> entries(const Path& directory, const QStringList& patterns, QDir::Filters kinds) {
    std::vector<std::string> names;
    for (const QString& name : QDir{host(directory)}.entryList(patterns, kinds, QDir::Name | QDir::IgnoreCase))
        names.push_back(fromQt(name));
    return names;
}

} // namespace

bool isBesideName(std::string_view name, std::string_view replaced) {
    const QString text = toQt(name);
    if (text.size() != besidePrefix.size() + besideLetters + besideSuffix.size() ||
        !text.startsWith(besidePrefix) || !text.endsWith(besideSuffix))
        return false;
    const QStringView letters = QStringView{text}.mid(besidePrefix.size(), besideLetters);
    if (!std::all_of(letters.begin(), letters.end(),
                     [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); }))
        return false;
    return replaced.empty() || letters.left(markLetters) == markOf(toQt(replaced));
}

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
    if (code == errc::too_many_files_open || code == errc::too_many_files_open_in_system)
        return "打开的文件过多";
    if (code == errc::not_enough_memory) return "内存不足";
    if (code == errc::value_too_large) return "文件超过系统允许的大小";
    if (code == errc::is_a_directory) return "该名称是一个目录";
#ifdef ESTALE
    // NFS: the file that was opened has gone from the server meanwhile.
    if (code == std::error_condition{ESTALE, std::generic_category()}) return "网络上的文件已被移走或替换";
#endif
    if (code == errc::device_or_resource_busy) return "文件正被使用";
    if (code == errc::text_file_busy) return "文件正被执行";
    if (code == errc::no_lock_available) return "文件系统不允许锁定";
    return fmt::format("系统错误 {}", code.value());
}

Path fileAtEndOfLinks(const Path& file) {
    return fromHostPath(fromQt(endOfLinks(file)));
}

std::vector<Path> namesThroughLinks(const Path& file) {
    std::vector<Path> names;
    for (const QString& name : namesOnTheWay(file)) names.push_back(fromHostPath(fromQt(name)));
    return names;
}

void refuseNoOrdinaryFile(const Path& file, std::string_view action) {
    if (isNoOrdinaryFile(host(file))) fail(action, file, notAnOrdinaryFile);
}

bool fileExists(const Path& file) {
    const QFileInfo info{host(file)};
    return info.exists() && !info.isDir();
}

bool sameDirectory(const Path& one, const Path& other) {
    if (one == other) return true;
    std::error_code unknown;
    return std::filesystem::equivalent(filesystemPath(host(one)), filesystemPath(host(other)), unknown);
}

bool directoryExists(const Path& directory) {
    return QFileInfo{host(directory)}.isDir();
}

std::string readBytes(const Path& file) {
    QFile device{host(file)};
    if (!device.exists()) fail("读取", file, "文件不存在");
    QByteArray bytes;
    const Steps steps =
        Steps{}.then([&] { return openOrdinary(device, QIODevice::ReadOnly, "读取", file); }).then([&] {
            bytes = device.readAll();
            return device.error() == QFileDevice::NoError;
        });
    if (steps.failed()) fail("读取", file, device, steps.code());
    return bytes.toStdString();
}

void replaceFile(const Path& file, std::string_view bytes) {
    // The new bytes go into a file beside it, which takes its name only once they are on the disk, as a
    // save that fails at any step must leave the old file. Links are followed, so that they stay links.
    refuseNoOrdinaryFile(file, "写入");
    const QString target = endOfLinks(file);
    const QFileInfo targetInfo{target};
    const QString directory = targetInfo.path();
    removeLeftovers(directory);
    QFile device;
    std::optional<WriterLock> writing; // until the file has taken its new name
    try {
        writeThrough(
            device, [&] { return openBeside(device, writing, directory, targetInfo.fileName()); }, file, 0,
            bytes);
        if (targetInfo.exists()) device.setPermissions(targetInfo.permissions());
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
    refuseNoOrdinaryFile(file, "写入");
    // Only a file has bytes beyond the start to keep. Anything else at the name is refused as a write.
    if (const QFileInfo old{host(file)}; !old.isFile() || old.size() <= static_cast<qint64>(bytes.size()))
        return replaceFile(file, bytes);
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
