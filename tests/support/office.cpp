#include "support/office.h"

#include "drives/starter_drives.h"
#include "platform/drives.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "shared/suite/generators.h"
#include "support/failing_calls.h"
#include "support/gui_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fmt/core.h>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace korvex {

namespace fs = std::filesystem;

OfficeTest::OfficeTest() {
    QTemporaryDir drives{QDir::tempPath() + "/korvex-XXXXXX"};
    drives.setAutoRemove(false);
    root_ = drives.path().toStdString();
    layOutDrives(STARTER_INSTALLATION, root_);
    qputenv("KORVEX_DRIVES", root_.c_str());

    installation = readDriveConfig();
    installation.report = [this](const TableFault& fault) { tableFaults_.push_back(fault.message); };
    setCurrentDirectory(installation.WorkDir);
}

OfficeTest::~OfficeTest() {
    EXPECT_EQ(tableFaults_, Texts{}) << "tables could not be read";
    awaitStartedPrograms();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(root_);
}

Path OfficeTest::pathOf(std::string_view file) const {
    const Path path{std::string{file}};
    return path.hasDrive() ? path : installation.WorkDir / file;
}

bool OfficeTest::exists(std::string_view file) const {
    return fileExists(pathOf(file));
}

std::string OfficeTest::bytesOf(std::string_view file) const {
    return readBytes(pathOf(file));
}

Texts OfficeTest::linesOf(std::string_view file) const {
    Texts lines = readLines(pathOf(file));
    EXPECT_EQ(bytesOf(file), encodeLines(lines)) << file << " is not GBK with CR LF";
    return lines;
}

void OfficeTest::putBytes(std::string_view file, std::string_view bytes) const {
    makeDirectory(pathOf(file).directory());
    writeBytes(pathOf(file), bytes);
}

void OfficeTest::putLines(std::string_view file, const Texts& lines) const {
    putBytes(file, encodeLines(lines));
}

void OfficeTest::remove(std::string_view file) const {
    fs::remove_all(hostPath(pathOf(file)));
}

bool OfficeTest::soon(const std::function<bool()>& holds) {
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{30}; !holds();) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
    }
    return true;
}

bool OfficeTest::lives(const std::string& pid) {
    QFile status{QString::fromStdString("/proc/" + pid + "/stat")};
    if (!status.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = status.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

bool OfficeTest::waitsAtFifo(const std::string& pid) {
    return soon([&] {
        QFile waits{QString::fromStdString("/proc/" + pid + "/wchan")};
        return waits.open(QIODevice::ReadOnly) && waits.readAll() == "wait_for_partner";
    });
}

bool OfficeTest::awaitFile(std::string_view file) const {
    return soon([&] { return exists(file); });
}

FileLock OfficeTest::otherProgramsRun() {
    FileLock lock{Path{"C:\\ZqTemp\\run.lock"}};
    EXPECT_TRUE(lock.tryLock() && lock.held());
    return lock;
}

std::string OfficeTest::inTheWay(std::string_view name) {
    return fmt::format("文件 C:\\ZqTemp\\{} 不是本套程序的运行记录，\n请将它移走或改名后再试。", name);
}

std::string OfficeTest::linkInTheWay(std::string_view name) {
    return fmt::format(
        "文件 C:\\ZqTemp\\{} 是一个链接，\n本套程序不经链接写入运行记录，\n请将它移走或改名后再试。", name);
}

RunNote OfficeTest::lastRunNote() const {
    // The programs under test run within this process, under its name.
    const std::string program =
        QFileInfo{QCoreApplication::applicationFilePath()}.completeBaseName().toStdString();
    const std::optional<RunNote> note = readNote(bytesOf("run.last"), program);
    EXPECT_TRUE(note) << bytesOf("run.last");
    return note.value_or(RunNote{});
}

void OfficeTest::noteAsAnEarlierCopysUnderThisProcessNumber(bool earlierBuild) const {
    RunNote note = lastRunNote();
    note.token = earlierBuild ? 0 : note.token ^ 1;
    putBytes("run.last", noteText(note));
}

namespace {

/// Whether a program holds the lock at `host`. Opened without waiting, should a FIFO be there, and by this
/// process alone, which lets go of it at once.
bool lockHeld(const std::string& host) {
    const int file = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A name that cannot be opened so leads to no lock, since a program takes it through such an opening.
    if (file < 0) return false;
    const bool held = flock(file, LOCK_EX | LOCK_NB) != 0;
    close(file);
    return held;
}

} // namespace

bool OfficeTest::awaitEndOfRun() const {
    const std::string lock = hostPath(pathOf("run.lock"));
    return soon([&] { return !lockHeld(lock); });
}

bool OfficeTest::runUnderWay() const {
    return lockHeld(hostPath(pathOf("run.lock")));
}

Texts OfficeTest::heldOpen() const {
    const fs::path directory = fs::canonical(hostPath(installation.WorkDir));
    Texts names;
    for (const auto& opening : fs::directory_iterator{"/proc/self/fd"}) {
        std::error_code gone; // the iterator's own opening among them
        const fs::path file = fs::read_symlink(opening.path(), gone);
        if (!gone && file.parent_path() == directory) names.push_back(file.filename().string());
    }
    return names;
}

std::string OfficeTest::untilWritten(std::string_view file) {
    return fmt::format("waited=0; while [ ! -e {} ] && [ $waited -lt 600 ]; do sleep 0.05; "
                       "waited=$((waited + 1)); done",
                       file);
}

void OfficeTest::writeStandIn(const Path& program, const Leaves& leaves, std::string_view script) const {
    std::string commands = fmt::format(
        "#!/bin/sh\nIFS='|'\nprintf '%s\\n' \"{}${{1+|}}$*\" >> '{}/runs'\nunset IFS\n", program.name(), root_);
    for (const auto& [name, lines] : leaves) {
        const Path prepared = Path{"C:\\StandIns"} / program.name() / name;
        putLines(prepared.text(), lines);
        // It takes the place of a file of that name in any spelling, as it would on Windows.
        commands +=
            fmt::format("find . -maxdepth 1 -iname '{0}' -delete; cp '{1}' '{0}'\n", name, hostPath(prepared));
    }
    putBytes(program.text(), commands + std::string{script} + '\n');
    fs::permissions(hostPath(program), fs::perms::owner_all);
}

void OfficeTest::installStandIns(std::string_view section, std::string_view script) const {
    standInAcad();
    bool inSection = false;
    for (const std::string& line : readLines(installation.file("Programs.ini"))) {
        if (line.starts_with('[')) inSection = line == fmt::format("[{}]", section);
        if (inSection && !line.starts_with(';') && Path{line}.hasExtension(".exe"))
            writeStandIn(pathOf(line.substr(line.find('=') + 1)), {}, script);
    }
}

void OfficeTest::standIn(std::string_view section, std::string_view key, const Leaves& leaves,
                         std::string_view script) const {
    writeStandIn(pathOf(programSetting(installation, section, key)), leaves, script);
}

void OfficeTest::standInAcad(const Leaves& leaves, std::string_view script) const {
    writeStandIn(installation.AcadDir / "Acad.exe", leaves, script);
}

Texts OfficeTest::takeRuns() const {
    awaitStartedPrograms();
    const Path log = fromHostPath(root_ + "/runs");
    Texts runs = split(fileExists(log) ? readBytes(log) : "", '\n');
    runs.pop_back();
    removeFile(log);
    return runs;
}

void OfficeTest::withFifo(std::string_view file, const std::function<void()>& action) const {
    const std::string host = hostPath(pathOf(file));
    ASSERT_EQ(mkfifo(host.c_str(), 0666), 0) << host;
    struct Watch {
        std::atomic<bool> ended{false}, waitedOn{false};
        std::thread thread;
        ~Watch() {
            ended = true;
            thread.join();
        }
    } watch;
    watch.thread = std::thread{[&watch, host] {
        const auto since = std::chrono::steady_clock::now();
        while (!watch.ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds{50});
            if (std::chrono::steady_clock::now() - since < std::chrono::seconds{2}) continue;
            // This opens at once only while a reader has the FIFO open, or waits to open it, which it
            // then lets go.
            if (const int writer = open(host.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
                watch.waitedOn = true;
                std::this_thread::sleep_for(std::chrono::milliseconds{100});
                close(writer);
            }
            // And this lets go of a writer that waits to open it, whose bytes then arrive here.
            const int reader = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (reader < 0) continue;
            for (int read = 0; read < 10; ++read) {
                std::array<char, 4096> bytes{};
                if (::read(reader, bytes.data(), bytes.size()) > 0) watch.waitedOn = true;
                std::this_thread::sleep_for(std::chrono::milliseconds{10});
            }
            close(reader);
        }
    }};
    // A writer let go so finds nobody reading once this has looked.
    const auto pipeEnded = std::signal(SIGPIPE, SIG_IGN);
    action();
    std::signal(SIGPIPE, pipeEnded);
    EXPECT_FALSE(watch.waitedOn) << file << " has been waited on, or held open";
}

bool OfficeTest::makeSocket(std::string_view file) const {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string host = hostPath(pathOf(file));
    if (host.size() >= sizeof address.sun_path) return false;
    host.copy(address.sun_path, host.size());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(listener); // its name stays
    return bound;
}

bool OfficeTest::makeDevice(std::string_view file) const {
    return mknod(hostPath(pathOf(file)).c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; // as /dev/null
}

void OfficeTest::withNodesOfEachKind(const Texts& files, const std::function<void()>& before,
                                     const std::function<void()>& use) const {
    const auto removeAll = [&] {
        for (const std::string& file : files) fs::remove(hostPath(pathOf(file)));
    };
    const std::function<void(std::size_t)> withFifos = [&](std::size_t from) {
        if (from == files.size()) return use();
        withFifo(files[from], [&] { withFifos(from + 1); });
    };
    {
        SCOPED_TRACE("FIFOs");
        before();
        removeAll();
        withFifos(0);
        removeAll();
    }
    {
        SCOPED_TRACE("sockets");
        before();
        removeAll();
        for (const std::string& file : files) ASSERT_TRUE(makeSocket(file)) << file;
        use();
        removeAll();
    }
    SCOPED_TRACE("links to a device");
    before();
    removeAll();
    for (const std::string& file : files) fs::create_symlink("/dev/null", hostPath(pathOf(file)));
    use();
    removeAll();
}

void OfficeTest::withFileSizeLimit(std::size_t bytes, const std::function<void()>& action) {
    struct Limit {
        rlimit before{};
        ~Limit() { setrlimit(RLIMIT_FSIZE, &before); }
    } limit;
    getrlimit(RLIMIT_FSIZE, &limit.before);
    const rlimit lowered{bytes, limit.before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
    action();
}

namespace {

/// Root's rights to pass over the permissions of files, for the calling thread alone.
void passOverPermissions(bool allowed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    if (syscall(SYS_capget, &header, rights.data()) != 0) throw std::runtime_error("capget");
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        __u32& effective = rights.at(right / 32).effective;
        const __u32 bit = 1U << (right % 32);
        effective = allowed ? effective | (rights.at(right / 32).permitted & bit) : effective & ~bit;
    }
    if (syscall(SYS_capset, &header, rights.data()) != 0) throw std::runtime_error("capset");
}

} // namespace

void OfficeTest::withPermissions(const Path& path, fs::perms allowed, const std::function<void()>& action) {
    struct Rights {
        fs::path host;
        fs::perms before;
        ~Rights() {
            passOverPermissions(true);
            inspect([] { passOverPermissions(true); });
            fs::permissions(host, before);
        }
    } rights{hostPath(path), fs::status(hostPath(path)).permissions()};
    fs::permissions(rights.host, allowed);
    passOverPermissions(false);
    inspect([] { passOverPermissions(false); }); // the windows' thread does the writing
    action();
}

void OfficeTest::withNoteUnwritableOnceRead(const std::function<void()>& action) const {
    const Path note = installation.WorkDir / "run.last";
    withPermissions(note, fs::perms::owner_read | fs::perms::owner_write, [&] {
        withStepAfterRead(
            note, [&] { fs::permissions(hostPath(note), fs::perms::owner_read); }, action);
    });
}

} // namespace korvex
