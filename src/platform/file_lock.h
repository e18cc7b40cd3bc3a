#pragma once

#include "platform/path.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvex {

/// A lock that one program at a time holds, also among copies of one program: the system's lock on an
/// opening of the file at its name. The lock goes with the last opening of it, also with those that
/// programs have inherited, however each ends. The file is made, empty, where nothing is at the name, and is
/// otherwise only opened, whatever is there: a designer's file, the end of a link or a directory stays as it
/// is, since the lock never reads, writes, removes or renames it, nor changes its rights. On POSIX it is
/// `flock` on an opening for reading and writing, or for reading where the file allows no more; on Windows
/// an opening that shares nothing.
///
/// On POSIX the name stands for the lock, as with any lock that a name holds: where a file is renamed onto
/// it, or the file there removed, while a run holds the lock, another program's run takes the new file's lock
/// at the same time. On Windows, nobody can do either while the opening lasts.
class FileLock {
public:
    explicit FileLock(const Path& file);
    FileLock(FileLock&&) noexcept;
    FileLock& operator=(FileLock&&) noexcept;
    ~FileLock();

    /// False if another running program holds it, also after waiting this long for it. Where no lock
    /// can be made at all, nobody holds it: true, `held` false, and `fault` says why.
    bool tryLock(std::chrono::milliseconds wait = {});
    bool held() const;
    /// Why the last `tryLock` could neither make nor open a lock, as "无法锁定文件 …：没有读取权限。",
    /// which waiting does not mend; empty where its directory does not exist, which the first file written
    /// there will tell.
    const std::string& fault() const;
    void unlock();

private:
    friend class RunLock;
    struct Lock;
    std::unique_ptr<Lock> lock_;
};

/// The run lock of a working directory, one for every program of the suite and every copy of each. A
/// command that starts generators holds it from the first file it writes for them until the last has
/// ended, so that they read only what this program wrote. Holds within one program nest; the lock goes
/// with the last, once the programs that its runs waited for, and what they left behind, have let go of it
/// too (`openings`). Writes for the generators outside a run leave the files alone while another program's
/// run holds the lock, and the next run of this program writes them.
class RunLock {
public:
    /// Holds nothing.
    RunLock() = default;
    RunLock(RunLock&& other) noexcept
        : directory_(std::exchange(other.directory_, {})), followsOurs_(other.followsOurs_),
          followsThisProcess_(other.followsThisProcess_) {}
    RunLock& operator=(RunLock&& other) noexcept;
    ~RunLock() { release(); }

    /// "另一个程序正在使用工作目录 …，请稍候再试。"
    static std::string refusal(const Path& directory);
    /// Before a project takes the name `file`, whose file the next run would take for its lock or replace
    /// with its note: fails where `file` is the name of the lock or of the note of the last run of
    /// `directory`, whatever is there (nothing, a file, a directory, or a link to anything or to nothing),
    /// or where its links lead through one of those names; in any letter case, on Windows also with the dots
    /// and blanks that end a name there, and also through another name of the directory, such as a link to it.
    /// Below the name as it is given it says "该文件名由本套程序留作运行锁，请另选文件名。" ("…运行记录…" for
    /// the note), or where the name links to one of them, which name that is. It only looks: nothing at the
    /// names, or where they lead, changes.
    static void refuseReservedName(const Path& directory, const Path& file);
    /// Whether a file named `name` in any directory would be its lock or its note, in any letter case.
    static bool reservesName(std::string_view name);
    /// Fails, saying `refusal`, while another program holds it, and saying why where the lock's name cannot
    /// be opened and locked. The first hold of this program notes the run beside the lock: this program and
    /// its process, on no project until `noteProject` names one; `project` is the one by which the run before
    /// is judged (`followsOurs`). The note does not take the place of a file at its name that holds anything
    /// but a note of ours, whole or cut short, which may be a designer's; nor of a link, whose file it would
    /// write: the run fails, naming it, and the file stays. It judges the whole file through a read that
    /// succeeded, and replaces the file that it judged, through the same opening.
    [[nodiscard]] static RunLock take(const Path& directory, std::string_view project = {});
    /// `take` for a run that goes on from what this program's last run on `project` left (`lastRunIsOurs`):
    /// nothing where another program has run there since, and then the note stays as it is. Fails as
    /// `take` does.
    [[nodiscard]] static std::optional<RunLock> resume(const Path& directory, std::string_view project = {});
    /// Calls `run` under the lock, as a run, but notes no run of this program: for an outside program that
    /// leaves nothing for a later run, such as a converter. Fails as `take` does.
    static void aside(const Path& directory, const std::function<void()>& run);
    /// Where no other program's run holds the lock, what would still keep a run from taking it, as `take`
    /// would say it: a name at which no lock can be opened, or a file in the way of its note. Empty where a
    /// run could take it now, or another program's run holds it, which `unlessOtherRun` tells. It writes
    /// nothing.
    static std::string obstacle(const Path& directory);
    /// Calls `write` unless another program's run holds the lock; meanwhile no run starts. True if called,
    /// also where no lock can be opened at all.
    static bool unlessOtherRun(const Path& directory, const std::function<void()>& write);
    /// Whether this program holds the lock.
    static bool heldHere(const Path& directory);
    /// Whether the last run in the directory, of any program, was this program's: of this process, or of
    /// an earlier one of this program on the same `project`. If not, what the generators left there may be
    /// another project's. Where no run is noted, as on a new machine or in an emptied directory, nobody is
    /// known to have run there, and what is there is taken as it is.
    static bool lastRunIsOurs(const Path& directory, std::string_view project = {});

    /// Under the lock: where the note names this process's run, it names `project` from now on, or no
    /// project where that is empty. A run names none until it has ended well, so that a copy started again
    /// takes no failed run, nor one cut short, for its own good one; this copy knows its own runs. Fails
    /// where the note cannot be written, as `take` does.
    static void noteProject(const Path& directory, std::string_view project);
    /// How many holds of this program have taken the lock of `directory` after another program's or copy's
    /// run there (`followsOurs` false), and so replaced the note that told of it; `resume`, which then holds
    /// nothing, leaves the note to tell the next hold. Where it has changed, what this program's last run left
    /// there is no longer all that run's. It is counted as the note is replaced, before anything else of the
    /// hold can fail.
    static unsigned otherRunsFound(const Path& directory);
    /// Whether the note of the last run names this program, whatever its process and project: where it is
    /// not ours (`lastRunIsOurs`), an earlier copy's run on another project, or one that ended badly, rather
    /// than another program's.
    static bool lastRunIsThisPrograms(const Path& directory);

    bool held() const { return !directory_.empty(); }
    /// Whether the run before this one, when the lock was taken, was this program's, as `lastRunIsOurs`
    /// tells: for a run that reads what its own last run left.
    bool followsOurs() const { return followsOurs_; }
    /// Whether that run was this program's and not this process's: an earlier copy's on the project, or none
    /// is noted, which a copy that has not judged the note yet takes over as its own last run. Never one that
    /// this process noted itself, whatever failed after the hold that noted it.
    bool followsEarlierCopy() const { return followsOurs_ && !followsThisProcess_; }
    /// Before the end of its scope: once the last generator has ended and before a question waits.
    void release();

#ifdef _WIN32
    using Opening = void*;
#else
    using Opening = int;
#endif
    /// The openings of the locks that this program holds, which every program that a run waits for
    /// inherits, so that a lock lasts until the last of them, and anything that they leave behind, has ended
    /// or closed it, also after this program has been killed. Nothing else that this program starts gets
    /// them.
    static std::vector<Opening> openings();

private:
    RunLock(std::string directory, bool followsOurs, bool followsThisProcess)
        : directory_(std::move(directory)), followsOurs_(followsOurs), followsThisProcess_(followsThisProcess) {
    }
    static std::optional<RunLock> takeFor(const Path& directory, std::string_view project, bool onlyAfterOurs);

    /// The directory on this machine; empty if nothing is held.
    std::string directory_;
    bool followsOurs_ = false;
    bool followsThisProcess_ = false;
};

/// A file in the working directory that this program writes for its generators. It keeps the bytes it
/// was last given, so that each run can hand them over again whatever another program wrote meanwhile.
class RunFile {
public:
    /// An input of the generators, which every run writes anew, is written in place. A file that is handed on,
    /// which later commands of this program and other programs read where they find it without writing it
    /// again, such as the fastener list, is replaced whole or not at all (`replaceFile`), so that a write of
    /// it that fails leaves the one that was there.
    enum class Kind { Input, HandedOn };

    explicit RunFile(Path file, Kind kind = Kind::Input) : file_(std::move(file)), kind_(kind) {}

    const Path& file() const { return file_; }
    /// Keeps `bytes` and writes them, unless another program's run holds the directory.
    void write(std::string bytes);
    /// Keeps `bytes` that have been written some other way.
    void keep(std::string bytes) { bytes_ = std::move(bytes); }
    /// Under the run lock, before the first generator: writes the bytes last given, if any.
    void writeForRun() const;
    /// Forgets the bytes: runs no longer write the file.
    void forget() { bytes_.reset(); }
    const std::optional<std::string>& bytes() const { return bytes_; }

private:
    void put(std::string_view bytes) const;

    Path file_;
    Kind kind_;
    std::optional<std::string> bytes_;
};

} // namespace korvex
