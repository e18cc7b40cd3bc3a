#pragma once

#include <string>
#include <string_view>

namespace korvex {

/// A path as the programs, their files and the generators write it: `C:\ZqTemp\T1.091`. It keeps its
/// spelling and compares without regard to case. One without a drive is taken in the current directory.
class Path {
public:
    Path() = default;
    explicit Path(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    bool hasDrive() const;

    /// `C:\A\B.091` has the directory `C:\A`, the name `B.091`, the stem `B` and the extension `.091`.
    Path directory() const;
    std::string name() const;
    std::string stem() const;
    std::string extension() const;

    bool hasExtension(std::string_view extension) const;
    Path withExtension(std::string_view extension) const;
    Path upper() const;
    Path lower() const;

    /// Joins with exactly one backslash.
    Path operator/(std::string_view name) const;
    /// Appends as it stands.
    Path operator+(std::string_view tail) const { return Path{text_ + std::string{tail}}; }
    bool operator==(const Path& other) const;

private:
    std::string text_;
};

/// A file's name as Windows keeps it, which drops the dots and blanks that end the name as it is given:
/// "run.lock. " names the file "run.lock" there. A name of dots and blanks alone, which names no file, stays.
std::string nameAsWindowsKeepsIt(std::string_view name);

} // namespace korvex
