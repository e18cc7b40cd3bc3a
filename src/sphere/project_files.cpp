#include "sphere/project_files.h"

#include "forms/desktop.h"
#include "forms/file_dialog.h"
#include "forms/messages.h"
#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "platform/processes.h"
#include "sphere/snapshot.h"

namespace korvex::sphere {
namespace {

constexpr const char* projectFilter = "球罐(*.10)|*.10";

bool agrees(std::string_view question, std::optional<Answer> preselected = {}) {
    return ask(question, Choices::YesNo, {"警告", Icon::Question, preselected}) == Answer::Yes;
}

void warnProgressNotSaved(std::string_view cause) {
    warn("当前进度没有保存。\n" + std::string{cause});
}

/// The progress file beside `project` is another project's and could not be removed.
void warnProgressInTheWay(const Failure& failure, const Path& project) {
    warn(std::string{failure.what()} + "\n它保存的不是当前项目的进度，打开 " + project.text() +
         " 前请先删除它。");
}

/// Removes the progress kept beside `project`, which was that of data that it no longer holds or that is given
/// up. False, having told why, where it could not.
bool removeProgressBeside(const Path& project) {
    try {
        removeFile(snapshotOf(project));
        return true;
    } catch (const Failure& failure) {
        warnProgressInTheWay(failure, project);
        return false;
    }
}

/// The records of a project file, or nothing, having told so.
std::optional<RecordFile> recordsOf(const Path& file) {
    try {
        return RecordFile{file, at::recordCount};
    } catch (const Failure&) {
        tell("数据文件有错,请重试", {"错误信息", Icon::Warning});
        return std::nullopt;
    }
}

/// Whether both name one file: the same name in any letters, in one directory as the file system finds it,
/// also through a link or "." and "..". The file itself need not exist.
bool sameFile(const Path& one, const Path& other) {
    return equalIgnoringCase(one.name(), other.name()) && sameDirectory(one.directory(), other.directory());
}

/// The project file for a name that a save dialog gave: ".10" is added where the name does not end in it, so
/// that no two project files share a progress file, whatever was typed ("tank.b" and "tank.txt" would share
/// "tank.env" with "tank.10"). Nothing, having told why, where the project may not take that name.
std::optional<Path> projectFileFor(const Path& chosen, const Path& workDir) {
    if (chosen.hasExtension(".10")) return chosen; // the dialog has judged it
    const Path file = chosen + ".10";
    return mayNameProject(workDir, file) ? std::optional{file} : std::nullopt;
}

/// The progress file of what `kept` holds, where it holds every file that it needs.
std::optional<std::string> wholeProgressOf(const Intermediates& kept) {
    if (kept.empty()) return std::nullopt;
    try {
        return kept.snapshot();
    } catch (const Failure&) {
        return std::nullopt; // a file that the last run did not leave
    }
}

} // namespace

ProjectFiles::ProjectFiles(Project& project, const Installation& installation, const Generators& generators,
                           RunFiles& runFiles)
    : project_(project), installation_(installation), generators_(generators), runFiles_(runFiles),
      ResultDir(installation.TempDrive + "ZqResult") {
    if (!directoryExists(ResultDir)) ResultDir = currentDirectory();
}

bool ProjectFiles::create() {
    if (!project_.DataSaved && !offerToSave()) return false;
    giveUpChanges();
    replace(RecordFile{at::recordCount}, Path{Project::untitled});
    return true;
}

bool ProjectFiles::OpenSphereFile(const Path& file) {
    if (file == project_.ProjectFileName) {
        // Not the window's data: the file is opened as after its conversion.
        if (fileHoldsConversion_) return openWhatTheFileNowHolds(file);
        project_.NewFileFlag = false;
        return true;
    }
    if ((!project_.DataSaved || project_.NewFileFlag) && !offerToSave()) return false;
    if (!project_.ProjectFileName.empty() && keepsProgress() && agrees("是否保存当前进度?") && !saveProgress())
        return false;

    std::optional<RecordFile> records = recordsOf(file);
    if (!records) return false;
    giveUpChanges();
    replace(std::move(*records), file);
    return true;
}

void ProjectFiles::giveUpChanges() {
    if (fileHoldsConversion_) removeProgressBeside(project_.ProjectFileName);
}

bool ProjectFiles::openWhatTheFileNowHolds(const Path& file) {
    // Changes not saved are the designer's only copy of that work, while the older file can always be
    // converted again. Kept, they go back over the conversion; where that fails, they stay changes to be
    // saved, and the progress beside the file stays theirs until they are saved or given up.
    const bool changed = !project_.DataSaved;
    project_.DataSaved = false; // what the window holds is in no file now, whatever fails
    if (changed && agrees("当前文件还没存盘,是否存盘?")) {
        save();
        return false;
    }
    // Its progress would come back with what the file now holds.
    std::optional<RecordFile> records = recordsOf(file);
    if (!records || !removeProgressBeside(file)) return false;
    replace(std::move(*records), file);
    return true;
}

void ProjectFiles::replace(RecordFile records, const Path& name) {
    records.keepWorkingCopy(installation_.WorkDir / "desdata");
    runFiles_.forget();
    const bool isImperial = records.integer(at::pipeSeries) == 1;
    project_ = {.records = std::move(records),
                .ProjectFileName = name,
                .ImperialFlag = isImperial ? PipeSeries::Imperial : PipeSeries::Metric};
    project_.DataSaved = project_.hasFile();
    project_.NewFileFlag = !project_.hasFile();
    fileHoldsConversion_ = false;
    onReplaced();
}

std::optional<Path> ProjectFiles::choose() const {
    return chooseFile({.filter = projectFilter, .directory = ResultDir, .workDir = installation_.WorkDir});
}

std::optional<Path> ProjectFiles::chooseAndConvert() {
    const auto chosen = chooseFile(
        {.filter = "球罐(*.10,*.zmv)|*.10;*.zmv", .directory = ResultDir, .workDir = installation_.WorkDir});
    if (!chosen) return std::nullopt;

    const Path file = chosen->lower();
    if (file.hasExtension(".10")) return file;
    if (!file.hasExtension(".zmv")) throw Failure("文件后缀必须是 .10 或 .zmv，请修改文件名");

    const Path converted = file.withExtension(".10");
    const auto bytesAt = [&] {
        return fileExists(converted) ? std::optional{readBytes(converted)} : std::nullopt;
    };
    const std::optional<std::string> before = bytesAt();
    {
        const RunLock held = generators_.holdForRun(converted.text());
        generators_.run("Converter", {file.text(), ".10"});
        const std::optional<std::string> after = bytesAt();
        if (!after) throw Failure("转换失败，没有生成文件 " + converted.text() + "。");
        if (after == before) return converted;
    }
    // Where that was the open project's file, the project is what the file now holds, and nothing of the old
    // data's run is kept or saved for it, unless the designer keeps changes that were not saved.
    if (project_.hasFile() && sameFile(converted, project_.ProjectFileName)) {
        fileHoldsConversion_ = true;
        return openWhatTheFileNowHolds(converted) ? std::optional{converted} : std::nullopt;
    }
    // The progress kept beside the name was that of the data the conversion has replaced.
    return removeProgressBeside(converted) ? std::optional{converted} : std::nullopt;
}

bool ProjectFiles::offerToSave() {
    return !agrees("当前文件还没存盘,是否存盘?") || save();
}

bool ProjectFiles::save() {
    return project_.hasFile() ? SaveSphereFile(project_.ProjectFileName) : saveUnderNewName(programDirectory());
}

bool ProjectFiles::saveUnderNewName(const Path& directory) {
    const auto chosen = chooseFile({.mode = FileRequest::Save,
                                    .filter = projectFilter,
                                    .directory = directory,
                                    .workDir = installation_.WorkDir});
    const auto file = chosen ? projectFileFor(*chosen, installation_.WorkDir) : std::nullopt;
    if (!file || (fileExists(*file) && !agrees("是否覆盖已有的文件?", Answer::No))) return false;
    if (!SaveSphereFile(*file)) return false;
    takeProgressTo(*file);
    // The conversion stays in the file that the project leaves, without the progress of other data.
    if (fileHoldsConversion_) removeProgressBeside(project_.ProjectFileName);
    fileHoldsConversion_ = false;
    runFiles_.intermediates.savedAs(project_.ProjectFileName, *file);
    project_.ProjectFileName = *file;
    return true;
}

bool ProjectFiles::SaveSphereFile(const Path& file) {
    try {
        const BusyPointer busy;
        project_.records.save(file);
    } catch (const Failure&) {
        tell("Error occurred while trying to close file, please retry.", {.icon = Icon::Warning});
        return false;
    }
    project_.DataSaved = true;
    if (fileHoldsConversion_ && sameFile(file, project_.ProjectFileName)) fileHoldsConversion_ = false;
    return true;
}

Path ProjectFiles::progressFile() const {
    return snapshotOf(project_.hasFile() ? project_.ProjectFileName
                                         : installation_.WorkDir / Project::untitled);
}

bool ProjectFiles::keepsProgress() const {
    // What the working directory holds may be another project's, whoever ran last. While the project's file
    // holds a conversion, what this copy keeps is of data that is in no file.
    return !fileHoldsConversion_ && !runFiles_.intermediates.empty();
}

void ProjectFiles::takeProgressTo(const Path& file) {
    const Path snapshot = snapshotOf(file);
    if (sameFile(snapshot, progressFile())) return; // the open project's own, by whatever name
    // What is beside the name is the progress of the project that was saved there, which the open project
    // has now replaced: it gives way to what this copy keeps of the open project, or goes.
    if (const std::optional<std::string> progress = wholeProgressOf(runFiles_.intermediates)) {
        try {
            replaceFile(snapshot, *progress);
            return;
        } catch (const Failure& failure) {
            warnProgressNotSaved(failure.what()); // and the replaced project's file goes all the same
        }
    }
    try {
        removeFile(snapshot);
    } catch (const Failure& failure) {
        warnProgressInTheWay(failure, file);
    }
}

bool ProjectFiles::saveProgress() const {
    const auto fault = runFiles_.intermediates.save(progressFile());
    if (fault) warnProgressNotSaved(*fault);
    return !fault;
}

bool ProjectFiles::restoreProgress() const {
    const Path snapshot = progressFile();
    return fileExists(snapshot) && runFiles_.intermediates.restore(snapshot, project_.ProjectFileName);
}

} // namespace korvex::sphere
