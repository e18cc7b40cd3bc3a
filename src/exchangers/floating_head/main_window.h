#pragma once

#include "exchangers/floating_head/layout_run.h"
#include "exchangers/floating_head/message_window.h"
#include "exchangers/floating_head/recent_files.h"
#include "exchangers/floating_head/record/record.h"
#include "exchangers/runs/work_dir_runs.h"
#include "forms/messages.h"
#include "forms/texts.h"
#include "forms/window.h"
#include "shared/pipes/pipe_tables.h"
#include "shared/suite/generators.h"
#include "shared/suite/project_run.h"
#include "shared/tube_layout/hand_off.h"

namespace korvex::floating_head {

constexpr auto programTitle = "浮头式换热器";

/// The program's state and what its commands share. The commands themselves are functions of it.
class MainWindow : public Window {
public:
    using Command = std::function<void(MainWindow&)>;

    explicit MainWindow(const Installation& installation);

    const Installation& installation;
    const Generators generators{installation, "Floatix"};
    const RecentFiles recentFiles{installation.WorkDir};
    exchangers::WorkDirRuns runs{generators, installation.WorkDir};

    FtHrqRecord FtHrqData;
    /// Empty until the first project is open.
    Path ProjectFileName;
    /// The series of the fastener list. The connection-parts editor sets it without changing the record.
    PipeSeries ImperialFlag = PipeSeries::Metric;
    /// The icon of those messages about the tube layout that have none of their own.
    Icon MessageStyle = Icon::None;
    /// Which saddle is drawn without a section. No project holds it, so it lasts as long as the program runs.
    std::int16_t unsectionedSaddle = 0;

    MenuBar menus{this};
    MessageWindow messages{menus};
    tube_layout::MarkerWait layoutWait{this, "Timer1"};

    /// A menu item that runs a command on this window.
    MenuRow item(std::string name, std::string caption, Command run);
    /// However the command ends, its run ends with it.
    void perform(const Command& run);
    /// Whether a command is under way, with its dialog open or its generator running.
    bool busy() const { return busy_; }

    /// The menus that need an open project.
    void enableMenu(bool enabled);
    /// Writes FtHrqData to the project file.
    void saveProject() const { writeProject(ProjectFileName, FtHrqData); }
    /// After a change that the tube layout rests on. Each reason ends in "\n".
    void requireTubeLayout(const std::string& reasons);
    /// Disables the assembly and the component drawings.
    void withdrawDrawings();

    /// Before anything that runs a generator.
    void enterWorkDir() const;
    /// Before the first file that the command writes for its generators. The run lies on the open project.
    void startRun();
    /// For a command that goes on from what this copy's last run left: false, holding nothing, if another
    /// program has run there since.
    bool resumeRun();
    /// The same, failing, saying why, if another program has run since or, before this copy's first run, the
    /// note is of no run on the open project; `rerun` is the command to run again.
    void resumeRun(std::string_view rerun);

    /// The project of this copy's last assembly that succeeded, from whose leftovers the component drawings
    /// go on.
    ProjectRun assembly{installation.WorkDir};

    /// Whose tube layout the working directory holds, from which the assembly goes on.
    TubeLayoutRun tubeLayout{installation.WorkDir};

    /// Once the project file `file` holds other data than what the runs under its name were made for.
    void forgetRunsOf(const Path& file);
    /// Once the open project has been saved under the name `renamed`: what its runs left goes with it.
    void runsFollow(const Path& renamed);
    void writeInputs();
    /// Starts AutoCAD on what the generators have just drawn.
    void showDrawing() const;

private:
    Label title_{this, "Label1", programTitle};
    bool busy_ = false;
};

/// Shows the messages of a failed check, one box after the other. False if there were none.
bool tellFaults(const Texts& faults);

} // namespace korvex::floating_head
