#include "drives/starter_drives.h"

#include "formats/binary.h"
#include "formats/numbers.h"
#include "formats/text_file.h"

#include <fstream>

namespace korvex {
namespace {

namespace fs = std::filesystem;

Texts linesOf(const fs::path& source) {
    std::ifstream in{source};
    Texts lines;
    for (std::string line; std::getline(in, line);) lines.push_back(replaceAll(line, "\r", ""));
    return lines;
}

void create(const fs::path& file, const std::string& bytes) {
    if (fs::exists(file)) return;
    fs::create_directories(file.parent_path());
    std::ofstream out{file, std::ios::binary};
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::string encodeValue(const std::string& type, const std::string& value) {
    if (type == "byte") return encodeBlock(static_cast<std::uint8_t>(roundedValue(value)));
    if (type == "int16") return encodeBlock(toInt16(value));
    if (type == "int32") return encodeBlock<std::int32_t>(roundedValue(value));
    if (type == "single") return encodeBlock(singleValue(value));
    if (type == "double") return encodeBlock(numberValue(value));
    if (type == "crlf") return "\r\n";
    if (type.starts_with("text")) return encodeField(trim(value), integerPart(type.substr(4)));
    throw std::runtime_error("unknown field type " + type);
}

/// "3*x" is x three times.
Texts repeated(const std::string& text) {
    const std::size_t star = text.find_first_not_of("0123456789");
    if (star == 0 || star == std::string::npos || text[star] != '*') return {text};
    return Texts(integerPart(text.substr(0, star)), text.substr(star + 1));
}

/// The format of a ".records" source is told in the installation's README.
std::string encodeRecords(const Texts& lines) {
    Texts layout;
    std::string bytes;
    for (const std::string& line : lines) {
        if (isBlank(line) || line.starts_with('#')) continue;
        if (line.starts_with("layout ")) {
            layout.clear();
            for (const std::string& word : split(line.substr(7), ' '))
                for (const std::string& type : repeated(word)) layout.push_back(type);
            continue;
        }
        for (const std::string& row : repeated(line)) {
            const Texts values = split(row, ',');
            if (values.size() > layout.size()) throw std::runtime_error("more values than fields: " + line);
            for (int i = 0; i < std::ssize(layout); ++i) bytes += encodeValue(layout[i], entryAt(values, i));
        }
    }
    return bytes;
}

} // namespace

void layOutDrives(const fs::path& installation, const fs::path& drives) {
    const fs::path drive = drives / "C";
    create(drive / "ZqDrive", encodeLines({"C:\\", "C:\\Korvex\\", "C:\\ACAD\\"}));
    fs::create_directories(drive / "ZqTemp");

    for (const fs::directory_entry& source : fs::recursive_directory_iterator{installation}) {
        if (!source.is_regular_file()) continue;
        fs::path target = drive / "Korvex" / source.path().lexically_relative(installation);
        if (target.extension() == ".records")
            create(target.replace_extension(), encodeRecords(linesOf(source)));
        else
            create(target, encodeLines(linesOf(source)));
    }
}

} // namespace korvex
