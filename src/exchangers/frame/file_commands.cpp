#include "exchangers/frame/file_commands.h"

#include "exchangers/frame/dialogs.h"
#include "exchangers/frame/recent_files.h"
#include "exchangers/project/project_file.h"
#include "forms/file_dialog.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/gbk.h"

#include <fmt/core.h>

namespace korvex::exchangers {
namespace {

constexpr auto newCaption = "输入新建文件名";
constexpr auto noLayoutFile = "没找到布管图数据文件,请别忘了输入布管图数据!";

std::string pattern(const FileOptions& files) {
    return '*' + files.extension;
}

std::string patternWithOld(const FileOptions& files) {
    return pattern(files) + ";*" + files.oldExtension;
}

std::string filter(const std::string& typeName, const std::string& patterns) {
    return fmt::format("{}({})|{}", typeName, patterns, patterns);
}

Path drawingPrefix(const Path& projectFile) {
    return projectFile.directory() / "dwg" / projectFile.stem();
}

void takeName(MainWindow& frame, const Path& file) {
    frame.ProjectFileName = file;
    if (frame.profile.files.drawingsFollowName) frame.DwgPrefix = drawingPrefix(file);
}

void showName(MainWindow& frame) {
    frame.setCaption(fmt::format("{}  [{}]", frame.profile.KindCaption, frame.ProjectFileName.upper().text()));
}

void capitaliseName(MainWindow& frame) {
    frame.ProjectFileName = frame.ProjectFileName.upper();
}

// Saving

void save(MainWindow& frame) {
    if (frame.ProjectFileName.empty()) return;
    frame.writeProject();
    frame.DataSaved = true;
}

void offerSaving(MainWindow& frame, std::string_view state) {
    if (frame.ProjectFileName.empty() || frame.DataSaved) return;
    const std::string question = fmt::format("文件{}{}", frame.ProjectFileName.text(), state);
    if (ask(question, Choices::YesNo, {"警告"}) == Answer::Yes) save(frame);
}

void beforeLeavingProject(MainWindow& frame) {
    offerSaving(frame, "已打开！是否要存盘？");
}

void saveAs(MainWindow& frame) {
    if (frame.ProjectFileName.empty()) return;
    const FileOptions& files = frame.profile.files;
    const std::optional<Path> file = chooseFile({.mode = FileRequest::SaveAsking,
                                                 .title = "以新文件名存盘",
                                                 .filter = filter(files.savedTypeName + ' ', pattern(files)),
                                                 .defaultExtension = files.extension,
                                                 .proposed = frame.ProjectFileName,
                                                 .workDir = frame.installation.WorkDir});
    if (!file) return;

    const Path oldLayout = patFile(frame.project), newLayout = file->withExtension(".pat");
    const bool hasLayout = hasLayoutFile(frame.project);
    // Read first, so that a layout that cannot be read leaves no project saved under the new name.
    const bool copies = hasLayout && newLayout != oldLayout;
    const std::string layout = copies ? readBytes(oldLayout) : "";
    Project renamed = frame.project;
    setPatFile(renamed, newLayout);
    SaveProjectFile(*file, renamed);
    // The runs' files hold this project's data under either name.
    frame.lastRun.savedAs(frame.ProjectFileName, *file, true);
    if (copies) replaceFile(newLayout, layout);

    frame.project = std::move(renamed);
    frame.DataSaved = true;
    takeName(frame, *file);
    capitaliseName(frame);
    showName(frame);
    if (hasLayout) return;
    frame.offerRuns(false);
    tell(noLayoutFile);
}

// Replacing the open project

void showRecent(MainWindow& frame, const Texts& entries) {
    for (int i = 0; i < RecentFiles::room; ++i) {
        const std::string name = elementName("appname", i + 1);
        if (!frame.menus.has(name)) return;
        frame.menus[name].setCaption(literalCaption(entries[i]));
        frame.menus[name].setVisible(!entries[i].empty());
    }
}

void adopt(MainWindow& frame, const Path& file, Project project, bool fromFile) {
    makeDirectory(frame.installation.WorkDir);
    if (!fileExists(ScratchFile(frame))) writeBytes(ScratchFile(frame), "");

    // The open editors and a layout that is still in AutoCAD were the other project's.
    frame.layoutWait.cancel();
    frame.windows.closeAll();
    frame.host.slideWays = {};

    frame.project = std::move(project);
    frame.DataSaved = frame.PipeLinkLoaded = fromFile;
    frame.DwgPrefix = {};
    takeName(frame, file);
    showName(frame);
    for (const char* name : {"Drawingss", "Compo", "lagan"}) frame.enable(name, true);
    frame.UpdateMenuState();
    frame.offerRuns(hasLayoutFile(frame.project));
    listRecentFiles(frame);
}

void startProject(MainWindow& frame, const Path& file) {
    const DataVariant& data = frame.profile.data;
    Project project = SetNewFileDefaults(file, data.construction, data.defaults);
    project.pipeSeries = frame.project.pipeSeries;
    frame.lastRun.madeAs(file);
    adopt(frame, file, std::move(project), false);
}

/// Whatever the file says, its tube layout is the one beside it.
void loadProject(MainWindow& frame, const Path& file) {
    Project project = LoadProjectFile(file, frame.profile.data.construction);
    setPatFile(project, file.withExtension(".pat"));
    adopt(frame, file, std::move(project), true);
}

void loadAndLookForLayout(MainWindow& frame, const Path& file) {
    loadProject(frame, file);
    if (!hasLayoutFile(frame.project)) tell(noLayoutFile);
}

/// Leaves a project file in the normal layout beside the old one, or fails.
void convert(MainWindow& frame, const Path& oldFile) {
    const FileOptions& files = frame.profile.files;
    const Path file = oldFile.withExtension(files.extension);
    const auto content = [&file] { return fileExists(file) ? readBytes(file) : ""; };
    const std::string before = content();
    frame.runs.runAside([&] { frame.generators.run("Converter", {oldFile.text(), files.extension}); });

    // A project that the converter has not touched would be ruined by the shift.
    const std::string after = content();
    // That name now holds other data than the last run of a project under it was made from.
    if (after != before) frame.lastRun.madeAs(file);
    if (after.empty() || (files.convertedShift != 0 && after == before))
        throw Failure(fmt::format("文件 {} 没能转换为 {}。", oldFile.text(), file.text()));
    if (files.convertedShift != 0)
        SaveProjectFile(file, LoadProjectFile(file, frame.profile.data.construction, files.convertedShift));
}

bool acceptsExtension(const FileOptions& files, const Path& file, bool isOld, const BoxStyle& style) {
    if (isOld || file.hasExtension(files.extension)) return true;
    tell(fmt::format("文件后缀必须是 {} ，请修改文件名", files.extension), style);
    return false;
}

bool mayOverwrite(const Path& file, std::string_view question) {
    return !fileExists(file) ||
           ask(fmt::format("文件{}{}", file.text(), question), Choices::YesNo, {""}) == Answer::Yes;
}

void newProject(MainWindow& frame) {
    beforeLeavingProject(frame);
    const FileOptions& files = frame.profile.files;
    const std::optional<Path> chosen = chooseFile({.mode = FileRequest::OpenAny,
                                                   .title = newCaption,
                                                   .filter = filter(files.typeName, pattern(files)),
                                                   .workDir = frame.installation.WorkDir});
    if (!chosen) return;
    const Path name = files.newName == Capitals::First ? chosen->upper() : *chosen;
    const bool isOld = name.hasExtension(files.oldExtension);
    if (!acceptsExtension(files, name, isOld, files.wrongExtension)) return;

    const Path file = name.withExtension(files.extension);
    if (!mayOverwrite(file, "已存在！\n是否要覆盖该文件？")) return;
    if (isOld) convert(frame, name);

    if (isOld && files.newOpensConverted)
        loadAndLookForLayout(frame, file);
    else
        startProject(frame, file);
    if (files.newName == Capitals::Last) capitaliseName(frame);
    frame.DataSaved = false;
}

void openProject(MainWindow& frame) {
    beforeLeavingProject(frame);
    const FileOptions& files = frame.profile.files;
    const std::optional<Path> name = chooseFile({.mode = FileRequest::Open,
                                                 .title = "打开原有数据文件",
                                                 .filter = filter(files.typeName, patternWithOld(files)),
                                                 .directory = frame.installation.WorkDir,
                                                 .workDir = frame.installation.WorkDir});
    if (!name) return;
    const bool isOld = name->hasExtension(files.oldExtension);
    if (!acceptsExtension(files, *name, isOld, files.wrongExtension)) return;

    if (isOld) convert(frame, *name);
    loadAndLookForLayout(frame, name->withExtension(files.extension));
    capitaliseName(frame);
}

void openRecent(MainWindow& frame, const std::string& itemName) {
    const Path file{replaceAll(frame.menus[itemName].caption(), literalCaption("&"), "&")};
    refuseListedProject(file, frame.installation.WorkDir);
    const RecentOptions& recent = frame.profile.recent;
    if (!fileExists(file)) {
        showRecent(frame, RecentFiles{frame.installation, recent}.drop(file));
        return tell("文件" + (recent.namesMissingFile ? file.text() : " ") + "不存在",
                    {"错误信息", Icon::Warning});
    }
    beforeLeavingProject(frame);
    loadProject(frame, file);
}

/// OK of the name dialog.
bool openNamed(MainWindow& frame, const Path& name, bool afresh) {
    refuseUnstorableName(name);
    const FileOptions& files = frame.profile.files;
    const NameDialogOptions& options = frame.profile.nameDialog;
    const bool isOld = name.extension() == files.oldExtension;
    if (!acceptsExtension(files, name, isOld, options.wrongExtension)) return false;

    // With the two digits of its code, a component drawing's name has at most eight characters.
    constexpr int longestStem = 6;
    const Path file = name.directory() / (left(name.stem(), longestStem) + files.extension);
    if (afresh && !mayOverwrite(file, "已存在, \n是否要覆盖该文件?")) return false;
    if (isOld && options.converts) convert(frame, name);

    if (!afresh && fileExists(file))
        adopt(frame, file, LoadProjectFile(file, frame.profile.data.construction), true);
    else
        startProject(frame, file);
    frame.DwgPrefix = drawingPrefix(file);
    return true;
}

} // namespace

MenuRow fileMenu(MainWindow& frame) {
    MenuRows rows{frame.item("AddFile", "新建", newProject), frame.item("OpenFile", "打开", openProject),
                  frame.item("SaveFile", "存盘", save),      frame.item("SaveFileAs", "存盘为", saveAs),
                  frame.item("Exit", "退出", exitProgram),   separator("Menu_Line")};
    for (int i = 1; i <= RecentFiles::room; ++i) {
        const std::string name = elementName("appname", i);
        rows.push_back(frame.item(name, "", [name](MainWindow& window) { openRecent(window, name); }));
    }
    return submenu("File_Menu", "文件操作", rows);
}

void listRecentFiles(MainWindow& frame) {
    const RecentOptions& recent = frame.profile.recent;
    showRecent(frame, RecentFiles{frame.installation, recent}.UpdateRecentFiles(frame.ProjectFileName));
    if (recent.capitalisesName) capitaliseName(frame);
}

void exitProgram(MainWindow& frame) {
    beforeLeavingProject(frame);
    frame.close();
}

void nameProject(MainWindow& frame, const std::string& caption) {
    const FileOptions& files = frame.profile.files;
    const NameDialogOptions& options = frame.profile.nameDialog;
    const Texts types{caption == "打开文件" ? patternWithOld(files) : pattern(files)};
    const bool afresh = options.hasNewMode && caption == newCaption;
    askProjectName({caption, frame.ProjectFileName, frame.installation.WorkDir, options.types.value_or(types),
                    options.firstPattern.value_or(patternWithOld(files)), options.labelsDirectories},
                   [&](const Path& name) { return openNamed(frame, name, afresh); });
}

bool requireProject(MainWindow& frame, const BoxStyle& style) {
    if (frame.ProjectFileName.empty()) {
        tell("请先输入文件名", style);
        nameProject(frame, "输入文件名");
    }
    return !frame.ProjectFileName.empty();
}

bool saveFirst(MainWindow& frame, SaveFirst how) {
    if (how == SaveFirst::Unasked) frame.writeProject();
    if (how == SaveFirst::AskInBox) offerSaving(frame, "未存盘！是否要存盘？");
    if (how != SaveFirst::AskInDialog || frame.DataSaved) return true;
    return askToSaveAs(frame.ProjectFileName, [&frame](const Path& file) {
        RunLock::refuseReservedName(frame.installation.WorkDir, file);
        SaveProjectFile(file, frame.project);
        frame.lastRun.savedAs(frame.ProjectFileName, file, true);
        takeName(frame, file);
        frame.DataSaved = true;
    });
}

Path ScratchFile(const MainWindow& frame) {
    return frame.installation.WorkDir / frame.profile.files.extension.substr(1);
}

} // namespace korvex::exchangers
