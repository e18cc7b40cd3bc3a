#include "shared/suite/installation.h"

#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace korvex {
namespace {

bool reporting(const Installation& installation, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Failure& failure) {
        installation.report(failure.what());
        return false;
    }
}

} // namespace

Texts Installation::list(std::string_view name) const {
    Texts entries = lines(name);
    for (std::string& entry : entries) entry = trim(entry);
    return entries;
}

Texts Installation::lines(std::string_view name) const {
    Texts found;
    reporting(*this, [&] { found = readLines(file(name)); });
    return found;
}

std::string Installation::bytes(std::string_view name) const {
    std::string found;
    reporting(*this, [&] { found = readBytes(file(name)); });
    return found;
}

bool Installation::readTable(std::string_view name, const std::function<void(ItemReader&)>& read) const {
    return reporting(*this, [&] {
        ItemReader reader{file(name)};
        read(reader);
    });
}

bool Installation::readRows(std::string_view name, const std::function<void(ItemReader&)>& readRow) const {
    return readTable(name, [&](ItemReader& reader) {
        while (!reader.atEnd()) readRow(reader);
    });
}

Installation readDriveConfig() {
    const Path config{"C:\\ZqDrive"};
    ItemReader reader{config};
    // A directory's name may hold a comma.
    const auto nextLine = [&] { return reader.atQuote() ? reader.text() : trim(reader.line()); };
    const Path drive{left(nextLine(), 2) + '\\'};
    if (!drive.hasDrive()) throw Failure(fmt::format("文件 {} 的第一行应为工作盘，如 C:\\。", config.text()));

    return {.TempDrive = drive,
            .WorkDir = drive + "ZqTemp\\",
            .InstallDir = Path{nextLine()},
            .AcadDir = Path{nextLine()} / "",
            .report = warnOnce};
}

} // namespace korvex
