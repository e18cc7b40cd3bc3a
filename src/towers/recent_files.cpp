#include "towers/recent_files.h"

#include "formats/text_file.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace korvex::towers {

std::vector<Path> UpdateFileList(const Path& workDir, const Path& current) {
    const Path list = workDir / "TaqFile.Lst";
    std::vector<Path> entries;
    if (!current.empty()) entries.push_back(current.upper());

    try {
        if (fileExists(list)) {
            for (ItemReader reader{list}; !reader.atEnd();) {
                const Path entry = Path{trim(reader.text())}.upper();
                if (fileExists(entry) && (entries.empty() || entry != entries.front()))
                    entries.push_back(entry);
            }
        }
        Texts lines;
        for (const Path& entry : entries) lines.push_back(entry.text());
        writeLines(list, lines);
    } catch (const Failure&) {
        // What has been read still serves the menu.
    }
    return entries;
}

} // namespace korvex::towers
