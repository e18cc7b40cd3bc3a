#include "platform/run_files.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "platform/qt_text.h"
#include "platform/run_notes.h"
#include "platform/system_error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <fmt/core.h>

#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvex::run_files {

std::string ourProgram() {
    const QString program = QCoreApplication::instance()
                                ? QFileInfo{QCoreApplication::applicationFilePath()}.completeBaseName()
                                : QString{};
    return fromQt(program);
}

std::string faultOf(const Path& file, std::string_view action, std::string_view why) {
    return fmt::format("无法{}文件 {}：{}。", action, file.text(), why);
}

std::string cause(std::error_code code, std::string_view action) {
    return code ? causeOf(code, action) : "原因不明";
}

std::string inTheWay(const std::string& host, std::string_view role) {
    return fmt::format("文件 {} 不是本套程序的{}，\n请将它移走或改名后再试。", fromHostPath(host).text(), role);
}

namespace {

/// The note of the last run, open, so that what is judged of it is what is replaced: through this opening
/// alone.
class OpenNote {
public:
    enum Purpose { ToRead, ToReplace };
    /// The note at `file`: to be replaced, made where none is; or to be read, and nothing where none is.
    /// Fails where it cannot be opened, or where the name holds no file's bytes.
    static std::optional<OpenNote> open(const Path& file, Purpose purpose);
    OpenNote(OpenNote&& other) noexcept;
    OpenNote& operator=(OpenNote&&) = delete;
    ~OpenNote();

    /// Whether it has been made now, where no note was.
    bool made() const { return made_; }
    /// What it says; nothing where it is not a note of ours. Fails where it cannot be read.
    std::optional<RunNote> read() const;
    /// Replaces what it holds with `text`. False where the name no longer leads to it, as where another file
    /// has been put there since it was opened: that file is not touched. Fails where it cannot be written, and
    /// then leaves it empty, which is a note of ours that names nobody.
    bool replace(std::string_view text);

private:
    OpenNote(Path file, Handle handle, bool made, bool writable)
        : file_(std::move(file)), handle_(handle), made_(made), writable_(writable) {}
    /// Why a note that opened only to be read cannot be replaced.
    [[noreturn]] void refuseWrite() const;

    Path file_;
    Handle handle_;
    bool made_;
    /// Opened to be written too: one that cannot be is judged all the same.
    bool writable_;
};

} // namespace

#ifdef Q_OS_WIN

/// What an open lock or note holds.
Contents contentsOf(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) return {{}, lastSystemError()};
    if (size.QuadPart > static_cast<LONGLONG>(mostOfARunNote)) return {};
    std::string text;
    for (char part[4096];;) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(text.size());
        DWORD read = 0;
        if (!ReadFile(file, part, sizeof part, &read, &at)) {
            const std::error_code why = lastSystemError();
            if (why.value() == ERROR_HANDLE_EOF) break;
            return {{}, why};
        }
        if (read == 0) break;
        text.append(part, read);
        if (text.size() > mostOfARunNote) return {};
    }
    return {std::move(text), {}};
}

namespace {

const wchar_t* wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

} // namespace

std::optional<OpenNote> OpenNote::open(const Path& file, Purpose purpose) {
    const bool make = purpose == ToReplace;
    const QString host = toQt(hostPath(file));
    const DWORD attributes = GetFileAttributesW(wide(host));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw Failure(faultOf(file, "写入", "该名称是一个目录"));
    refuseNoOrdinaryFile(file, "读取");
    // Shared for reading alone, so that nobody replaces it while it is judged and written.
    clearSystemError();
    HANDLE handle = CreateFileW(wide(host), make ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                                make ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                make ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::error_code why = lastSystemError();
    bool writable = make;
    if (handle == INVALID_HANDLE_VALUE && make && why.value() == ERROR_ACCESS_DENIED) {
        clearSystemError();
        handle = CreateFileW(wide(host), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        writable = false;
        if (handle == INVALID_HANDLE_VALUE) why = lastSystemError();
    }
    const std::string_view action = make ? "写入" : "读取";
    if (handle == INVALID_HANDLE_VALUE) {
        if (!make && (why.value() == ERROR_FILE_NOT_FOUND || why.value() == ERROR_PATH_NOT_FOUND))
            return std::nullopt;
        throw Failure(faultOf(file, action, cause(why, action)));
    }
    return OpenNote{file, handle, writable && why.value() != ERROR_ALREADY_EXISTS, writable};
}

OpenNote::OpenNote(OpenNote&& other) noexcept
    : file_(std::move(other.file_)), handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)),
      made_(other.made_), writable_(other.writable_) {}

OpenNote::~OpenNote() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

std::optional<RunNote> OpenNote::read() const {
    const Contents contents = contentsOf(handle_);
    if (contents.fault) throw Failure(faultOf(file_, "读取", cause(contents.fault, "读取")));
    return contents.text ? readNote(*contents.text) : std::nullopt;
}

bool OpenNote::replace(std::string_view text) {
    if (!writable_) refuseWrite();
    LARGE_INTEGER start{};
    DWORD written = 0;
    clearSystemError();
    if (!SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN) || !SetEndOfFile(handle_) ||
        !WriteFile(handle_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size()) {
        const std::error_code why = lastSystemError();
        SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN);
        SetEndOfFile(handle_);
        throw Failure(faultOf(file_, "写入", cause(why, "写入")));
    }
    return true; // nobody could replace it while it was open
}

#else

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

/// Whether `file`, which is open, is still the file at the name `host`.
bool named(int file, const std::string& host) {
    struct stat opened {
    }, now{};
    return fstat(file, &opened) == 0 && stat(host.c_str(), &now) == 0 && sameFile(opened, now);
}

/// What an open lock or note holds.
Contents contentsOf(int file) {
    struct stat opened {};
    if (fstat(file, &opened) != 0) return {{}, lastSystemError()};
    if (opened.st_size > static_cast<off_t>(mostOfARunNote)) return {};
    std::string text;
    for (char part[4096];;) {
        const ssize_t size = pread(file, part, sizeof part, static_cast<off_t>(text.size()));
        if (size < 0) {
            if (errno == EINTR) continue;
            return {{}, lastSystemError()};
        }
        if (size == 0) break;
        text.append(part, static_cast<std::size_t>(size));
        if (text.size() > mostOfARunNote) return {};
    }
    return {std::move(text), {}};
}

std::optional<OpenNote> OpenNote::open(const Path& file, Purpose purpose) {
    const bool make = purpose == ToReplace;
    const std::string host = hostPath(file);
    for (;;) {
        // Without waiting, should a FIFO have taken its place meanwhile.
        int handle = ::open(host.c_str(), (make ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
        bool made = false, writable = make;
        if (handle < 0 && errno == EACCES && make) {
            handle = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            writable = false;
        }
        if (handle < 0 && errno == ENOENT && make) {
            struct stat link {};
            if (lstat(host.c_str(), &link) == 0) throw Failure(faultOf(file, "写入", "路径不存在"));
            handle = ::open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle < 0 && errno == EEXIST) continue;
            made = true;
        }
        const std::string_view action = make ? "写入" : "读取";
        if (handle < 0) {
            if (!make && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
            if (errno == EISDIR) throw Failure(faultOf(file, "写入", "该名称是一个目录"));
            throw Failure(faultOf(file, action, cause(lastSystemError(), action)));
        }
        if (struct stat opened{}; fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            close(handle);
            throw Failure(faultOf(file, "读取", notAnOrdinaryFile));
        }
        return OpenNote{file, handle, made, writable};
    }
}

OpenNote::OpenNote(OpenNote&& other) noexcept
    : file_(std::move(other.file_)), handle_(std::exchange(other.handle_, -1)), made_(other.made_),
      writable_(other.writable_) {}

OpenNote::~OpenNote() {
    if (handle_ >= 0) close(handle_);
}

std::optional<RunNote> OpenNote::read() const {
    const Contents contents = contentsOf(handle_);
    if (contents.fault) throw Failure(faultOf(file_, "读取", cause(contents.fault, "读取")));
    return contents.text ? readNote(*contents.text) : std::nullopt;
}

bool OpenNote::replace(std::string_view text) {
    if (!named(handle_, hostPath(file_))) return false;
    if (!writable_) refuseWrite();
    clearSystemError();
    if (ftruncate(handle_, 0) != 0 ||
        pwrite(handle_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
        const std::error_code why = lastSystemError();
        [[maybe_unused]] const int emptied = ftruncate(handle_, 0);
        throw Failure(faultOf(file_, "写入", cause(why, "写入")));
    }
    return named(handle_, hostPath(file_));
}

#endif

void OpenNote::refuseWrite() const {
    throw Failure(faultOf(file_, "写入", causeOf(std::make_error_code(std::errc::permission_denied), "写入")));
}

namespace {

/// This run, as its note says it once it has been written and read.
RunNote thisRun(std::string_view project) {
    const RunNote run{ourProgram(), QCoreApplication::applicationPid(), std::string{project}};
    return *readNote(noteText(run));
}

/// Whether the run that `last` notes was this program's: of this process, or, for a named `project`, of an
/// earlier one on the same project. A copy that has been started again finds its project's results as its
/// last run left them.
bool isOurs(const RunNote& last, std::string_view project) {
    const RunNote ours = thisRun(project);
    if (last.program != ours.program) return false;
    return last.process == ours.process || (!project.empty() && equalIgnoringCase(last.project, ours.project));
}

/// What the note of the last run that `note` has open says. Fails, naming it, where it is none of ours, or
/// cannot be read.
RunNote lastRun(const OpenNote& note, const Path& file) {
    const std::optional<RunNote> last = note.read();
    if (!last) throw Failure(inTheWay(hostPath(file), noteRole));
    return *last;
}

} // namespace

std::optional<bool> noteRun(const Path& file, std::string_view project, bool onlyAfterOurs) {
    for (int changes = 0; changes < 100; ++changes) {
        auto note = OpenNote::open(file, OpenNote::ToReplace);
        const bool followsOurs = note->made() || isOurs(lastRun(*note, file), project);
        if (onlyAfterOurs && !followsOurs) return std::nullopt;
        // The project is there for whoever looks.
        if (note->replace(noteText(thisRun(project)))) return followsOurs;
    }
    // Another file keeps taking its name.
    throw Failure(inTheWay(hostPath(file), noteRole));
}

bool lastRunWasOurs(const Path& file, std::string_view project) {
    const auto note = OpenNote::open(file, OpenNote::ToRead);
    if (!note) return true;
    const std::optional<RunNote> last = note->read();
    return last && isOurs(*last, project);
}

std::string noteObstacle(const Path& file) {
    try {
        if (const auto note = OpenNote::open(file, OpenNote::ToRead)) (void)lastRun(*note, file);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

} // namespace korvex::run_files
