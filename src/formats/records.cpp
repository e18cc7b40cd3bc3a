#include "formats/records.h"

#include "formats/text.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <stdexcept>

namespace korvex {
namespace {

std::size_t offsetOf(int field) {
    if (field < 1 || field > ProjRec::fieldCount) throw std::out_of_range("record field " + numberText(field));
    return (field - 1) * ProjRec::fieldWidth;
}

} // namespace

ProjRec::ProjRec(std::string_view bytes) {
    bytes_.fill(' ');
    bytes.copy(bytes_.data(), size);
    bytes_[size - 2] = '\r';
    bytes_[size - 1] = '\n';
}

std::string ProjRec::text(int field) const {
    return trim(padded(field));
}

std::string ProjRec::padded(int field) const {
    return decodeField(bytes().substr(offsetOf(field), fieldWidth));
}

ProjRec& ProjRec::set(int field, std::string_view text) {
    encodeField(text, fieldWidth).copy(&bytes_[offsetOf(field)], fieldWidth);
    return *this;
}

RecordFile::RecordFile(const Path& file, int count) {
    load(readBytes(file), count);
}

RecordFile::RecordFile(const Path& file) {
    const std::string bytes = readBytes(file);
    load(bytes, (bytes.size() + ProjRec::size - 1) / ProjRec::size);
}

void RecordFile::load(std::string_view bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        records_.emplace_back(bytes.substr(std::min(i * ProjRec::size, bytes.size())));
}

void RecordFile::keepWorkingCopy(const Path& file, const Path& workDir) {
    const Path before = std::exchange(workingCopy_, file);
    const Path workDirBefore = std::exchange(workDir_, workDir.empty() ? file.directory() : workDir);
    try {
        // Until this succeeds, the file may be another project's working copy.
        writeThrough([&] { replaceFile(file, bytes()); });
    } catch (...) {
        workingCopy_ = before;
        workDir_ = workDirBefore;
        throw;
    }
}

RunLock RecordFile::holdForRun(const Path& copy) const {
    const Path& read = copy.empty() ? workingCopy_ : copy;
    if (read.empty()) return {};
    RunLock held = RunLock::take(workDir_.empty() ? read.directory() : workDir_);
    replaceFile(read, bytes());
    return held;
}

void RecordFile::writeThrough(const std::function<void()>& write) const {
    // No generator reads a copy outside the working directory, and no run would write it afterwards. The
    // file system tells where it lies: through a link to the working directory, or a name with "." or "..",
    // it is the copy that the generators read.
    if (!sameDirectory(workingCopy_.directory(), workDir_)) return write();
    RunLock::unlessOtherRun(workDir_, write); // else this program's next run writes it whole
}

void RecordFile::save(const Path& file) const {
    replaceFileStart(file, bytes());
}

ProjRec RecordFile::read(int number) const {
    return number >= 1 && number <= count() ? records_[number - 1] : ProjRec{};
}

void RecordFile::write(const Changes& changes) {
    int last = count();
    for (const auto& [number, record] : changes) {
        if (number < 1) throw std::out_of_range("record " + numberText(number));
        last = std::max(last, number);
    }

    if (!workingCopy_.empty())
        writeThrough([&] {
            if (!fileExists(workingCopy_)) writeBytes(workingCopy_, bytes());
            if (last > count()) writeBytesAt(workingCopy_, bytes().size(), RecordFile{last - count()}.bytes());
            for (const auto& [number, record] : changes)
                writeBytesAt(workingCopy_, (number - 1) * ProjRec::size, record.bytes());
        });
    records_.resize(last);
    for (const auto& [number, record] : changes) records_[number - 1] = record;
}

std::string_view RecordFile::bytes() const {
    static_assert(sizeof(ProjRec) == ProjRec::size);
    return {reinterpret_cast<const char*>(records_.data()), records_.size() * ProjRec::size};
}

bool inNumberForm(std::string_view was, std::string_view now) {
    const auto isNumber = [](std::string_view text) {
        return isBlank(text) || ParseNumberText(text) != malformedNumber;
    };
    return isNumber(was) && !isBlank(now) && isNumber(now) && sameValue(was, now);
}

void writeBackAsRead(RecordFile& records, const std::function<void()>& store) {
    std::vector<ProjRec> before;
    for (int number = 1; number <= records.count(); ++number) before.push_back(records.read(number));
    store();
    RecordFile::Changes kept;
    for (int number = 1; number <= records.count(); ++number) {
        const ProjRec was = number <= std::ssize(before) ? before[number - 1] : ProjRec{};
        ProjRec now = records.read(number);
        if (now == was) continue;
        for (int field = 1; field <= ProjRec::fieldCount; ++field)
            if (!inNumberForm(was.padded(field), now.padded(field))) now.set(field, was.padded(field));
        kept.emplace_back(number, now);
    }
    if (!kept.empty()) records.write(kept);
}

} // namespace korvex
