#include "vessels/horizontal/project_files.h"

#include "forms/file_dialog.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "shared/suite/generators.h"
#include "shared/suite/questions.h"

#include <fmt/core.h>

namespace korvex::dovi {
namespace {

constexpr auto extension = ".01", oldExtension = ".lyd", projectFilter = "卧式容器(*.01)|*.01";

Answer askBeforeLeaving(const Path& file) {
    return askYesNoCancel("是否要保存当前数据文件 " + file.text());
}

} // namespace

Answer askYesNoCancel(const std::string& question) {
    return ask(question, Choices::YesNoCancel, {"警告", Icon::Question});
}

ProjectFiles::ProjectFiles(Project& project)
    : project_(project), recent_(project.installation.TempDrive / "ZqTemp" / "Dovi.ini") {}

bool ProjectFiles::create() {
    if (isOpen() && !mayReplace(askToSave(project_.ProjectFileName))) return false;
    const auto chosen = chooseFile({.mode = FileRequest::OpenOrCreate,
                                    .title = "新建数据文件",
                                    .filter = projectFilter,
                                    .defaultExtension = extension,
                                    .directory = project_.installation.WorkDir,
                                    .workDir = project_.installation.WorkDir});
    if (!chosen) return false;
    if (fileExists(*chosen) &&
        askYesNoCancel("数据文件 " + chosen->text() + " 已存在!\n是否要覆盖该文件?") != Answer::Yes)
        return false;
    CreatDataFile(*chosen);
    return true;
}

bool ProjectFiles::open() {
    if (isOpen() && !mayReplace(askToSave(project_.ProjectFileName))) return false;
    const auto chosen = chooseFile({.title = "打开原有数据文件",
                                    .filter = "卧式容器(*.01;*.lyd)|*.01;*.lyd",
                                    .defaultExtension = extension,
                                    .directory = project_.installation.WorkDir,
                                    .workDir = project_.installation.WorkDir});
    return chosen && OpenDataFile(*chosen);
}

bool ProjectFiles::openRecent(int position) {
    const RecentList::Entry& entry = recent_.entries().at(position);
    refuseListedProject(entry.file, project_.installation.WorkDir);
    if (isOpen() && !mayReplace(askBeforeLeaving(project_.ProjectFileName))) return false;
    adopt(entry.file, RecordFile{entry.file}, FileState::Opened, entry.flags);
    onNamed(entry.file);
    return true;
}

void ProjectFiles::save() {
    project_.saveTo(project_.ProjectFileName);
}

void ProjectFiles::saveAs() {
    const auto chosen = chooseFile({.mode = FileRequest::SaveAsking,
                                    .title = project_.ProjectFileName.text() + "以新文件名存盘",
                                    .filter = projectFilter,
                                    .defaultExtension = extension,
                                    .directory = project_.ProjectFileName.directory(),
                                    .workDir = project_.installation.WorkDir});
    if (!chosen) return;
    const Path from = project_.ProjectFileName;
    project_.saveTo(*chosen);
    project_.drawn.savedAs(from, *chosen);
    onNamed(*chosen);
}

bool ProjectFiles::leave() {
    const Answer answer = isOpen() ? askBeforeLeaving(project_.ProjectFileName) : Answer::No;
    if (answer != Answer::Yes) return answer == Answer::No;

    save();
    recent_.remember({project_.ProjectFileName, project_.DoneFlags});
    if (project_.ProjectFileName != ScratchFile()) // not under another program's run
        RunLock::unlessOtherRun(ScratchFile().directory(), [this] { removeFile(ScratchFile()); });
    return true;
}

bool ProjectFiles::mayReplace(Answer answer) {
    if (answer == Answer::Yes) save();
    return answer != Answer::Cancel;
}

void ProjectFiles::CreatDataFile(const Path& file) {
    const Path model = project_.installation.file("wq\\zzz");
    const bool hasModel = fileExists(model);
    adopt(file, hasModel ? RecordFile{model} : RecordFile{}, FileState::New, {});
    project_.drawn.madeAs(file);
    onNamed(file);
    if (!hasModel) // the first record that is written replaces it
        RunLock::unlessOtherRun(ScratchFile().directory(), [this] { writeLines(ScratchFile(), {"XXXX"}); });
}

bool ProjectFiles::OpenDataFile(const Path& chosen) {
    const Path file = chosen.lower().withExtension(extension);
    if (chosen.hasExtension(oldExtension)) {
        const Generators generators{project_.installation, "Dovi"};
        // It leaves nothing for a later command, so the working directory stays noted as the last run left it.
        RunLock::aside(project_.installation.WorkDir, [&] {
            project_.drawn.madeAs(file); // whatever the converter then leaves there
            generators.run("Converter", {chosen.lower().text(), extension});
        });
        if (!fileExists(file))
            throw Failure(fmt::format("文件 {} 转换失败，没有生成 {}。", chosen.text(), file.text()));
    } else if (!chosen.hasExtension(extension)) {
        tell("文件后缀必须是 .01 ，请修改文件名");
        return false;
    }
    adopt(file, RecordFile{file}, FileState::Opened, recent_.flagsOf(chosen));
    onNamed(chosen);
    return true;
}

void ProjectFiles::adopt(const Path& file, RecordFile records, FileState state, const Flags& flags) {
    records.keepWorkingCopy(ScratchFile());
    project_.records = std::move(records);
    project_.counts.LoadZoneCounts(project_.records);
    project_.ProjectFileName = file;
    project_.state = state;
    project_.DoneFlags = flags;
}

} // namespace korvex::dovi
