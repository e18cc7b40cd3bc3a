#pragma once

#include <cstddef>
#include <cstdint>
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
/// CR LF. The project's line ends in a tab and the token of the process that wrote the note, as 16 hex
/// digits, where it has one.
struct RunNote {
    std::string program;
    long long process = 0;
    std::string project;
    /// What the process that wrote the note made once for the whole of its life, so that a note of its own
    /// is told from an earlier copy's under the same process number, which a restart may hand out again; 0
    /// where the note has none, as in one that an earlier build wrote. Such a build reads the tab and the
    /// token as part of the project's name, and so takes the note for a run on another project.
    std::uint64_t token = 0;
};

std::string noteText(const RunNote& note);
/// What `noteText` wrote for one of the suite's programs, or for `ourProgram`, this program's own name. What
/// a power loss may leave of such a note names nobody (`process` 0): nothing, the note cut short anywhere,
/// also inside the program's name or the token, or either followed by NUL bytes up to the length that the
/// file had reached. Nothing where `text` is anything else, which may be a designer's.
std::optional<RunNote> readNote(std::string_view text, std::string_view ourProgram = {});

} // namespace korvex
