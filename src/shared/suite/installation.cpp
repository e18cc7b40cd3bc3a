#include "shared/suite/installation.h"

#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace korvex {
namespace {

/// A list longer than this ends in "等 N 个文件", so that the message fits on the screen.
constexpr std::size_t mostNamed = 10;

bool isPresent(const Path& file) {
    try {
        return fileExists(file);
    } catch (const Failure&) {
        return true; // names that differ only in case
    }
}

bool reporting(const Installation& installation, std::string_view name, const std::function<void()>& read) {
    const Path table = installation.file(name);
    try {
        read();
        return true;
    } catch (const FileEndsEarly& failure) {
        installation.report({TableFault::Short, table, failure.what()});
    } catch (const Failure& failure) {
        installation.report(
            {isPresent(table) ? TableFault::Other : TableFault::Missing, table, failure.what()});
    }
    return false;
}

/// The messages themselves, or a heading over the names of the tables; at most `room` of them.
std::string describeKind(const std::vector<const TableFault*>& faults, std::string_view heading,
                         std::size_t room) {
    const bool listsNames = !heading.empty() && faults.size() > 1;
    Texts lines;
    if (listsNames) lines.emplace_back(heading);
    for (std::size_t shown = 0; shown < std::min(faults.size(), room); ++shown)
        lines.push_back(listsNames ? faults[shown]->table.text() : faults[shown]->message);
    if (faults.size() > room) lines.push_back(fmt::format("等 {} 个文件。", faults.size()));
    return join(lines, "\n");
}

/// Gathers the faults of one event, which the program shows once that event has been handled.
std::function<void(const TableFault&)> gatheredWarning() {
    auto waiting = std::make_shared<std::vector<TableFault>>();
    return [waiting](const TableFault& fault) {
        if (!isNewMessage(fault.message)) return;
        if (waiting->empty())
            showSoon([waiting] {
                const std::vector<TableFault> faults = std::exchange(*waiting, {});
                if (faults.size() == 1 && faults.front().isError)
                    tell(faults.front().message, {.icon = Icon::Critical});
                else
                    warn(describeTableFaults(faults));
            });
        waiting->push_back(fault);
    };
}

} // namespace

std::string describeTableFaults(const std::vector<TableFault>& faults) {
    constexpr std::pair<TableFault::Kind, std::string_view> headings[] = {
        {TableFault::Missing, "找不到下列数据文件："},
        {TableFault::Short, "下列数据文件的数据不完整："},
        {TableFault::Other, ""}};
    if (faults.size() == 1) return faults.front().message;

    Texts paragraphs;
    std::size_t room = mostNamed;
    for (const auto& [kind, heading] : headings) {
        std::vector<const TableFault*> ofKind;
        for (const TableFault& fault : faults)
            if (fault.kind == kind) ofKind.push_back(&fault);
        if (ofKind.empty()) continue;
        paragraphs.push_back(describeKind(ofKind, heading, std::max<std::size_t>(room, 1)));
        room -= std::min(room, ofKind.size());
    }
    return join(paragraphs, "\n\n");
}

Texts Installation::list(std::string_view name) const {
    Texts entries = lines(name);
    for (std::string& entry : entries) entry = trim(entry);
    return entries;
}

Texts Installation::lines(std::string_view name) const {
    Texts found;
    reporting(*this, name, [&] { found = readLines(file(name)); });
    return found;
}

std::string Installation::bytes(std::string_view name) const {
    std::string found;
    reporting(*this, name, [&] { found = readBytes(file(name)); });
    return found;
}

bool Installation::readTable(std::string_view name, const std::function<void(ItemReader&)>& read) const {
    return reporting(*this, name, [&] {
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
            .report = gatheredWarning()};
}

} // namespace korvex
