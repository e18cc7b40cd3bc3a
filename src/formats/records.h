#pragma once

#include "formats/numbers.h"
#include "platform/file_lock.h"
#include "platform/path.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace korvex {

/// A project record: 25 text fields of 44 bytes, numbered from 1, and CR LF. It keeps the bytes it read,
/// so fields that nobody sets survive a save.
class ProjRec {
public:
    static constexpr int fieldCount = 25;
    static constexpr std::size_t fieldWidth = 44;
    static constexpr std::size_t size = fieldCount * fieldWidth + 2;

    ProjRec() : ProjRec(std::string_view{}) {}
    explicit ProjRec(std::string_view bytes);

    /// Trimmed.
    std::string text(int field) const;
    /// With its blanks.
    std::string padded(int field) const;
    float single(int field) const { return singleValue(padded(field)); }
    /// A whole number, rounded down.
    int integer(int field) const { return integerPart(padded(field)); }
    /// A whole number, rounded to the nearest, a half to the even one.
    int rounded(int field) const { return roundedValue(padded(field)); }

    /// A text as it stands, a number as its numberText.
    ProjRec& set(int field, std::string_view text);
    template <class Number>
    requires std::is_arithmetic_v<Number> ProjRec& set(int field, Number value) {
        return set(field, numberText(value));
    }

    std::string_view bytes() const { return {bytes_.data(), size}; }
    bool operator==(const ProjRec&) const = default;

private:
    std::array<char, size> bytes_;
};

/// A field of a project: `{8, 10}` is field 10 of record 8.
struct FieldAt {
    int record = 0;
    int field = 0;
};

/// The records of a project, numbered from 1. Once it has a working copy, every write goes through to
/// that file at once, because the generators read it. A write that fails changes nothing in memory.
///
/// Copies of a program on the same drives share the working copy. So it is written whole under the
/// working directory's run lock, and while another program's run holds that lock, writes and openings
/// leave it alone. A working copy outside the working directory, beside a project that works in place,
/// is read by no generator: it is written at once whatever runs, and no lock is taken beside it. Which
/// directory a copy lies in the file system tells, whatever other name it is reached by.
class RecordFile {
public:
    using Changes = std::vector<std::pair<int, ProjRec>>;

    /// Blank records.
    explicit RecordFile(int count = 0) : records_(count) {}
    /// The first `count` records of a file; those that it lacks are blank.
    RecordFile(const Path& file, int count);
    /// As many records as the file has.
    explicit RecordFile(const Path& file);

    /// Writes the working copy whole, unless another program's run holds it. `workDir` is the working
    /// directory, whose run lock guards the copy; by default the copy's own directory.
    void keepWorkingCopy(const Path& file, const Path& workDir = {});
    /// Before a command runs programs that read the working copy: takes the run lock of the working
    /// directory and writes the copy whole, until the result ends. Fails, and writes nothing, while another
    /// program holds the lock. `copy` is the file that those programs read, where that is not the working
    /// copy; without a working directory, its own directory's lock is taken.
    [[nodiscard]] RunLock holdForRun(const Path& copy = {}) const;
    /// Replaces a project file whole or not at all. What it holds beyond our records stays.
    void save(const Path& file) const;

    int count() const { return static_cast<int>(records_.size()); }
    /// A record that does not exist is blank.
    ProjRec read(int number) const;
    /// Writing past the end adds blank records.
    void write(int number, const ProjRec& record) { write({{number, record}}); }
    void write(const Changes& changes);

    std::string text(FieldAt at) const { return read(at.record).text(at.field); }
    float single(FieldAt at) const { return read(at.record).single(at.field); }
    int integer(FieldAt at) const { return read(at.record).integer(at.field); }
    int rounded(FieldAt at) const { return read(at.record).rounded(at.field); }
    template <class Value>
    void set(FieldAt at, const Value& value) {
        write(at.record, read(at.record).set(at.field, value));
    }

    std::string_view bytes() const;

private:
    void load(std::string_view bytes, std::size_t count);
    /// Writes through to the working copy, unless another program's run holds it.
    void writeThrough(const std::function<void()>& write) const;

    std::vector<ProjRec> records_;
    Path workingCopy_;
    Path workDir_;
};

/// Whether a field that held `was` and is then written as `now` only shows its number in another form:
/// "1200.0" as "1200", a blank as "0".
bool inNumberForm(std::string_view was, std::string_view now);

/// Runs `store`, which writes back what a command read. Of the fields that it changes, only those take
/// their new text that show their number in the command's form; any other stays as it was, so that
/// nothing that the reading left out, cut, rounded or derived is lost.
void writeBackAsRead(RecordFile& records, const std::function<void()>& store);

} // namespace korvex
