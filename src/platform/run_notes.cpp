#include "platform/run_notes.h"

#include "platform/letters.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

namespace korvex {
namespace {

/// The programs of the suite, which are the only ones to write the note.
constexpr std::array<std::string_view, 17> suitePrograms{
    "Trayla", "Valvin1",  "Packon1", "Devarude", "Erecta", "Dovi",     "ZUVUZ",  "Floatix", "Fixlev",
    "Fixup",  "Plainlev", "Plainup", "Bendlev",  "Bendup", "Bundlook", "Partek", "Partova"};

/// `text` on a line of its own.
std::string lineOf(std::string_view text) {
    std::string line{text};
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
    return line;
}

/// The lines of `text`, each ended by CR LF, in which no other line break stands; the last may be cut short
/// anywhere, also between CR and LF, where `cut` is. Nothing where any other line break stands.
std::optional<std::vector<std::string_view>> linesOf(std::string_view text, bool cut) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t stop = text.find("\r\n", start);
        if (stop == std::string_view::npos) {
            if (!cut) return std::nullopt;
            stop = text.ends_with('\r') ? text.size() - 1 : text.size();
        }
        const std::string_view line = text.substr(start, stop - start);
        if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
        lines.push_back(line);
        start = stop + 2;
    }
    return lines;
}

bool isDigits(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The token that ends the project's line: a tab, which no name on Windows holds, then 16 hex digits.
constexpr std::size_t tokenDigits = 16;

/// The project's line, with the token of the process that wrote it split off where it ends in one.
std::pair<std::string_view, std::uint64_t> projectAndToken(std::string_view line) {
    if (line.size() <= tokenDigits || line[line.size() - tokenDigits - 1] != '\t') return {line, 0};
    const std::string_view digits = line.substr(line.size() - tokenDigits);
    std::uint64_t token = 0;
    const bool hex = std::all_of(digits.begin(), digits.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (!hex || std::from_chars(digits.data(), digits.data() + digits.size(), token, 16).ec != std::errc{} ||
        token == 0)
        return {line, 0};
    return {line.substr(0, line.size() - tokenDigits - 1), token};
}

/// A number as `std::to_string` writes it for a process: decimal digits alone.
std::optional<long long> numberIn(std::string_view line) {
    long long number = 0;
    if (line.empty() || !isDigits(line)) return std::nullopt;
    const auto [end, fault] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (fault != std::errc{} || end != line.data() + line.size()) return std::nullopt;
    return number;
}

} // namespace

std::string noteText(const RunNote& note) {
    std::string project = lineOf(note.project);
    if (note.token != 0) project += fmt::format("\t{:016x}", note.token);
    return lineOf(note.program) + "\r\n" + std::to_string(note.process) + "\r\n" + project + "\r\n";
}

std::optional<RunNote> readNote(std::string_view text, std::string_view ourProgram) {
    // A program's name as its note has it, whole or, where the note was cut inside it, its start. Names on
    // Windows are spelt in any letter case.
    const std::string ours = lineOf(ourProgram);
    const auto isProgram = [&](std::string_view line, bool whole) {
        const auto names = [&](std::string_view name) {
            return whole ? equalIgnoringCase(line, name)
                         : line.size() <= name.size() && equalIgnoringCase(line, name.substr(0, line.size()));
        };
        return std::any_of(suitePrograms.begin(), suitePrograms.end(), names) || (!ours.empty() && names(ours));
    };

    if (text.size() > mostOfARunNote) return std::nullopt;
    // NUL stands in no name.
    if (const auto lines = linesOf(text, false); lines && lines->size() == 3)
        if (const auto process = numberIn((*lines)[1]);
            process && isProgram((*lines)[0], true) && text.find('\0') == std::string_view::npos) {
            const auto [project, token] = projectAndToken((*lines)[2]);
            return RunNote{std::string{(*lines)[0]}, *process, std::string{project}, token};
        }

    // What a power loss leaves of a note being written: its start, then perhaps NUL bytes as far as the file
    // had grown.
    const std::string_view start = text.substr(0, text.find_last_not_of('\0') + 1);
    if (start.find('\0') != std::string_view::npos) return std::nullopt;
    const auto lines = linesOf(start, true);
    if (!lines || lines->size() > 3) return std::nullopt;
    const bool lastWhole = start.ends_with("\r\n");
    if (lines->size() == 3 && lastWhole && start.size() == text.size()) return std::nullopt; // whole, not ours
    if (!lines->empty() && !isProgram((*lines)[0], lines->size() > 1 || lastWhole || start.ends_with('\r')))
        return std::nullopt;
    if (lines->size() > 1) {
        const std::string_view process = (*lines)[1];
        const bool whole = lines->size() > 2 || lastWhole;
        if (!isDigits(process) || (whole && process.empty())) return std::nullopt;
    }
    return RunNote{};
}

} // namespace korvex
