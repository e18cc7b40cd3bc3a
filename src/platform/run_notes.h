#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvex {

// The run lock and the note of the last run are the suite's own files among a designer's in the working
// directory. Each form is written and read here alone, so that what one program writes every program reads
// as the suite's, and nothing else passes for it. A line break in a name is written as "?", which no name
// on Windows holds, so that every name fits on its line.

/// More than any lock or note of ours holds: a longer file at their names is somebody else's.
inline constexpr std::size_t mostOfARunNote = 64 * 1024;

/// What the run lock says of its holder: its process and its program, then the process group of each
/// program that its runs have waited for, a line each, every line ended by LF.
struct LockHolder {
    long long process = 0;
    std::string program;
    std::vector<long long> groups;
};

std::string lockText(long long process, std::string_view program);
/// The line that a program that a run waits for appends to the lock for its group, in `line`; its length.
/// It allocates nothing, as the child may not between its start and its program.
std::size_t groupLine(long long group, std::span<char, 24> line);
/// Whom a lock that `lockText` wrote, and to which `groupLine`s were appended, names. A lock that holds
/// nothing, or only NUL bytes, names nobody (`process` 0): its maker ended before it could say who it was,
/// or a power loss left it so. Nothing where `text` is anything else.
std::optional<LockHolder> readLock(std::string_view text);

/// What the note of the last run says: the program, its process and the project, each a line ended by
/// CR LF.
struct RunNote {
    std::string program;
    long long process = 0;
    std::string project;
};

std::string noteText(const RunNote& note);
/// What `noteText` wrote. A note that holds nothing, or only NUL bytes, names nobody, as a lock does.
std::optional<RunNote> readNote(std::string_view text);

} // namespace korvex
