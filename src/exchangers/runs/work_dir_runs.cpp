#include "exchangers/runs/work_dir_runs.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/scratch_directory.h"
#include "shared/pipes/pipe_link.h"

namespace korvex::exchangers {
namespace {

/// The fastener list, which later commands and other programs read where they find it, is replaced whole,
/// so that a write that fails leaves the list that was there. The generators' inputs, which every run
/// writes again, are written in place.
void writeInWorkDir(const std::pair<Path, std::string>& file) {
    if (Path{file.first.name()} == Path{std::string{fastenerListName}})
        replaceFile(file.first, file.second);
    else
        writeBytes(file.first, file.second);
}

} // namespace

void WorkDirRuns::writeInputs(const std::function<void(const Stage&)>& make) {
    const ScratchDirectory stage;
    make({stage.path(), [this, &stage] { handOver(stage.path()); }});
    handOver(stage.path());
}

void WorkDirRuns::start(std::string_view project, const std::function<void()>& taken) {
    held_ = generators_.holdForRun(project);
    if (taken) taken();
    writeKept();
}

bool WorkDirRuns::resume(std::string_view project, const std::function<void()>& taken) {
    // The lock judges the note of the last run, so that a file in its way is named, not taken for another
    // program's run.
    std::optional<RunLock> held = generators_.holdForResumedRun(project);
    if (!held) return false;
    held_ = std::move(*held);
    if (taken) taken();
    writeKept();
    return true;
}

void WorkDirRuns::end() {
    if (!held_.held()) return;
    std::erase_if(kept_, [](const auto& entry) { return !fileExists(entry.second.first); });
    for (auto& [name, file] : kept_) {
        try {
            file.second = readBytes(file.first);
        } catch (const Failure&) {
            // It keeps what it held: the next run writes that back, or is refused with the cause. A command
            // ends here, perhaps because of another failure, so this must not fail.
        }
    }
    held_.release();
}

void WorkDirRuns::runAside(const std::function<void()>& run) const {
    RunLock::aside(workDir_, run);
}

bool WorkDirRuns::otherRuns() const {
    return !RunLock::unlessOtherRun(workDir_, [] {});
}

void WorkDirRuns::writeKept() const {
    for (const auto& [name, file] : kept_) writeInWorkDir(file);
}

void WorkDirRuns::handOver(const Path& stage) {
    std::vector<const std::pair<Path, std::string>*> made;
    for (const std::string& name : listFiles(stage)) {
        // The writes into the stage ask its own run lock, made there empty: no file of the generators, and
        // handed over it would take the place of whatever is at the lock's name here.
        if (RunLock::reservesName(name)) continue;
        const auto [entry, added] = kept_.insert_or_assign(Path{name}.lower().text(),
                                                           std::pair{workDir_ / name, readBytes(stage / name)});
        made.push_back(&entry->second);
        removeFile(stage / name);
    }
    RunLock::unlessOtherRun(workDir_, [&made] {
        for (const auto* file : made) writeInWorkDir(*file);
    });
}

} // namespace korvex::exchangers
