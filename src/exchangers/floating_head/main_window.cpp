#include "exchangers/floating_head/main_window.h"

#include "exchangers/floating_head/assembly_run.h"
#include "exchangers/floating_head/component_drawings.h"
#include "exchangers/floating_head/data_input_menu.h"
#include "exchangers/floating_head/file_commands.h"
#include "exchangers/floating_head/inputs/generator_inputs.h"
#include "exchangers/floating_head/layout_command.h"
#include "forms/desktop.h"
#include "platform/drives.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "shared/suite/about.h"

namespace korvex::floating_head {
namespace {

MenuRow runMenu(MainWindow& frame) {
    const auto opened = [&frame] {
        nameLayoutFile(frame.FtHrqData, frame.ProjectFileName);
        const bool exists = fileExists(layoutFile(frame.FtHrqData));
        frame.menus["createTubeMap"].setCaption(exists ? "修改布管图" : "生成布管图");
    };
    return submenu("Drawing", "运行",
                   {frame.item("Asemble", "总图", runAssembly),
                    frame.item("createTubeMap", "生成布管图", editTubeLayout), componentMenu(frame).disabled(),
                    command("showMsg", "显示信息窗", [&frame] { frame.messages.show(); }).hidden().disabled()},
                   opened);
}

MenuRow helpMenu(const Installation& installation) {
    const auto contents = [&installation] { showHelp(installation.help("FHELP.HLP")); };
    return submenu("mainHelp", "帮助",
                   {command("KorvexHelpContents", "浮头式换热器在线帮助", contents).withShortcut("F1"),
                    separator("sp5"), command("KorvexAbout", "关于Korvex", showAbout)});
}

} // namespace

MainWindow::MainWindow(const Installation& installation)
    : Window("VU_ZIZ_Form", programTitle), installation(installation) {
    title_.enlarge(2.4);
    title_.centre();
    title_.setColour(colours::grey);
    layout(Column{gap(150), Row{gap(170), title_, gap(170)}, gap(170)});

    menus.add({fileMenu(*this), runMenu(*this), dataInputMenu(*this), helpMenu(installation)});
    enableMenu(false);
    onCloseBox = [this] { perform(exitProgram); };
}

MenuRow MainWindow::item(std::string name, std::string caption, Command run) {
    return command(std::move(name), std::move(caption), [this, run = std::move(run)] { perform(run); });
}

void MainWindow::perform(const Command& run) {
    struct Done {
        MainWindow& frame;
        ~Done() {
            frame.runs.end();
            frame.busy_ = false;
        }
    } done{*this};
    busy_ = true;
    if (run) run(*this);
}

void MainWindow::enableMenu(bool enabled) {
    for (const char* name : {"SaveFile", "SaveFileAs", "mainData", "part"}) menus[name].setEnabled(enabled);
    menus["Drawing"].setEnabled(enabled && !layoutWait.waiting());
}

void MainWindow::requireTubeLayout(const std::string& reasons) {
    tell(reasons + "必须经过[生成/修改布管图]，然后才能运行总图。");
    withdrawDrawings();
}

void MainWindow::withdrawDrawings() {
    menus["Asemble"].setEnabled(false);
    menus["Component"].setEnabled(false);
}

void MainWindow::enterWorkDir() const {
    makeDirectory(installation.WorkDir);
    setCurrentDirectory(installation.WorkDir);
}

void MainWindow::startRun() {
    runs.start(ProjectFileName.text(),
               [this] { tubeLayout.taken(ProjectFileName, runs.followsEarlierCopy()); });
}

bool MainWindow::resumeRun() {
    // The lock goes on only after this program's run on the open project.
    return runs.resume(ProjectFileName.text(),
                       [this] { tubeLayout.taken(ProjectFileName, runs.followsEarlierCopy()); });
}

void MainWindow::resumeRun(std::string_view rerun) {
    if (!resumeRun()) throw tubeLayout.notOurs(rerun);
}

void MainWindow::forgetRunsOf(const Path& file) {
    assembly.madeAs(file);
    tubeLayout.madeAs(file);
}

void MainWindow::runsFollow(const Path& renamed) {
    assembly.savedAs(ProjectFileName, renamed, true);
    tubeLayout.savedAs(ProjectFileName, renamed);
}

void MainWindow::writeInputs() {
    runs.writeInputs([this](const exchangers::WorkDirRuns::Stage& stage) {
        writeGeneratorInputs(FtHrqData, ImperialFlag, stage.directory, [this, &stage] {
            stage.handOver();
            generators.run("LayoutConverter", {layoutFile(FtHrqData).text(), "f"});
        });
    });
}

void MainWindow::showDrawing() const {
    removeFile(installation.WorkDir / "x.dwg");
    generators.startAcad();
}

bool tellFaults(const Texts& faults) {
    for (const std::string& fault : faults) tell(fault, {.icon = Icon::Critical});
    return !faults.empty();
}

} // namespace korvex::floating_head
