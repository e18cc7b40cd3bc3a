#include "vessels/upright/project_files.h"

#include "forms/file_dialog.h"
#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "shared/suite/generators.h"
#include "shared/suite/questions.h"
#include "shared/suite/recent_list.h"
#include "vessels/upright/recent_files.h"

#include <fmt/core.h>

namespace korvex::vessels {
namespace {

constexpr int recordCount = 200;
constexpr auto oldExtension = ".dov";

/// A project that does not exist is blank. A directory of its name is no project, and is told.
RecordFile recordsOf(const Path& project) {
    const bool exists = fileExists(project) || directoryExists(project);
    return exists ? RecordFile{project, recordCount} : RecordFile{recordCount};
}

void writeProjectDirDrive(const Path& project, const Path& current) {
    const Path file = project.directory() / "ZqDrive";
    if (file != Path{"C:\\ZqDrive"}) writeLines(file, {current.text()}); // that one is the start-up file
}

} // namespace

void ProjectFiles::create() {
    if (!AskToSave(vessel_.ProjectFileName.upper())) return;
    while (const auto chosen = chooseFile({.mode = FileRequest::OpenOrCreate,
                                           .title = "输入新建文件名",
                                           .filter = filter("*" + profile_.extension),
                                           .defaultExtension = profile_.extension,
                                           .directory = vessel_.installation.WorkDir})) {
        const auto project = projectNamed(*chosen);
        if (!project) return;
        if (fileExists(*project) && askToOverwrite(*project) != Answer::Yes) continue;

        convertIfOld(*chosen, *project);
        adoptChosen(*project, RecordFile{recordCount});
        lastRun_.madeAs(*project); // what a run of that name left is not the new project's
        return;
    }
}

void ProjectFiles::open() {
    if (!mayLeave()) return;
    const auto chosen = chooseFile({.title = "打开数据文件",
                                    .filter = filter(fmt::format("*{};*{}", profile_.extension, oldExtension)),
                                    .defaultExtension = profile_.extension,
                                    .directory = vessel_.installation.WorkDir});
    const auto project = chosen ? projectNamed(*chosen) : std::nullopt;
    if (!project) return;

    convertIfOld(*chosen, *project);
    adoptChosen(*project, recordsOf(*project));
    // The converted file has taken the place of the one of that name.
    if (chosen->hasExtension(oldExtension)) lastRun_.madeAs(*project);
}

void ProjectFiles::openRecent(const Path& file) {
    refuseListedProject(file, vessel_.installation.WorkDir);
    if (!mayLeave()) return;
    makeDirectory(file.directory());
    adopt(file, recordsOf(file), currentDirectory(), DataSaved || profile_.recentFileCountsAsSaved);
}

void ProjectFiles::save() {
    saveTo(vessel_.ProjectFileName);
}

void ProjectFiles::saveAs() {
    while (const auto chosen = chooseFile({.mode = FileRequest::Save,
                                           .title = "以新文件名存盘",
                                           .filter = filter("*" + profile_.extension),
                                           .defaultExtension = profile_.extension,
                                           .proposed = vessel_.ProjectFileName,
                                           .workDir = vessel_.installation.WorkDir})) {
        const Path file = chosen->upper();
        const Answer answer = fileExists(file) ? askToOverwrite(file) : Answer::Yes;
        if (answer == Answer::No) continue;
        if (answer == Answer::Yes) {
            const Path from = vessel_.ProjectFileName;
            saveTo(file);
            // The generators are named no project: what they left is the saved project's under either name.
            lastRun_.savedAs(from, file, true);
        }
        return;
    }
}

bool ProjectFiles::AskToSave(const Path& shownName) {
    if (DataSaved) return true;
    const Answer answer = askToSave(shownName);
    if (answer == Answer::Yes) save();
    return answer != Answer::Cancel;
}

std::optional<Path> ProjectFiles::projectNamed(const Path& chosen) const {
    const std::string name = lower(chosen.name());
    const std::string extension = contains(name, profile_.extension) ? profile_.extension : oldExtension;
    if (contains(name, extension) && name.substr(name.find(extension)) == extension) {
        const Path project = chosen.withExtension(profile_.extension).upper();
        if (!mayNameProject(vessel_.installation.WorkDir, project)) return std::nullopt;
        return project;
    }

    tell(fmt::format("文件后缀必须是 {} 或 {}，请修改文件名", profile_.extension, oldExtension));
    return std::nullopt;
}

void ProjectFiles::convertIfOld(const Path& chosen, const Path& project) const {
    if (!chosen.hasExtension(oldExtension)) return;
    makeDirectory(vessel_.installation.WorkDir);
    const Generators generators{vessel_.installation, profile_.program};
    // It leaves nothing for a later run, so the working directory stays noted as the last run left it.
    RunLock::aside(vessel_.installation.WorkDir, [&] {
        generators.run("Converter", {chosen.lower().text(), profile_.extension});
    });
    if (!fileExists(project))
        throw Failure(fmt::format("文件 {} 转换失败，没有生成 {}。", chosen.text(), project.text()));
}

/// Choosing a project in a dialog makes its directory the current one.
void ProjectFiles::adoptChosen(const Path& project, RecordFile records) {
    adopt(project, std::move(records), project.directory(), true);
    setCurrentDirectory(project.directory());
}

void ProjectFiles::adopt(const Path& project, RecordFile records, const Path& current, bool saved) {
    const Path& workDir = vessel_.installation.WorkDir;
    makeDirectory(workDir);
    writeProjectDirDrive(project, current);
    records.keepWorkingCopy(workDir / profile_.workingCopy);

    vessel_.records = std::move(records);
    vessel_.ProjectFileName = project;
    vessel_.unrecorded = {};
    vessel_.stirrerInput.forget();
    DataSaved = saved;
    onRenamed();
    onOpened();
}

void ProjectFiles::saveTo(const Path& file) {
    vessel_.records.save(file);
    vessel_.ProjectFileName = file;
    DataSaved = true;
    onRenamed();
    noteSavedInRecentList(file, [&] { noteSavedProject(vessel_.installation.WorkDir, file); });
}

std::string ProjectFiles::filter(const std::string& patterns) const {
    return fmt::format("{0}数据文件({1})|{1}", profile_.subject, patterns);
}

} // namespace korvex::vessels
