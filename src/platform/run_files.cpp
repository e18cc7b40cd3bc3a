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

#include <chrono>
#include <cstdint>
#include <exception>
#include <random>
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

std::string faultOf(const Path& file, std::string_view action, std::string_view why) {
    return fmt::format("无法{}文件 {}：{}。", action, file.text(), why);
}

std::string cause(std::error_code code, std::string_view action) {
    return code ? causeOf(code, action) : "原因不明";
}

namespace {

/// This program, as the note names it.
std::string ourProgram() {
    const QString program = QCoreApplication::instance()
                                ? QFileInfo{QCoreApplication::applicationFilePath()}.completeBaseName()
                                : QString{};
    return fromQt(program);
}

/// Why a run cannot note itself at `file`. Each such refusal says that the note could not be written, also
/// where reading it failed, as each at the lock says that it could not be locked.
std::string noteFault(const Path& file, std::string_view why) {
    return faultOf(file, "写入", why);
}

/// Why a file that is in the way of the note stays where it is: whatever is there may be a designer's, which
/// no run may take. `host` is its name on this machine.
std::string inTheWay(const std::string& host) {
    return fmt::format("文件 {} 不是本套程序的运行记录，\n请将它移走或改名后再试。", fromHostPath(host).text());
}

/// Why a link at the name of the note stays where it is: the note would be written into the file that it
/// names.
std::string linkInTheWay(const std::string& host) {
    return fmt::format("文件 {} 是一个链接，\n本套程序不经链接写入运行记录，\n请将它移走或改名后再试。",
                       fromHostPath(host).text());
}

#ifdef _WIN32
using Handle = HANDLE;
#else
using Handle = int;
#endif

/// What an open note holds, read through that opening. Nothing where it is longer than any of ours, which
/// is not read; and where a read fails, why, for a file that could not be read is no empty one.
struct Contents {
    std::optional<std::string> text;
    std::error_code fault;
};

/// The note of the last run, open, so that what is judged of it is what is replaced: through this opening
/// alone. It is judged in the words of a run that would replace it, whatever asks.
class OpenNote {
public:
    /// The note at `file`, made where none is; nothing where none is and `make` is false. Fails, in a run's
    /// words, where the name is a link, a directory or anything else that holds no file's bytes, or where
    /// it cannot be opened to be read.
    static std::optional<OpenNote> open(const Path& file, bool make);
    OpenNote(OpenNote&& other) noexcept;
    OpenNote& operator=(OpenNote&&) = delete;
    ~OpenNote();

    /// Whether it has been made now, where no note was.
    bool made() const { return made_; }
    /// What it says. Fails, naming it, where it is not a note of ours, or cannot be read.
    RunNote judge() const;
    /// Replaces what it holds with `text`. False where the name no longer leads to it, as where another file
    /// has been put there since it was opened: that file is not touched. Fails where it cannot be written, and
    /// then leaves it empty, which is a note of ours that names nobody.
    bool replace(std::string_view text);
    /// Fails where it cannot be written, which `replace` would find.
    void refuseUnwritable() const;

private:
    OpenNote(Path file, Handle handle, bool made, std::error_code unwritable)
        : file_(std::move(file)), handle_(handle), made_(made), unwritable_(unwritable) {}

    Path file_;
    Handle handle_;
    bool made_;
    /// Why it could not be opened to be written, where it could not: such a note is judged all the same.
    std::error_code unwritable_;
};

} // namespace

#ifdef Q_OS_WIN

namespace {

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

const wchar_t* wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

} // namespace

std::optional<OpenNote> OpenNote::open(const Path& file, bool make) {
    const QString host = toQt(hostPath(file));
    clearSystemError();
    const DWORD attributes = GetFileAttributesW(wide(host));
    if (const std::error_code looked = lastSystemError(); attributes == INVALID_FILE_ATTRIBUTES &&
                                                          looked.value() != ERROR_FILE_NOT_FOUND &&
                                                          looked.value() != ERROR_PATH_NOT_FOUND)
        throw Failure(noteFault(file, cause(looked, "读取"))); // not that nothing is there
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        throw Failure(linkInTheWay(hostPath(file)));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw Failure(noteFault(file, "该名称是一个目录"));
    refuseNoOrdinaryFile(file, "写入");
    // Shared for reading alone, so that nobody replaces it while it is judged and written; the link that
    // may have taken its name meanwhile is opened itself, and refused below.
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    clearSystemError();
    HANDLE handle = CreateFileW(wide(host), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                make ? OPEN_ALWAYS : OPEN_EXISTING, flags, nullptr);
    std::error_code why = lastSystemError(), unwritable;
    if (handle == INVALID_HANDLE_VALUE &&
        (why.value() == ERROR_ACCESS_DENIED || why.value() == ERROR_WRITE_PROTECT)) {
        unwritable = why;
        clearSystemError();
        handle = CreateFileW(wide(host), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, flags, nullptr);
        if (handle == INVALID_HANDLE_VALUE) why = lastSystemError();
    }
    if (handle == INVALID_HANDLE_VALUE) {
        const bool missing = why.value() == ERROR_FILE_NOT_FOUND || why.value() == ERROR_PATH_NOT_FOUND;
        if (!make && missing) return std::nullopt;
        // Where no note is, it could not be made: that is the fault, not the missing note.
        if (unwritable && missing) throw Failure(noteFault(file, cause(unwritable, "写入")));
        throw Failure(noteFault(file, cause(why, "读取")));
    }
    // What the opening is, as the system tells it; where it cannot tell, why.
    const auto refuseUntold = [&](bool told) {
        if (told) return;
        const std::error_code untold = lastSystemError();
        CloseHandle(handle);
        throw Failure(noteFault(file, cause(untold, "读取")));
    };
    FILE_ATTRIBUTE_TAG_INFO tag{};
    clearSystemError();
    refuseUntold(GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) != 0);
    if (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        CloseHandle(handle);
        throw Failure(linkInTheWay(hostPath(file)));
    }
    // A file of more names than this one is written under all of them, outside the working directory too.
    BY_HANDLE_FILE_INFORMATION information{};
    clearSystemError();
    refuseUntold(GetFileInformationByHandle(handle, &information) != 0);
    if (information.nNumberOfLinks > 1) {
        CloseHandle(handle);
        throw Failure(linkInTheWay(hostPath(file)));
    }
    return OpenNote{file, handle, make && !unwritable && why.value() != ERROR_ALREADY_EXISTS, unwritable};
}

OpenNote::OpenNote(OpenNote&& other) noexcept
    : file_(std::move(other.file_)), handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)),
      made_(other.made_), unwritable_(other.unwritable_) {}

OpenNote::~OpenNote() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

bool OpenNote::replace(std::string_view text) {
    refuseUnwritable();
    LARGE_INTEGER start{};
    DWORD written = 0;
    clearSystemError();
    if (!SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN) || !SetEndOfFile(handle_) ||
        !WriteFile(handle_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size()) {
        const std::error_code why = lastSystemError();
        SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN);
        SetEndOfFile(handle_);
        throw Failure(noteFault(file_, cause(why, "写入")));
    }
    return true; // nobody could replace it while it was open
}

#else

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

Naming namingOf(int file, const std::string& host) {
    struct stat opened {
    }, now{};
    if (fstat(file, &opened) != 0) return {false, lastSystemError()};
    if (stat(host.c_str(), &now) != 0)
        return {false, errno == ENOENT || errno == ENOTDIR ? std::error_code{} : lastSystemError()}; // gone
    return {sameFile(opened, now), {}};
}

namespace {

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

} // namespace

std::optional<OpenNote> OpenNote::open(const Path& file, bool make) {
    const std::string host = hostPath(file);
    for (int changes = 0; changes < 100; ++changes) {
        // Looked at before it is opened: opening a FIFO would let go whoever waits at its other end, and a
        // device may do anything.
        if (struct stat found{}; lstat(host.c_str(), &found) == 0) {
            if (S_ISLNK(found.st_mode)) throw Failure(linkInTheWay(host));
            if (S_ISDIR(found.st_mode)) throw Failure(noteFault(file, "该名称是一个目录"));
            if (!S_ISREG(found.st_mode)) throw Failure(noteFault(file, notAnOrdinaryFile));
        } else if (errno != ENOENT && errno != ENOTDIR) {
            throw Failure(noteFault(file, cause(lastSystemError(), "读取"))); // not that nothing is there
        }
        // Not through a link, whose file would be written; without waiting, should a FIFO have taken its
        // place meanwhile.
        constexpr int how = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int handle = ::open(host.c_str(), O_RDWR | how);
        bool made = false;
        std::error_code unwritable;
        if (handle < 0 && (errno == EACCES || errno == EROFS)) {
            unwritable = lastSystemError();
            handle = ::open(host.c_str(), O_RDONLY | how);
        }
        if (handle < 0 && errno == ENOENT) {
            if (struct stat found{}; lstat(host.c_str(), &found) == 0) continue; // it has come meanwhile
            if (errno != ENOENT && errno != ENOTDIR)
                throw Failure(noteFault(file, cause(lastSystemError(), "读取")));
            if (!make) return std::nullopt;
            handle = ::open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
            if (handle < 0 && errno == EEXIST) continue;
            made = true;
        }
        if (handle < 0) {
            if (errno == ELOOP) throw Failure(linkInTheWay(host));
            if (errno == EISDIR) throw Failure(noteFault(file, "该名称是一个目录"));
            if (errno == ENOTDIR && !make) return std::nullopt;
            throw Failure(noteFault(file, cause(lastSystemError(), made ? "写入" : "读取")));
        }
        struct stat opened {};
        if (fstat(handle, &opened) != 0) {
            const std::error_code why = lastSystemError();
            close(handle);
            throw Failure(noteFault(file, cause(why, "读取")));
        }
        if (!S_ISREG(opened.st_mode)) {
            close(handle);
            throw Failure(noteFault(file, notAnOrdinaryFile));
        }
        // A file of more names than this one is written under all of them, outside the working directory too.
        if (opened.st_nlink > 1) {
            close(handle);
            throw Failure(linkInTheWay(host));
        }
        return OpenNote{file, handle, made, unwritable};
    }
    // Another file keeps taking its name.
    throw Failure(inTheWay(host));
}

OpenNote::OpenNote(OpenNote&& other) noexcept
    : file_(std::move(other.file_)), handle_(std::exchange(other.handle_, -1)), made_(other.made_),
      unwritable_(other.unwritable_) {}

OpenNote::~OpenNote() {
    if (handle_ >= 0) close(handle_);
}

bool OpenNote::replace(std::string_view text) {
    const auto named = [this] {
        const Naming naming = namingOf(handle_, hostPath(file_));
        if (naming.fault) throw Failure(noteFault(file_, cause(naming.fault, "读取")));
        return naming.same;
    };
    if (!named()) return false;
    refuseUnwritable();
    clearSystemError();
    try {
        if (ftruncate(handle_, 0) != 0 ||
            pwrite(handle_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
            throw Failure(noteFault(file_, cause(lastSystemError(), "写入")));
        return named();
    } catch (const Failure&) {
        // A note that was not written whole, or whose name can no longer be told, names nobody.
        [[maybe_unused]] const int emptied = ftruncate(handle_, 0);
        throw;
    }
}

#endif

void OpenNote::refuseUnwritable() const {
    if (unwritable_) throw Failure(noteFault(file_, cause(unwritable_, "写入")));
}

RunNote OpenNote::judge() const {
    const Contents contents = contentsOf(handle_);
    if (contents.fault) throw Failure(noteFault(file_, cause(contents.fault, "读取")));
    const std::optional<RunNote> last = contents.text ? readNote(*contents.text, ourProgram()) : std::nullopt;
    if (!last) throw Failure(inTheWay(hostPath(file_)));
    return *last;
}

namespace {

/// What this process puts in its notes to tell them from those of an earlier copy that had the same process
/// number: made once, the same for the whole of its life, and never 0, which stands for none.
std::uint64_t thisProcessToken() {
    static const std::uint64_t token = [] {
        auto made = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        try {
            std::random_device device;
            made ^= (std::uint64_t{device()} << 32) | device();
        } catch (const std::exception&) {
            // Where the system has no source of chance, the clock's tick alone tells it from an earlier copy.
        }
        return made != 0 ? made : 1;
    }();
    return token;
}

/// This run, as its note says it once it has been written and read.
RunNote thisRun(std::string_view project) {
    const RunNote run{ourProgram(), QCoreApplication::applicationPid(), std::string{project},
                      thisProcessToken()};
    const std::optional<RunNote> read = readNote(noteText(run), run.program);
    return read ? *read : run; // a program without a name notes nothing that it could read back
}

/// Whether `last` notes a run of this program, of whatever process and project.
bool isThisProgram(const RunNote& last) {
#ifdef Q_OS_WIN
    // As the judge of the note takes it: Windows starts a program by its name in any letter case.
    return equalIgnoringCase(last.program, thisRun({}).program);
#else
    return last.program == thisRun({}).program;
#endif
}

/// Whether `last` notes a run of this process. A note of this program under this process's number is an
/// earlier copy's where its token is another's, as once the system has handed the number out again; one
/// without a token, which an earlier build wrote, cannot tell and is taken for this process's, as ever.
bool isThisProcess(const RunNote& last) {
    const RunNote ours = thisRun({});
    return isThisProgram(last) && last.process == ours.process && (last.token == 0 || last.token == ours.token);
}

/// Whether the run that `last` notes was this program's: of this process, or, for a named `project`, of an
/// earlier one on the same project. A copy that has been started again finds its project's results as its
/// last run left them.
bool isOurs(const RunNote& last, std::string_view project) {
    if (isThisProcess(last)) return true;
    return isThisProgram(last) && !project.empty() && equalIgnoringCase(last.project, thisRun(project).project);
}

} // namespace

std::optional<RunBefore> noteRun(const Path& file, std::string_view project, bool onlyAfterOurs) {
    for (int changes = 0; changes < 100; ++changes) {
        auto note = OpenNote::open(file, true);
        RunBefore before{.ours = true};
        if (!note->made()) {
            const RunNote last = note->judge();
            before = {isOurs(last, project), isThisProcess(last)};
        }
        if (onlyAfterOurs && !before.ours) return std::nullopt;
        // The project is named once its run is known to have gone well (`renoteRun`): until then a copy
        // started again would take what the run left for that project's good run, also where this run ends
        // before it can say otherwise.
        if (note->replace(noteText(thisRun({})))) return before;
    }
    // Another file keeps taking its name.
    throw Failure(inTheWay(hostPath(file)));
}

void renoteRun(const Path& file, std::string_view project) {
    for (int changes = 0; changes < 100; ++changes) {
        auto note = OpenNote::open(file, false);
        // Another program's or copy's run since, whose note stays, or none to be told.
        if (!note || !isOurs(note->judge(), {})) return;
        if (note->replace(noteText(thisRun(project)))) return;
    }
    // Another file keeps taking its name.
    throw Failure(inTheWay(hostPath(file)));
}

bool lastRunWasOurs(const Path& file, std::string_view project) {
    try {
        const auto note = OpenNote::open(file, false);
        return !note || isOurs(note->judge(), project);
    } catch (const Failure&) {
        return false; // whatever is in the way, nobody of ours ran last
    }
}

bool lastRunWasThisPrograms(const Path& file) {
    try {
        const auto note = OpenNote::open(file, false);
        return note && isThisProgram(note->judge());
    } catch (const Failure&) {
        return false;
    }
}

std::string noteObstacle(const Path& file) {
    try {
        if (const auto note = OpenNote::open(file, false)) {
            (void)note->judge();
            note->refuseUnwritable();
        }
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

} // namespace korvex::run_files
