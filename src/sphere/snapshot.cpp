#include "sphere/snapshot.h"

#include "formats/numbers.h"
#include "formats/text_file.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <algorithm>
#include <charconv>

namespace korvex::sphere {
namespace {

constexpr const char* endOfGroup = "9999";
constexpr int recordWidth = 10;

bool isNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    return text.find_first_of("0123456789") != std::string_view::npos &&
           std::from_chars(text.data(), end, value).ptr == end;
}

std::string anyValue(ItemReader& in) {
    const bool quoted = in.atQuote();
    const std::string text = in.text();
    if (!quoted && text.empty()) return "";
    return !quoted && isNumber(text) ? numberText(numberValue(text)) : '"' + text + '"';
}

std::string wholeValue(ItemReader& in) {
    return numberText(int{toInt16(in.number())});
}

std::string singleNumber(ItemReader& in) {
    return numberText(in.single());
}

struct Values {
    int count;
    std::string (*read)(ItemReader&) = anyValue;
};

/// A file of values, line by line as it is written back.
using ValueLines = std::vector<std::vector<Values>>;

const ValueLines tankValues{{{9}, {7, wholeValue}, {4}}, {{12}}, {{36}}, {{26, singleNumber}}};
const ValueLines weightValues{{{3}}, {{3}}, {{1}}, {{1}}, {{1}}};

struct Intermediate {
    enum Kind { ValueList, Lines, OptionalLines, Records };

    const char* name;
    Kind kind;
    const ValueLines* values = nullptr;
};

const Intermediate intermediates[] = {
    {"zmv.dat", Intermediate::ValueList, &tankValues},
    {"jt.inf", Intermediate::OptionalLines},
    {"weight", Intermediate::ValueList, &weightValues},
    {"curno", Intermediate::Lines},
    {"record1", Intermediate::Records},
    {"record2", Intermediate::Records},
};

Texts readValues(ItemReader& in, const ValueLines& shape) {
    Texts lines;
    for (const std::vector<Values>& line : shape) {
        Texts texts;
        for (const Values& values : line)
            for (int i = 0; i < values.count; ++i) texts.push_back(values.read(in));
        lines.push_back(join(texts, ","));
    }
    return lines;
}

Texts groupOf(const Intermediate& intermediate, const RunFile& file) {
    const std::optional<std::string>& bytes = file.bytes();
    if (!bytes && intermediate.kind != Intermediate::OptionalLines)
        throw Failure("上次运行没有留下文件 " + file.file().text() + "。");
    if (intermediate.values) {
        ItemReader in{file.file(), *bytes};
        return readValues(in, *intermediate.values);
    }
    Texts lines = bytes ? decodeLines(*bytes) : Texts{};
    lines.emplace_back(endOfGroup);
    return lines;
}

/// The bytes of a file as the snapshot restores it. A record file ends with the snapshot's last record: the
/// records behind it are the last run's, of whichever project.
std::string restored(const Intermediate& intermediate, ItemReader& in) {
    if (intermediate.values) return encodeLines(readValues(in, *intermediate.values));

    const bool isRecords = intermediate.kind == Intermediate::Records;
    Texts lines;
    while (true) {
        const std::string line = isRecords ? fitBytes(in.line(), recordWidth) : in.line();
        if ((isRecords ? trim(line) : line) == endOfGroup) break;
        lines.push_back(line);
    }
    return encodeLines(lines);
}

} // namespace

Path snapshotOf(const Path& project) {
    // Only the final extension gives way, so that "tank.b.10" has a file of its own beside "tank.10"; a
    // project named "tank.env" would otherwise be its own progress file.
    return project.hasExtension(".env") ? project + ".env" : project.withExtension(".env");
}

Intermediates::Intermediates(const Path& workDir) : run_(workDir, {.keepsItsFiles = true}) {
    for (const Intermediate& intermediate : intermediates) files_.emplace_back(workDir / intermediate.name);
}

bool Intermediates::restore(const Path& snapshot, const Path& project) {
    forget();
    try {
        ItemReader in{snapshot};
        for (std::size_t i = 0; i < files_.size(); ++i) files_[i].write(restored(intermediates[i], in));
    } catch (const Failure&) {
        forget(); // the next assembly run makes these files again
        return false;
    }
    run_.adopt(project);
    return true;
}

void Intermediates::beginGeneralRun(const Path& project) {
    for (const RunFile& file : files_) removeFile(file.file());
    forget();
    run_.begin(project);
}

void Intermediates::keepTheGeneralRun() {
    keepWhatTheRunLeft();
    run_.succeed();
}

void Intermediates::writeForRun() const {
    for (const RunFile& file : files_)
        if (file.bytes())
            file.writeForRun();
        else
            removeFile(file.file()); // whoever left it, it is not the open project's
}

void Intermediates::keepWhatTheRunLeft() {
    // All or none, should one of them not be read. What the run did not leave stays missing: the files are
    // the generators' own, and the snapshot names any that it lacks.
    std::vector<std::optional<std::string>> left;
    for (const RunFile& file : files_)
        left.push_back(fileExists(file.file()) ? std::optional{readBytes(file.file())} : std::nullopt);
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (left[i])
            files_[i].keep(std::move(*left[i]));
        else
            files_[i].forget();
}

void Intermediates::require(const Path& project) const {
    run_.require(project);
}

std::string Intermediates::snapshot() const {
    std::string bytes;
    for (std::size_t i = 0; i < files_.size(); ++i) bytes += encodeLines(groupOf(intermediates[i], files_[i]));
    return bytes;
}

std::optional<std::string> Intermediates::save(const Path& snapshot) const {
    try {
        replaceFile(snapshot, this->snapshot());
    } catch (const Failure& failure) {
        return failure.what();
    }
    return std::nullopt;
}

bool Intermediates::empty() const {
    return std::none_of(files_.begin(), files_.end(), [](const RunFile& file) { return file.bytes(); });
}

void Intermediates::forget() {
    for (RunFile& file : files_) file.forget();
    run_.forget();
}

} // namespace korvex::sphere
