#pragma once

#include "formats/text.h"
#include "platform/failure.h"
#include "platform/path.h"

namespace korvex {

/// A file ends before its reader has all that it wants.
class FileEndsEarly : public Failure {
public:
    using Failure::Failure;
};

// Text files are GBK with CR LF. A lone LF also ends a line, and Ctrl+Z ends the file.

Texts readLines(const Path& file);
/// The lines of a text file's bytes.
Texts decodeLines(std::string_view bytes);
void writeLines(const Path& file, const Texts& lines);
/// The bytes of a file of these lines.
std::string encodeLines(const Texts& lines);

/// Reads a text file item by item. An item ends at a comma or with its line, unless it stands in double
/// quotes; a number also ends at a blank. Reading past the end fails, naming the file.
class ItemReader {
public:
    explicit ItemReader(const Path& file);
    /// Reads `bytes` as those of `file`, which a failure names.
    ItemReader(const Path& file, std::string_view bytes);

    /// Whether nothing but blanks and line ends is left.
    bool atEnd() const;
    /// Whether the next item stands in double quotes.
    bool atQuote() const;

    std::string text();
    double number();
    /// The next number item as it stands, for a caller that reads it in its own way.
    std::string numberItem();
    float single();
    /// Rounded to the nearest.
    int integer();
    /// The rest of the current line as it stands.
    std::string line();
    void skip(int items);

private:
    std::string item(std::string_view enders);
    void expectMore() const;
    void skipBlanks();

    Path file_;
    std::string content_;
    std::size_t at_ = 0;
};

} // namespace korvex
