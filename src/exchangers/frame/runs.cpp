#include "exchangers/frame/runs.h"

#include "exchangers/frame/block_commands.h"
#include "exchangers/frame/component_drawings.h"
#include "exchangers/frame/file_commands.h"
#include "exchangers/frame/layout_command.h"
#include "exchangers/inputs/component_record.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "shared/suite/pub_data.h"

namespace korvex::exchangers {
namespace {

/// What the assembly generator leaves for the commands after it. A run that leaves one of them out must not
/// pass off an earlier run's, perhaps of another project, as its own: without it, no drawing is listed, and
/// the shared component record takes the scale 1 and no equipment flange.
void removeAssemblyResults(const MainWindow& frame) {
    const Path& workDir = frame.installation.WorkDir;
    removeFile(workDir / "jt.inf");
    if (frame.profile.runs.borrowsScale) return; // which writes no record, and so reads neither
    removeFile(workDir / "hh.dat");
    removeFile(workDir / "sbfl.sj");
}

void startAssemblyRun(MainWindow& frame) {
    frame.startAssemblyRun([&frame] { removeAssemblyResults(frame); });
}

/// False if the run has failed, which the designer has been told.
bool runAssemblyGenerator(MainWindow& frame, Texts arguments = {}) {
    const Path layout = patFile(frame.project);
    refuseToHandOver(layout); // Bundlook names it without a drive, which Generators::run does not look at
    arguments.insert(arguments.begin(), layout.text());
    if (!frame.RunAndWait("Assembly", arguments)) return false;
    frame.lastRun.succeed();
    return true;
}

/// Also after a failure: the generator may have got as far as some of the components.
void offerComponents(MainWindow& frame) {
    frame.enable("Component", true);
    com_next_menu(frame);
}

void runAssembly(MainWindow& frame) {
    confirmRequirements(frame);
    if (!saveFirst(frame, frame.profile.runs.beforeAssembly)) return com_next_menu(frame);

    startAssemblyRun(frame);
    frame.showWork(false);
    frame.writeInputs();
    const bool drawn = runAssemblyGenerator(frame);
    noteLastProject(frame);
    offerComponents(frame);
    if (!drawn) return;
    if (!frame.profile.runs.borrowsScale) Write_PubData_Disk(frame.installation.WorkDir, frame.project);
    frame.generators.startAcad();
    frame.runs.end();
}

/// The view is to fit into the drawing of the equipment that was last assembled. A project that has no
/// sheet size of its own keeps what it has borrowed.
void writeInputsWithBorrowedScale(MainWindow& frame) {
    const PubDataRecord record = readPubData(frame.installation.WorkDir);
    Project lent = frame.project;
    lent.title.SheetSizeCode = record.PubTitleCode;
    lent.title.ScaleDenominator = record.PubScale == 0 ? 1 : record.PubScale;
    frame.writeInputs(lent);

    if (const TitleBlock& own = frame.project.title; own.SheetSizeCode != 0) {
        lent.title.SheetSizeCode = own.SheetSizeCode;
        lent.title.ScaleDenominator = own.ScaleDenominator;
    }
    frame.project = std::move(lent);
}

} // namespace

void lbjsj_prog(MainWindow& frame, const Texts& moreArguments) {
    const RunOptions& options = frame.profile.runs;
    if (!saveFirst(frame, options.beforeComponentData)) return com_next_menu(frame);

    startAssemblyRun(frame);
    frame.showWork(options.runsTextThroughout);
    if (options.borrowsScale && fileExists(pubDataFile(frame.installation.WorkDir)))
        writeInputsWithBorrowedScale(frame);
    else
        frame.writeInputs();
    runAssemblyGenerator(frame, moreArguments);
    if (options.componentDataNotesProject) noteLastProject(frame);
    offerComponents(frame);
}

MenuRow runMenu(MainWindow& frame, const MenuRows& more) {
    MenuRows rows{frame.item("Asemble", "总  图", runAssembly).disabled(),
                  frame.item("tube_pattern", "布管图文件", editTubeLayout),
                  frame.item("lbjsj", "零部件数据", [](MainWindow& window) { lbjsj_prog(window); }),
                  componentMenu(frame)};
    rows.insert(rows.end(), more.begin(), more.end());
    return submenu("Drawingss", "运行", rows);
}

} // namespace korvex::exchangers
