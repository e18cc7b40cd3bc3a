#include "formats/text_file.h"

#include "formats/numbers.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gbk.h"

#include <fmt/core.h>

namespace korvex {
namespace {

std::string decodeText(std::string_view bytes) {
    std::string text = fromGbk(bytes.substr(0, bytes.find('\x1A')));
    std::erase(text, '\r');
    return text;
}

std::string readText(const Path& file) {
    return decodeText(readBytes(file));
}

} // namespace

Texts decodeLines(std::string_view bytes) {
    Texts lines = split(decodeText(bytes), '\n');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

Texts readLines(const Path& file) {
    return decodeLines(readBytes(file));
}

std::string encodeLines(const Texts& lines) {
    return lines.empty() ? "" : toGbk(join(lines, "\r\n") + "\r\n");
}

void writeLines(const Path& file, const Texts& lines) {
    writeBytes(file, encodeLines(lines));
}

ItemReader::ItemReader(const Path& file) : file_(file), content_(readText(file)) {}

ItemReader::ItemReader(const Path& file, std::string_view bytes) : file_(file), content_(decodeText(bytes)) {}

bool ItemReader::atEnd() const {
    return content_.find_first_not_of(" \t\n", at_) == std::string::npos;
}

bool ItemReader::atQuote() const {
    const std::size_t next = content_.find_first_not_of(" \t", at_);
    return next != std::string::npos && content_[next] == '"';
}

std::string ItemReader::text() {
    return item(",\n");
}

double ItemReader::number() {
    return numberValue(numberItem());
}

std::string ItemReader::numberItem() {
    return item(", \t\n");
}

float ItemReader::single() {
    return singleValue(item(", \t\n"));
}

int ItemReader::integer() {
    return roundedValue(number());
}

std::string ItemReader::line() {
    expectMore();
    const std::size_t end = std::min(content_.find('\n', at_), content_.size());
    std::string rest = content_.substr(at_, end - at_);
    at_ = end + 1;
    return rest;
}

void ItemReader::skip(int items) {
    while (items-- > 0) text();
}

std::string ItemReader::item(std::string_view enders) {
    expectMore();
    skipBlanks();
    const bool quoted = content_[at_] == '"';
    if (quoted) ++at_;

    const std::size_t end = std::min(content_.find_first_of(quoted ? "\"\n" : enders, at_), content_.size());
    const std::string found = content_.substr(at_, end - at_);
    at_ = content_[end] == '"' ? end + 1 : end;

    skipBlanks();
    if (content_[at_] == ',' || content_[at_] == '\n') ++at_;
    return quoted ? found : trimRight(found);
}

void ItemReader::expectMore() const {
    if (at_ >= content_.size()) throw FileEndsEarly(fmt::format("文件 {} 的数据不完整。", file_.text()));
}

void ItemReader::skipBlanks() {
    at_ = std::min(content_.find_first_not_of(" \t", at_), content_.size());
}

} // namespace korvex
