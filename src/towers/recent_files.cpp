#include "towers/recent_files.h"

#include "formats/text_file.h"
#include "platform/files.h"

namespace korvex::towers {
namespace {

Path listIn(const Path& workDir) {
    return workDir / "TaqFile.Lst";
}

} // namespace

std::vector<Path> fileListWith(const Path& workDir, const Path& current) {
    const Path list = listIn(workDir);
    std::vector<Path> entries;
    if (!current.empty()) entries.push_back(current.upper());
    if (!fileExists(list)) return entries;
    for (ItemReader reader{list}; !reader.atEnd();) {
        const Path entry = Path{trim(reader.text())}.upper();
        if (fileExists(entry) && (entries.empty() || entry != entries.front())) entries.push_back(entry);
    }
    return entries;
}

void UpdateFileList(const Path& workDir, const std::vector<Path>& entries) {
    Texts lines;
    for (const Path& entry : entries) lines.push_back(entry.text());
    replaceFile(listIn(workDir), encodeLines(lines));
}

} // namespace korvex::towers
