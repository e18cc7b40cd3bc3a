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

    process.start();
    if (!process.waitForStarted(-1)) failToStart(program);
    if (process.state() != QProcess::NotRunning) waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

void startProgram(const Path& program, const std::vector<std::string>& arguments, const Path& directory) {
    QProcess process;
    prepare(process, program, arguments, directory);
    if (!process.startDetached()) failToStart(program);
}

} // namespace korvex
