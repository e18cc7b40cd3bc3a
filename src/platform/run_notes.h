#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvex {

// The note of the last run is the suite's own file among a designer's in the working directory. Its form is
// written and read here alone, so that what one program writes every program reads as the suite's, and
// nothing else passes for it. A line break in a name is written as "?", which no name on Windows holds, so
// that every name fits on its line.

/// More than any note of ours holds: a longer file at its name is somebody else's.
inline constexpr std::size_t mostOfARunNote = 64 * 1024;

/// What the note of the last run says: the program, its process and the project, each a line ended by
/// CR LF.
struct RunNote {
    std::string program;
    long long process = 0;
    std::string project;
};

std::string noteText(const RunNote& note);
/// What `noteText` wrote for one of the suite's programs, or for `ourProgram`, this program's own name. What
/// a power loss may leave of such a note names nobody (`process` 0): nothing, the note cut short anywhere,
/// also inside the program's name, or either followed by NUL bytes up to the length that the file had
/// reached. Nothing where `text` is anything else, which may be a designer's.
std::optional<RunNote> readNote(std::string_view text, std::string_view ourProgram = {});

} // namespace korvex
