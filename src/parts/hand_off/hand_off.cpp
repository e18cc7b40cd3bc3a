#include "parts/hand_off/hand_off.h"

#include "formats/numbers.h"
#include "formats/print_file.h"
#include "formats/text_file.h"
#include "forms/messages.h"
#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace korvex::parts {
namespace {

std::string typeText(ComponentType type) {
    return numberText(static_cast<int>(type));
}

bool requireFile(const Path& file, std::string_view description) {
    if (fileExists(file)) return true;
    tellStop(fmt::format("{} 不存在！\n\n程序无法运行。", description));
    return false;
}

/// The programs keep a component type in 16 bits, so a number beyond them names no type at all.
ComponentType typeIn(const Path& file, std::string_view item) {
    try {
        return static_cast<ComponentType>(toInt16(item));
    } catch (const Failure&) {
        throw Failure(
            fmt::format("文件 {} 的零部件类型号 {} 超出范围（-32768～32767）。", file.text(), trim(item)));
    }
}

} // namespace

void tellStop(std::string_view reason) {
    tell(fmt::format("\n{}", reason), {.title = "警告", .icon = Icon::Critical});
}

std::optional<Installation> enterWorkDir() {
    if (!requireFile(Path{"C:\\ZqDrive"}, "系统文件 C:\\ZqDrive")) return std::nullopt;
    Installation installation = readDriveConfig();
    setCurrentDirectory(installation.WorkDir);
    return installation;
}

bool requireDataFile(const Path& file) {
    return requireFile(file, "数据文件 " + file.name());
}

Request readRequest(const Path& workDir) {
    const Path file = workDir / requestFile;
    ItemReader reader{file};
    const std::string type = reader.text();
    if (ParseNumberText(type) == malformedNumber)
        throw Failure(fmt::format("文件 {} 的第一项应为零部件类型号。", file.text()));
    return {typeIn(file, type), trim(reader.text())};
}

void writeRequest(const Path& workDir, const Request& request) {
    const std::string& name = request.DrawingName;
    replaceFile(workDir / requestFile,
                encodeLines({typeText(request.type), contains(name, ",") ? '"' + name + '"' : name}));
}

Result readResult(const Path& workDir) {
    const Path file = workDir / resultFile;
    if (!fileExists(file)) return {};
    ItemReader reader{file};
    const int ItemCount = reader.integer();
    return {ItemCount, typeIn(file, reader.numberItem())};
}

void writeResult(const Path& workDir, const Result& result) {
    // Whole or not at all: after a fault there must be no such file.
    replaceFile(workDir / resultFile, encodeLines(PrintFile{}.line(result.ItemCount, result.type).lines()));
}

Path ComponentDataFile(const Path& workDir, ComponentType type) {
    return workDir / ("CLbjxx." + typeText(type));
}

std::optional<Texts> readComponentData(const Path& workDir, ComponentType type, std::size_t lineCount) {
    const Path file = ComponentDataFile(workDir, type);
    if (!fileExists(file)) return std::nullopt;
    ItemReader reader{file};
    Texts lines(lineCount);
    for (std::string& line : lines) line = trim(reader.line());
    return lines;
}

} // namespace korvex::parts
