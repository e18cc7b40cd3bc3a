#include "towers/project_files.h"

#include "forms/file_dialog.h"
#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "shared/suite/questions.h"
#include "shared/suite/recent_list.h"
#include "towers/project_chooser.h"
#include "towers/recent_files.h"

#include <fmt/core.h>

namespace korvex::towers {
namespace {

constexpr auto oldExtension = ".COL";
constexpr int captionKept = 4;

} // namespace

void ProjectFiles::create() {
    if (!mayLeave()) return;
    while (const auto chosen = chooseFile({.mode = FileRequest::OpenOrCreate,
                                           .title = "输入新建文件名",
                                           .filter = filter("*" + profile_.extension),
                                           .defaultExtension = profile_.extension,
                                           .directory = tower_.installation.WorkDir})) {
        const auto project = projectNamed(chosen->upper());
        if (!project && !profile_.newRetriesExtension) return;
        if (!project || (fileExists(*project) && askToOverwrite(*project) != Answer::Yes)) continue;

        convertIfOld(chosen->lower(), *project);
        adopt(*project, RecordFile{profile_.recordCount}, tower_.installation.WorkDir);
        saved_ = true;
        lastRun_.madeAs(*project);
        return onNamed(captionKept);
    }
}

void ProjectFiles::open() {
    if (!mayLeave()) return;
    const auto chosen = chooseFile({.title = "打开数据文件",
                                    .filter = filter(fmt::format("*{};*{}", profile_.extension, oldExtension)),
                                    .defaultExtension = profile_.extension,
                                    .directory = tower_.installation.WorkDir});
    if (!chosen) return;
    // Another program's file would be taken for the stem of a new project, "OTHER.02.091".
    if (!chosen->extension().empty() && !chosen->hasExtension(profile_.extension) &&
        !chosen->hasExtension(oldExtension))
        return tellWrongExtension();
    if (openOrBegin(chosen->lower())) saved_ = true;
}

void ProjectFiles::openRecent(const Path& file) {
    refuseListedProject(file, tower_.installation.WorkDir);
    if (!mayLeave()) return;
    adopt(file, RecordFile{file, profile_.recordCount},
          profile_.recentWorksInPlace ? file.directory() : tower_.installation.WorkDir);
    if (!profile_.recentWorksInPlace) saved_ = true;
    onNamed(profile_.captionKeptForRecent);
}

void ProjectFiles::save() {
    if (!file_.empty()) saveTo(file_);
}

void ProjectFiles::saveAs() {
    if (file_.empty()) return;
    while (const auto chosen = chooseFile({.mode = FileRequest::Save,
                                           .title = "以新文件名存盘",
                                           .filter = filter("*" + profile_.extension),
                                           .defaultExtension = profile_.extension,
                                           .proposed = file_,
                                           .workDir = tower_.installation.WorkDir})) {
        const Answer answer = fileExists(*chosen) ? askToOverwrite(chosen->upper()) : Answer::Yes;
        if (answer == Answer::Cancel) return;
        if (answer == Answer::No) continue;

        const Path from = file_;
        saveTo(chosen->upper());
        lastRun_.savedAs(from, file_);
        return onNamed(captionKept);
    }
}

void ProjectFiles::saveIfChanged() {
    if (!saved_) save();
}

bool ProjectFiles::mayLeave() {
    const Answer answer = saved_ ? Answer::No : askToSave(file_);
    if (answer == Answer::Yes) save();
    return answer != Answer::Cancel;
}

bool ProjectFiles::AskDataFileName(const std::string& title) {
    if (!file_.empty()) return true;
    tell("请输入数据文件名      \n", {title, Icon::Warning});
    chooseProject(tower_.installation.WorkDir, "*" + profile_.extension,
                  [this](const Path& chosen) { return openOrBegin(chosen); });
    return !file_.empty();
}

std::vector<Path> ProjectFiles::updateRecent() const {
    std::vector<Path> files;
    try {
        files = fileListWith(tower_.installation.WorkDir, file_);
        UpdateFileList(tower_.installation.WorkDir, files);
    } catch (const Failure& failure) {
        warn(failure.what()); // what has been read still serves the menu
    }
    std::erase_if(files, [this](const Path& file) { return !file.hasExtension(profile_.extension); });
    return files;
}

std::optional<Path> ProjectFiles::projectNamed(const Path& chosen) const {
    const std::string name = upper(chosen.name());
    Path project = (chosen + profile_.extension).upper();
    for (const std::string& extension : Texts{profile_.extension, oldExtension}) {
        const std::size_t start = name.find(extension);
        if (start == std::string::npos) continue;
        if (name.substr(start) != extension) {
            tellWrongExtension();
            return std::nullopt;
        }
        project = chosen.withExtension(profile_.extension).upper();
        break;
    }
    if (!mayNameProject(tower_.installation.WorkDir, project)) return std::nullopt;
    return project;
}

void ProjectFiles::tellWrongExtension() const {
    tell(fmt::format("文件后缀必须是 {} 或 {}，请修改文件名", profile_.extension, oldExtension));
}

bool ProjectFiles::openOrBegin(const Path& chosen) {
    refuseUnstorableName(chosen);
    const auto project = projectNamed(chosen);
    if (!project) return false;

    convertIfOld(chosen, *project);
    const bool existed = fileExists(*project);
    adopt(*project, existed ? RecordFile{*project, profile_.recordCount} : RecordFile{profile_.recordCount},
          tower_.installation.WorkDir);
    if (!existed) lastRun_.madeAs(*project);
    onNamed(captionKept);
    return true;
}

void ProjectFiles::convertIfOld(const Path& chosen, const Path& project) {
    if (!chosen.hasExtension(oldExtension)) return;
    const Generators generators{tower_.installation, profile_.program};
    // It leaves nothing for a later command, so the working directory stays noted as the last run left it.
    RunLock::aside(tower_.installation.WorkDir, [&] {
        lastRun_.madeAs(project); // the converter writes the project of that name anew
        generators.run("Converter", {chosen.text(), profile_.extension});
    });
    if (!fileExists(project))
        throw Failure(fmt::format("文件 {} 转换失败，没有生成 {}。", chosen.text(), project.text()));
}

void ProjectFiles::adopt(const Path& file, RecordFile records, const Path& workingDirectory) {
    records.keepWorkingCopy(workingDirectory / profile_.extension.substr(1), tower_.installation.WorkDir);
    tower_.records = std::move(records);
    tower_.generatorsCopy = tower_.installation.WorkDir / profile_.extension.substr(1);
    tower_.fastenerList.forget();
    file_ = file;
}

void ProjectFiles::saveTo(const Path& file) {
    tower_.records.save(file);
    file_ = file;
    saved_ = true;
    const Path& workDir = tower_.installation.WorkDir;
    noteSavedInRecentList(file_, [&] { UpdateFileList(workDir, fileListWith(workDir, file_)); });
}

std::string ProjectFiles::filter(const std::string& patterns) const {
    return fmt::format("{0}数据文件({1})|{1}", profile_.title, patterns);
}

} // namespace korvex::towers
