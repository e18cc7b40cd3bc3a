#include "sphere/snapshot.h"

#include "formats/numbers.h"
#include "formats/text_file.h"
#include "platform/failure.h"
#include "platform/files.h"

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

Texts groupOf(const Intermediate& intermediate, const Path& file) {
    if (intermediate.values) {
        ItemReader in{file};
        return readValues(in, *intermediate.values);
    }
    Texts lines;
    if (intermediate.kind != Intermediate::OptionalLines || fileExists(file)) lines = readLines(file);
    lines.emplace_back(endOfGroup);
    return lines;
}

void restore(const Intermediate& intermediate, ItemReader& in, const Path& file) {
    if (intermediate.values) return writeLines(file, readValues(in, *intermediate.values));

    const bool isRecords = intermediate.kind == Intermediate::Records;
    Texts lines;
    while (true) {
        const std::string line = isRecords ? fitBytes(in.line(), recordWidth) : in.line();
        if ((isRecords ? trim(line) : line) == endOfGroup) break;
        lines.push_back(line);
    }
    if (isRecords)
        writeBytesAt(file, 0, encodeLines(lines));
    else
        writeLines(file, lines);
}

} // namespace

Path snapshotOf(const Path& project) {
    const std::string name = project.name();
    return project.directory() / (name.substr(0, name.find('.')) + ".env");
}

std::optional<std::string> SaveSnapshot(const Path& workDir, const Path& snapshot) {
    std::string bytes;
    try {
        for (const Intermediate& intermediate : intermediates)
            bytes += encodeLines(groupOf(intermediate, workDir / intermediate.name));
        replaceFile(snapshot, bytes);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return std::nullopt;
}

bool LoadSnapshot(const Path& workDir, const Path& snapshot) {
    try {
        ItemReader in{snapshot};
        for (const Intermediate& intermediate : intermediates)
            restore(intermediate, in, workDir / intermediate.name);
        return true;
    } catch (const Failure&) {
        return false; // the next assembly run makes these files again
    }
}

} // namespace korvex::sphere
