#include "platform/run_notes.h"

#include <algorithm>
#include <charconv>

namespace korvex {
namespace {

/// `text` on a line of its own.
std::string lineOf(std::string_view text) {
    std::string line{text};
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
    return line;
}

/// The lines of `text`, each ended by `end`, in which no other line break stands; nothing where one does,
/// or where the last is not ended so.
std::optional<std::vector<std::string_view>> linesEndedBy(std::string_view text, std::string_view end) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t stop = text.find(end, start);
        if (stop == std::string_view::npos) return std::nullopt;
        const std::string_view line = text.substr(start, stop - start);
        if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
        lines.push_back(line);
        start = stop + end.size();
    }
    return lines;
}

/// A number as `std::to_string` writes it for a process or a group: decimal digits alone.
std::optional<long long> numberIn(std::string_view line) {
    long long number = 0;
    if (line.empty() || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto [end, fault] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (fault != std::errc{} || end != line.data() + line.size()) return std::nullopt;
    return number;
}

/// Nothing at all, or what a power loss leaves of a file being written.
bool saysNothing(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\0'; });
}

} // namespace

std::string lockText(long long process, std::string_view program) {
    return std::to_string(process) + '\n' + lineOf(program) + '\n';
}

std::size_t groupLine(long long group, std::span<char, 24> line) {
    char reversed[24];
    std::size_t size = 0;
    unsigned long long rest = group < 0 ? 0 : static_cast<unsigned long long>(group);
    do reversed[size++] = static_cast<char>('0' + rest % 10);
    while ((rest /= 10) > 0);
    for (std::size_t i = 0; i < size; ++i) line[i] = reversed[size - 1 - i];
    line[size++] = '\n';
    return size;
}

std::optional<LockHolder> readLock(std::string_view text) {
    if (text.size() > mostOfARunNote) return std::nullopt;
    if (saysNothing(text)) return LockHolder{};
    const auto lines = linesEndedBy(text, "\n");
    if (!lines || lines->size() < 2) return std::nullopt;
    const auto process = numberIn((*lines)[0]);
    if (!process) return std::nullopt;
    LockHolder holder{*process, std::string{(*lines)[1]}, {}};
    for (auto line = lines->begin() + 2; line != lines->end(); ++line) {
        const auto group = numberIn(*line);
        if (!group) return std::nullopt;
        holder.groups.push_back(*group);
    }
    return holder;
}

std::string noteText(const RunNote& note) {
    return lineOf(note.program) + "\r\n" + std::to_string(note.process) + "\r\n" + lineOf(note.project) +
           "\r\n";
}

std::optional<RunNote> readNote(std::string_view text) {
    if (text.size() > mostOfARunNote) return std::nullopt;
    if (saysNothing(text)) return RunNote{};
    const auto lines = linesEndedBy(text, "\r\n");
    if (!lines || lines->size() != 3) return std::nullopt;
    const auto process = numberIn((*lines)[1]);
    if (!process) return std::nullopt;
    return RunNote{std::string{(*lines)[0]}, *process, std::string{(*lines)[2]}};
}

} // namespace korvex
