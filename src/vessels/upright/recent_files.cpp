#include "vessels/upright/recent_files.h"

#include "formats/text_file.h"
#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace korvex::vessels {
namespace {

constexpr std::size_t mostEntries = 4;

Path RecentListFile(const Path& workDir) {
    return workDir / "Reserved.txt";
}

/// An empty item ends the list.
Texts entriesOf(const Path& list) {
    Texts entries;
    if (!fileExists(list)) return entries;
    for (ItemReader reader{list}; !reader.atEnd();) {
        std::string entry = trim(reader.text());
        if (entry.empty()) break;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

std::vector<Path> recentProjects(const Path& workDir, std::string_view extension) {
    Texts entries;
    try {
        entries = entriesOf(RecentListFile(workDir));
    } catch (const Failure& failure) {
        warn(failure.what()); // the program goes on without the list
    }
    std::vector<Path> projects;
    for (const std::string& entry : entries) {
        const Path project = Path{entry}.lower();
        if (project.hasExtension(extension) && indexOf(projects, project) < 0) projects.push_back(project);
    }
    return projects;
}

void noteSavedProject(const Path& workDir, const Path& project) {
    Texts entries = entriesOf(RecentListFile(workDir));
    entries.insert(entries.begin(), project.text());
    if (entries.size() > mostEntries) entries.resize(mostEntries);
    replaceFile(RecentListFile(workDir), encodeLines(entries));
}

} // namespace korvex::vessels
