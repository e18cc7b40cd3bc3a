#pragma once

#include "exchangers/editors/editors.h"
#include "exchangers/frame/assembly_run.h"
#include "exchangers/frame/profile.h"
#include "exchangers/runs/work_dir_runs.h"
#include "forms/containers.h"
#include "forms/menus.h"
#include "forms/modeless.h"
#include "shared/suite/generators.h"
#include "shared/tube_layout/hand_off.h"

namespace korvex::exchangers {

/// The key of the tube layout's hand-off dialog among the modeless windows.
constexpr auto handOffKey = "handOff";

/// A program's state and what its commands share. The commands are functions of it, and the program adds
/// the menus. From here on the working directory exists and is the current one.
class MainWindow : public Window {
public:
    using Command = std::function<void(MainWindow&)>;

    MainWindow(const Installation& installation, const Profile& profile);

    const Installation& installation;
    const Profile& profile;
    const Generators generators{installation, profile.name};
    WorkDirRuns runs{generators, installation.WorkDir};
    /// The run of the assembly generator whose files the component drawings go on from.
    AssemblyRun lastRun{installation.WorkDir};

    Project project{profile.data.construction};
    /// Empty until the first project is open.
    Path ProjectFileName;
    /// What stands before the code in the name of a component drawing.
    Path DwgPrefix;
    bool DataSaved = false;
    /// Whether the project's connection parts are a choice that their editor should show.
    bool PipeLinkLoaded = false;

    MenuBar menus{this};
    EditorHost host;
    ModelessWindows windows;
    tube_layout::MarkerWait layoutWait{this, "MarkerTimer"};

    /// A menu item that performs a command on this window.
    MenuRow item(std::string name, std::string caption, Command run);
    /// However the command ends, the signs of work are put away.
    void perform(const Command& run);
    /// Whether a command is under way, with its dialog open or its generator running.
    bool busy() const { return busy_; }

    /// An item that this program lacks is passed over.
    void enable(std::string_view name, bool enabled);
    /// Sets the data-input items from the project, and withdraws the component drawings.
    void UpdateMenuState();
    /// Sets the runs that need a tube layout.
    void offerRuns(bool hasLayout);

    /// Asks the designer to wait until the command has ended.
    void showWork(bool withRunningText);
    /// Leaves only the signs that belong to a tube layout on its way through AutoCAD.
    void settle();

    /// Writes the project file, which leaves the changed flag alone.
    void writeProject() const;
    void writeInputs() { writeInputs(project); }
    void writeInputs(Project& written);

    /// Before the first file that the command writes for its generators. The run lies on the open project.
    void startRun(const std::function<void()>& clear = {});
    /// For a command that goes on from what this copy's last run left: false, holding nothing, if another
    /// program has run there since. Like `startRun`, it tells `lastRun` of the hold before anything else of it
    /// can fail, so that the note names the project again where this copy holds a good run of it.
    bool resumeRun();
    /// `startRun` for a run of the assembly generator on the open project: from here on, what the last one
    /// left counts for no project until this one has succeeded.
    void startAssemblyRun(const std::function<void()>& clear);
    /// For a command that goes on from what the assembly generator left: fails, saying why, unless that is the
    /// open project's (`AssemblyRun::resume`), and no other program has run since.
    void resumeAssemblyRun(std::string_view rerun) {
        lastRun.resume(ProjectFileName, rerun, [this] { return resumeRun(); });
    }
    /// Runs a generator. False if it has left an error file, or a signal has ended it, which has then been
    /// shown; that ends the run, and where a signal ended the assembly generator, its run goes on from no
    /// project.
    bool RunAndWait(std::string_view generator, const Texts& arguments = {});

private:
    void runText(bool running);

    Label waitText_{this, "Label3", "正在进行数据处理,请等待..."};
    Label title_{this, "Title", profile.KindCaption};
    Panel strip_{this, "Picture1"};
    RunningText runningText_{this, "Label2", profile.runs.runningText, profile.runs.lap};
    Timer textTimer_{this, "Timer1", 200};
    bool busy_ = false;
};

} // namespace korvex::exchangers
