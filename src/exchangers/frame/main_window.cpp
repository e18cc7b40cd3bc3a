#include "exchangers/frame/main_window.h"

#include "exchangers/frame/component_drawings.h"
#include "exchangers/project/project_file.h"
#include "platform/drives.h"
#include "platform/files.h"

namespace korvex::exchangers {

MainWindow::MainWindow(const Installation& installation, const Profile& profile)
    : Window("Equipment_Form", profile.KindCaption), installation(installation),
      profile(profile), host{installation,
                             project,
                             profile.editors,
                             [this] { DataSaved = false; },
                             [this](std::string_view name, bool enabled) { enable(name, enabled); },
                             [this] { UpdateMenuState(); }} {
    makeDirectory(installation.WorkDir);
    setCurrentDirectory(installation.WorkDir);

    waitText_.enlarge(1.2);
    waitText_.setColour(colours::red);
    title_.enlarge(2.2);
    title_.centre();
    title_.setColour(colours::grey);
    runningText_.enlarge(2.4);
    runningText_.setColour(colours::red);
    runningText_.setBackground(colours::lightYellow);
    layout(Column{rule(), waitText_, gap(100), Row{gap(110), title_, gap(110)}, gap(90),
                  strip_.holding(Column{runningText_})});
    settle();

    textTimer_.onTick = [this] { runningText_.advance(7); };
    onClosed = [this] {
        layoutWait.cancel();
        windows.closeAll();
    };
}

MenuRow MainWindow::item(std::string name, std::string caption, Command run) {
    return command(std::move(name), std::move(caption), [this, run = std::move(run)] { perform(run); });
}

void MainWindow::perform(const Command& run) {
    struct Ending {
        MainWindow& frame;
        ~Ending() {
            frame.runs.end();
            frame.lastRun.end();
            frame.busy_ = false;
            frame.settle();
        }
    } ending{*this};
    busy_ = true;
    run(*this);
}

void MainWindow::enable(std::string_view name, bool enabled) {
    if (menus.has(name)) menus[name].setEnabled(enabled);
}

void MainWindow::UpdateMenuState() {
    // A value that is neither a flag nor a count leaves its item as it is.
    const auto byFlag = [this](const char* name, int flag) {
        if (flag == 0 || flag == 1) enable(name, flag == 1);
    };
    const auto byCount = [&byFlag](const char* name, int count) { byFlag(name, std::min(count, 1)); };
    constexpr int shortestOnSupports = 100;

    const MainParamData& params = project.params;
    byFlag("anshi", params.TubeLength < shortestOnSupports ? 0 : params.SupportFlag);
    byFlag("plate", params.ImpingementPlateFlag);
    byFlag("pengzhang", params.ExpansionJointFlag);
    byFlag("join", params.ConnectionPartsFlag);
    byCount("shellweld", params.ShellWeldDetailCount);
    byCount("interweld", project.feedChannel.WeldJointCount);
    byCount("outerweld", project.nonFeedChannel.WeldJointCount);
    if (profile.dataInput.tieRodsFollowBaffles) byCount("lagan", project.baffles.BaffleCount);
    withdrawComponentDrawings(*this);
}

void MainWindow::offerRuns(bool hasLayout) {
    for (const std::string& name : profile.layout.neededBy) enable(name, hasLayout);
    enable("tube_pattern", true);
}

void MainWindow::showWork(bool withRunningText) {
    waitText_.setVisible(true);
    if (withRunningText) runText(true);
    repaint();
}

void MainWindow::settle() {
    waitText_.setVisible(layoutWait.waiting());
    runText(profile.runs.runsTextThroughout && (layoutWait.waiting() || windows.find(handOffKey) != nullptr));
}

void MainWindow::runText(bool running) {
    strip_.setVisible(running);
    if (!running) return textTimer_.stop();
    if (textTimer_.running()) return;
    runningText_.enterFromRight();
    textTimer_.start();
}

void MainWindow::writeProject() const {
    SaveProjectFile(ProjectFileName, project);
}

void MainWindow::writeInputs(Project& written) {
    runs.writeInputs([&](const WorkDirRuns::Stage& stage) {
        WriteGeneratorInputs(stage.directory, written, profile.data.inputs);
    });
}

void MainWindow::startRun(const std::function<void()>& clear) {
    runs.start(ProjectFileName.text(), [this, &clear] {
        // The note names this copy's run from now on, and no longer tells whose the assembly's files are.
        lastRun.noteReplaced(ProjectFileName, runs.followsEarlierCopy());
        if (clear) clear();
    });
}

bool MainWindow::resumeRun() {
    return runs.resume(ProjectFileName.text(),
                       [this] { lastRun.noteReplaced(ProjectFileName, runs.followsEarlierCopy()); });
}

void MainWindow::startAssemblyRun(const std::function<void()>& clear) {
    runs.start(ProjectFileName.text(), [this, &clear] {
        // Before anything that the last run left is removed.
        lastRun.begin(ProjectFileName);
        if (clear) clear();
    });
}

bool MainWindow::RunAndWait(std::string_view generator, const Texts& arguments) {
    generators.removeErrorFile();
    std::string message;
    try {
        generators.run(generator, arguments);
        const std::optional<Texts> report = generators.errorLines();
        if (!report) return true;
        generators.removeErrorFile();
        for (const std::string& line : *report) message += trim(line) + '\n';
    } catch (const KilledGenerator& killed) {
        // Whatever it has left, its run has not been made: told as a generator's own failure is.
        message = killed.what();
        lastRun.generatorKilled();
    }
    runs.end();

    textTimer_.stop();
    tell(message, {"错误信息", Icon::Warning});
    return false;
}

} // namespace korvex::exchangers
