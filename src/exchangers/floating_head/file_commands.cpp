#include "exchangers/floating_head/file_commands.h"

#include "forms/file_dialog.h"
#include "platform/files.h"
#include "shared/suite/about.h"

#include <fmt/core.h>

namespace korvex::floating_head {
namespace {

constexpr auto projectFilter = "浮头式换热器(*.w07)|*.w07";
constexpr auto noLayoutFile = "没找到布管图数据文件,请别忘了输入布管图数据!";

void saveOpenProject(MainWindow& frame) {
    if (frame.ProjectFileName.empty()) return;
    frame.saveProject();
    frame.recentFiles.writeMemFile(frame.ProjectFileName);
}

void adopt(MainWindow& frame, const Path& file, const FtHrqRecord& data) {
    frame.ProjectFileName = file;
    frame.FtHrqData = data;
    frame.setCaption("浮头式换热器 - " + file.text());
    frame.enableMenu(true);
}

void replaceProject(MainWindow& frame, const Path& file, const FtHrqRecord& data) {
    // A layout that is still being edited in AutoCAD was the other project's.
    frame.layoutWait.cancel();
    frame.messages.setClosable(true);

    adopt(frame, file, data);
    frame.ImperialFlag = data.imperialPipes ? PipeSeries::Imperial : PipeSeries::Metric;
    frame.withdrawDrawings();
}

std::optional<Path> askNewName(const Path& workDir) {
    for (;;) {
        std::optional<Path> file = chooseFile({.mode = FileRequest::OpenAny,
                                               .title = "新建数据文件",
                                               .filter = projectFilter,
                                               .defaultExtension = ".w07",
                                               .directory = workDir,
                                               .workDir = workDir});
        if (!file || !fileExists(*file)) return file;
        const BoxStyle style{.icon = Icon::Warning, .defaultAnswer = Answer::No};
        if (ask(file->text() + "文件已存在，要覆盖它吗？", Choices::YesNo, style) == Answer::Yes) return file;
    }
}

void newProject(MainWindow& frame) {
    saveOpenProject(frame);
    const std::optional<Path> file = askNewName(frame.installation.WorkDir);
    if (!file || file->text() == frame.ProjectFileName.text()) return;

    FtHrqRecord data = InitNewProject(fmt::format("Floatix {}", suiteVersion()));
    nameLayoutFile(data, *file);
    removeFile(layoutFile(data));
    frame.forgetRunsOf(*file);
    replaceProject(frame, *file, data);
}

void openProject(MainWindow& frame, const Path& file) {
    if (!fileExists(file)) return tell("文件" + file.text() + " 打开错误!");
    FtHrqRecord data = readProject(file);
    nameLayoutFile(data, file);
    replaceProject(frame, file, data);

    if (fileExists(layoutFile(data)))
        frame.menus["Asemble"].setEnabled(true);
    else
        tell(noLayoutFile, {.icon = frame.MessageStyle});
}

/// Has an export of the strength calculation converted, and names the project that this should leave.
Path convertVtzFile(const MainWindow& frame, const Path& file) {
    frame.runs.runAside([&] { frame.generators.run("ExportConverter", {file.lower().text()}); });

    // A second extension goes too: "B.w07.vtz" becomes "B.W07".
    const std::string ending = right(file.stem(), 4);
    std::string stem = file.withExtension("").text();
    if (contains(ending, ".")) stem.resize(stem.size() - ending.size() + ending.find('.'));
    return Path{stem + ".w07"}.upper();
}

void chooseAndOpen(MainWindow& frame) {
    saveOpenProject(frame);
    const std::optional<Path> file = chooseFile({.mode = FileRequest::Open,
                                                 .title = "打开原有数据文件",
                                                 .filter = "浮头式换热器(*.w07;*.vtz)|*.w07;*.vtz",
                                                 .directory = frame.installation.WorkDir,
                                                 .workDir = frame.installation.WorkDir});
    if (!file) return;
    if (!file->hasExtension(".vtz")) return openProject(frame, *file);
    Path converted;
    try {
        converted = convertVtzFile(frame, *file);
    } catch (const KilledGenerator& killed) {
        // What it left is no conversion: nothing opens.
        frame.messages.clear();
        return frame.messages.showReport({killed.what()});
    }
    // A new conversion, whatever was run under that name.
    frame.forgetRunsOf(converted);
    openProject(frame, converted);
}

void saveAs(MainWindow& frame) {
    const std::optional<Path> file = chooseFile({.mode = FileRequest::SaveAsking,
                                                 .title = frame.ProjectFileName.text() + "另存为",
                                                 .filter = projectFilter,
                                                 .defaultExtension = ".w07",
                                                 .directory = frame.installation.WorkDir,
                                                 .workDir = frame.installation.WorkDir});
    if (!file) return;

    FtHrqRecord data = frame.FtHrqData;
    const Path oldLayout = layoutFile(data);
    const bool hasLayout = fileExists(oldLayout);
    nameLayoutFile(data, *file);
    // Read first, so that a layout that cannot be read leaves no project saved under the new name.
    const bool copies = hasLayout && layoutFile(data) != oldLayout;
    const std::string layout = copies ? readBytes(oldLayout) : "";
    writeProject(*file, data);
    if (copies) replaceFile(layoutFile(data), layout);

    // What this project's runs left in the working directory is still its own, now under the new name.
    frame.runsFollow(*file);
    adopt(frame, *file, data);
    frame.recentFiles.writeMemFile(*file);
    if (hasLayout) return;
    frame.withdrawDrawings();
    tell(noLayoutFile);
}

MenuRows recentEntries(MainWindow& frame) {
    MenuRows rows;
    int number = 0;
    for (const std::string& entry : frame.recentFiles.entries()) {
        ++number;
        if (entry.empty()) continue;
        rows.push_back(frame.item(elementName("MenuFile", number),
                                  fmt::format("&{} {}", number, literalCaption(entry)),
                                  [file = Path{entry}](MainWindow& window) {
                                      // before the open project is saved
                                      refuseListedProject(file, window.installation.WorkDir);
                                      saveOpenProject(window);
                                      openProject(window, file);
                                  }));
    }
    return rows;
}

} // namespace

MenuRow fileMenu(MainWindow& frame) {
    const MenuRows recent = recentEntries(frame);
    MenuRows rows{frame.item("AddFile", "新建", newProject),
                  frame.item("OpenFile", "打开", chooseAndOpen),
                  frame.item("SaveFile", "存盘", saveOpenProject),
                  frame.item("SaveFileAs", "存盘为", saveAs),
                  recent.empty() ? separator("sp0").hidden() : separator("sp0"),
                  command("MenuFile(0)", "", {}).hidden()};
    rows.insert(rows.end(), recent.begin(), recent.end());
    rows.insert(rows.end(), {separator("sp1"), frame.item("Exit", "退出", exitProgram)});
    return submenu("File_Menu", "文件操作", rows);
}

void exitProgram(MainWindow& frame) {
    saveOpenProject(frame);
    frame.close();
}

} // namespace korvex::floating_head
