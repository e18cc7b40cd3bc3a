#include "platform/processes.h"

#include "platform/drives.h"
#include "platform/failure.h"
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

// A program that we wait for works for one of our runs. It ends with us: if it went on after we were
// killed, what it still wrote would be read by the next program's run, which takes the lock over.
#if defined(Q_OS_LINUX)
void endWithUs(QProcess& process) {
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        // In the child, before it becomes the program. Had we gone already, no signal would come.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
    });
}
void joinUs(const QProcess&) {}
#elif defined(Q_OS_WIN)
void endWithUs(QProcess&) {}
/// The programs in it end when its handle closes, that is when we end, however that happens. What they
/// start themselves joins it.
HANDLE ourRuns() {
    static const HANDLE job = [] {
        const HANDLE made = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (made) SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        return made;
    }();
    return job;
}
void joinUs(const QProcess& process) {
    const HANDLE child =
        OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(process.processId()));
    if (!child) return;
    if (const HANDLE job = ourRuns()) AssignProcessToJobObject(job, child);
    CloseHandle(child);
}
#else
void endWithUs(QProcess&) {}
void joinUs(const QProcess&) {}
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

void runAndWait(const Path& program, const std::vector<std::string>& arguments, const Path& directory) {
    QEventLoop waiting;
    QProcess process{QAbstractEventDispatcher::instance()}; // there, others can see that we are waiting
    prepare(process, program, arguments, directory);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    endWithUs(process);

    process.start();
    if (!process.waitForStarted(-1)) failToStart(program);
    joinUs(process);
    if (process.state() != QProcess::NotRunning) waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

void startProgram(const Path& program, const std::vector<std::string>& arguments, const Path& directory) {
    QProcess process;
    prepare(process, program, arguments, directory);
    if (!process.startDetached()) failToStart(program);
}

} // namespace korvex
