#include "shared/suite/generators.h"

#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/processes.h"

#include <fmt/core.h>

namespace korvex {
namespace {

Path settingsFile(const Installation& installation) {
    return installation.file("Programs.ini");
}

} // namespace

KilledGenerator::KilledGenerator(std::string program)
    : Failure(fmt::format("程序 {} 异常终止，运行没有完成。", program)), program(std::move(program)) {}

Failure rerunNeeded(std::string_view rerun) {
    return Failure(fmt::format("工作目录中的中间文件已被另一个程序改写，请先重新运行{}。", rerun));
}

std::string programSetting(const Installation& installation, std::string_view section, std::string_view key) {
    const std::string heading = fmt::format("[{}]", section);
    bool inSection = false;
    for (const std::string& raw : readLines(settingsFile(installation))) {
        const std::string line = trim(raw);
        if (line.starts_with('[')) inSection = equalIgnoringCase(line, heading);

        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string::npos) continue;
        std::string value = trim(line.substr(equals + 1));
        if (equalIgnoringCase(trim(line.substr(0, equals)), key) && !value.empty()) return value;
    }
    throw Failure(
        fmt::format("文件 {} 的 {} 中没有设置 {}。", settingsFile(installation).text(), heading, key));
}

std::string Generators::setting(std::string_view key) const {
    return programSetting(installation_, section_, key);
}

void Generators::run(std::string_view key, const Texts& arguments) const {
    // The names of the files that a command hands over; mode letters such as "f" are no paths.
    for (const std::string& argument : arguments)
        if (const Path file{argument}; file.hasDrive()) refuseToHandOver(file);
    const std::string name = setting(key);
    const std::optional<Path> program = findProgram(name, installation_.WorkDir);
    if (!program)
        throw Failure(fmt::format("找不到程序 {}。\n请安装该程序，或修改 {} 中 [{}] 的 {}。", name,
                                  settingsFile(installation_).text(), section_, key));
    showWhatWaits(); // not behind the run
    if (runAndWait(*program, arguments, installation_.WorkDir) == Ending::Killed) throw KilledGenerator(name);
}

void Generators::startAcad() const {
    showWhatWaits();
    startProgram(installation_.AcadDir / "Acad.exe", {}, installation_.WorkDir);
}

std::optional<Texts> Generators::errorLines(std::string_view name) const {
    const Path file = installation_.WorkDir / name;
    return fileExists(file) ? std::optional{readLines(file)} : std::nullopt;
}

void Generators::removeErrorFile(std::string_view name) const {
    removeFile(installation_.WorkDir / name);
}

} // namespace korvex
