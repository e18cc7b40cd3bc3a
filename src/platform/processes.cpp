#include "platform/processes.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/qt_text.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <fmt/core.h>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <qt_windows.h>
#endif

namespace korvex {
namespace {

void prepare(QProcess& process, const Path& program, const std::vector<std::string>& arguments,
             const Path& directory) {
    QStringList words;
    for (const std::string& argument : arguments) words << toQt(argument);
    process.setProgram(toQt(hostPath(program)));
    process.setArguments(words);
    process.setWorkingDirectory(toQt(hostPath(directory)));
    process.setStandardInputFile(QProcess::nullDevice());
}

// A program that we wait for works for one of our runs. It ends with us, and it and what it starts hold the
// run lock by the openings that they inherit: if anything of it went on after we were killed, what it still
// wrote would be read by the next program's run. A program that closes every file it was given, as a daemon
// does, lets go of its share of the lock.
#if defined(Q_OS_LINUX)
void endWithUs(QProcess& process) {
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, locks = RunLock::openings()] {
        // In the child, before it becomes the program. Had we gone already, no signal would come.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        // Kept open across the program's start, in this child alone.
        for (const int lock : locks) fcntl(lock, F_SETFD, 0);
    });
}
void joinUs(QProcess&) {}
#elif defined(Q_OS_WIN)
/// The programs in it end when its handle closes, that is when we end, however that happens. What they
/// start joins it, and none may leave it: it allows no breakaway.
HANDLE ourRuns() {
    static const HANDLE job = [] {
        const HANDLE made = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (made && !SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            CloseHandle(made);
            return HANDLE{};
        }
        return made;
    }();
    return job;
}

/// The program is made in the job, so that nothing it starts is made outside it.
struct InJob {
    InJob() = default;
    InJob(const InJob&) = delete;
    InJob& operator=(const InJob&) = delete;
    ~InJob() {
        if (startup.lpAttributeList) DeleteProcThreadAttributeList(startup.lpAttributeList);
    }
    STARTUPINFOEXW startup{};
    std::vector<char> attributes;
    HANDLE job = nullptr;
};

void endWithUs(QProcess& process, InJob& inJob) {
    inJob.job = ourRuns();
    if (!inJob.job) return;
    process.setCreateProcessArgumentsModifier([&inJob](QProcess::CreateProcessArguments* arguments) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        inJob.attributes.resize(size);
        const auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(inJob.attributes.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
        if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_JOB_LIST, &inJob.job, sizeof inJob.job,
                                       nullptr, nullptr)) {
            DeleteProcThreadAttributeList(list);
            return;
        }
        inJob.startup.StartupInfo = *arguments->startupInfo;
        inJob.startup.StartupInfo.cb = sizeof inJob.startup;
        inJob.startup.lpAttributeList = list;
        arguments->startupInfo = &inJob.startup.StartupInfo;
        arguments->flags |= EXTENDED_STARTUPINFO_PRESENT;
    });
}

/// Where it could not be made in the job, it joins it as soon as it runs.
void joinUs(QProcess& process) {
    const HANDLE child = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_SET_QUOTA | PROCESS_TERMINATE,
                                     FALSE, static_cast<DWORD>(process.processId()));
    if (!child) return;
    BOOL inside = FALSE;
    if (const HANDLE job = ourRuns(); job && IsProcessInJob(child, job, &inside) && !inside)
        AssignProcessToJobObject(job, child);
    CloseHandle(child);
}
#else
void endWithUs(QProcess&) {}
void joinUs(QProcess&) {}
#endif

#if defined(Q_OS_WIN)
/// While it lives, what is started inherits the run locks that we hold, which nothing else started gets.
struct InheritedLocks {
    InheritedLocks() { mark(HANDLE_FLAG_INHERIT); }
    InheritedLocks(const InheritedLocks&) = delete;
    InheritedLocks& operator=(const InheritedLocks&) = delete;
    ~InheritedLocks() { mark(0); }
    static void mark(DWORD flags) {
        for (const HANDLE lock : RunLock::openings()) SetHandleInformation(lock, HANDLE_FLAG_INHERIT, flags);
    }
};
#else
/// The child takes them over as it starts.
struct InheritedLocks {};
#endif

[[noreturn]] void failToStart(const Path& program) {
    throw Failure(fmt::format("无法启动程序 {}：{}。", program.text(),
                              fileExists(program) ? "该文件不能执行" : "文件不存在"));
}

} // namespace

Path programDirectory() {
    return fromHostPath(fromQt(QCoreApplication::applicationDirPath()));
}

std::optional<Path> findProgram(const std::string& name, const Path& directory) {
    const Path given{name};
    const Path other = given.hasExtension(".exe") ? given.withExtension("") : given + ".exe";
    const Path ours = fromHostPath(fromQt(QCoreApplication::applicationDirPath()));

    for (const Path& place : given.hasDrive() ? std::vector{Path{}} : std::vector{ours, directory})
        for (const Path& file : {given, other})
            if (Path program = place / file.text(); fileExists(program)) return program;
    for (const Path& file : {given, other})
        if (const QString found = QStandardPaths::findExecutable(toQt(file.text())); !found.isEmpty())
            return fromHostPath(fromQt(found));
    return std::nullopt;
}

Ending runAndWait(const Path& program, const std::vector<std::string>& arguments, const Path& directory) {
    QEventLoop waiting;
    QProcess process{QAbstractEventDispatcher::instance()}; // there, others can see that we are waiting
    prepare(process, program, arguments, directory);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
#if defined(Q_OS_WIN)
    InJob inJob;
    endWithUs(process, inJob);
#else
    endWithUs(process);
#endif

    {
        [[maybe_unused]] const InheritedLocks locks;
        process.start();
    }
    if (!process.waitForStarted(-1)) failToStart(program);
    joinUs(process);
    if (process.state() != QProcess::NotRunning) waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return process.exitStatus() == QProcess::CrashExit ? Ending::Killed : Ending::ByItself;
}

void startProgram(const Path& program, const std::vector<std::string>& arguments, const Path& directory) {
    QProcess process;
    prepare(process, program, arguments, directory);
    if (!process.startDetached()) failToStart(program);
}

void refuseToHandOver(const Path& file) {
    refuseNoOrdinaryFile(file, "读取");
}

} // namespace korvex
