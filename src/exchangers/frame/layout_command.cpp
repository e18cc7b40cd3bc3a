#include "exchangers/frame/layout_command.h"

#include "exchangers/frame/dialogs.h"
#include "exchangers/frame/file_commands.h"
#include "exchangers/inputs/layout_files.h"
#include "formats/numbers.h"
#include "platform/processes.h"
#include "shared/tube_layout/results.h"

#include <memory>
#include <utility>

namespace korvex::exchangers {
namespace {

using namespace tube_layout;

/// A layout on its way through AutoCAD.
struct Edit {
    bool isNew;
    /// The project as it was handed over: the layout rests on these sizes, whatever is typed meanwhile.
    Project project;
};

std::string modeLetter(const MainWindow& frame) {
    return frame.profile.hasUTubes() ? "u" : "g";
}

void finishEdit(MainWindow& frame, Edit edit) {
    const Path& workDir = frame.installation.WorkDir;
    const LayoutOptions& options = frame.profile.layout;
    setPatFile(edit.project, patFile(frame.project)); // it follows a Save As

    // The edit goes into the layout file in any case, also where the hold cannot note itself; the processing
    // needs what the layout generators of this copy's own run have left.
    bool resumes = false;
    try {
        resumes = frame.resumeRun();
    } catch (const Failure&) {
        readBackLayout(workDir, edit.project);
        throw;
    }
    readBackLayout(workDir, edit.project);
    if (!resumes) {
        removeMarker(workDir);
        throw rerunNeeded("布管图文件");
    }
    if (!frame.RunAndWait("LayoutProcessor", {patFile(frame.project).text(), modeLetter(frame)})) return;
    takeLayoutResults(workDir, frame.project);
    frame.runs.end();
    frame.offerRuns(true);

    // If the save fails, the results are a change that is still to be saved.
    const bool wasSaved = std::exchange(frame.DataSaved, false);
    frame.writeProject();
    frame.DataSaved = wasSaved;

    if (!(edit.isNew && options.newLayoutKeepsMarker)) removeMarker(workDir);
    frame.settle();
    tell(edit.isNew && options.newLayoutDone ? *options.newLayoutDone : "布管图数据处理已完成");
}

/// `told` once a file in the way of the lock has been named.
void awaitEdit(MainWindow& frame, const Edit& edit, bool told = false) {
    frame.layoutWait.start(frame.installation.WorkDir, [&frame, edit, told] {
        // Until the other command, or another program's run, has ended.
        if (frame.busy() || frame.runs.otherRuns()) return awaitEdit(frame, edit, told);
        // A file in the way of the lock or of its note is waited out too, since the edit must not be lost:
        // the designer is told once what to move.
        if (const std::string obstacle = frame.runs.obstacle(); !obstacle.empty()) {
            if (!told) tell(obstacle);
            return awaitEdit(frame, edit, true);
        }
        frame.perform([&edit](MainWindow& window) { finishEdit(window, edit); });
    });
}

/// `held` is the run that made the layout script: it is held until AutoCAD has started on that script or
/// the hand-off has been put away, so that no other program's run replaces the script meanwhile.
void showHandOff(MainWindow& frame, bool isNew, const std::shared_ptr<RunLock>& held) {
    const Project& project = frame.project;
    const std::string note = (project.hasUTubes() ? "您输入的拉杆直径是：" : "您所输入的拉杆直径是") +
                             numberText(project.tieRods.TieRodDiameter);
    const auto start = [&frame, isNew, held] {
        const int diameter = frame.project.tieRods.TieRodDiameter;
        frame.runs.writeInputs(
            [diameter](const WorkDirRuns::Stage& stage) { writeTieRodDiameter(stage.directory, diameter); });
        prepareEdit(frame.installation.WorkDir, patFile(frame.project));
        frame.generators.startAcad();
        held->release();
        awaitEdit(frame, {isNew, frame.project});
    };
    frame.windows.show(handOffKey, [&] {
        auto window = makeHandOff(isNew ? "beforesheet" : "beforesheetZY", note, start);
        window->onClosed = [&frame, held] {
            held->release();
            frame.settle();
        };
        return window;
    });
}

// These two give nothing if a generator has failed or refused, which the designer has been told.

std::optional<LayoutStart> NewTubeLayout(MainWindow& frame) {
    const Path& workDir = frame.installation.WorkDir;
    frame.generators.removeErrorFile("information.txt");
    if (!frame.RunAndWait("LayoutInput") || !frame.RunAndWait("LayoutGenerator", {modeLetter(frame)}))
        return {};
    if (const auto refusal = readLayoutRefusal(workDir)) {
        frame.runs.end();
        tell(*refusal);
        return {};
    }
    return LayoutStart{readCutDistance(workDir),
                       frame.profile.layout.holesPerTube * readInitialTubeCount(workDir)};
}

std::optional<LayoutStart> readExistingLayout(MainWindow& frame) {
    const Path& workDir = frame.installation.WorkDir;
    if (!frame.RunAndWait("LayoutInput") ||
        !frame.RunAndWait("LayoutReader", {patFile(frame.project).text(), modeLetter(frame)}))
        return {};
    LayoutStart start;
    if (!frame.profile.layout.editKeepsCutDistance) start.cutDistance = readCutDistance(workDir);
    const LayoutCounts counts = readLayoutCounts(workDir, CountsEnd::AtTubes);
    start.tubes = counts.tubes;
    start.tieRods = static_cast<int>(counts.tieRods.size());
    return start;
}

/// False if the designer has cancelled. A save that is not asked for comes last, and so holds what writing
/// the inputs has brought up to date.
bool saveAndWriteInputs(MainWindow& frame) {
    const RunOptions& options = frame.profile.runs;
    const bool unasked = options.beforeLayout == SaveFirst::Unasked;
    if (!unasked && !saveFirst(frame, options.beforeLayout)) return false;
    frame.startRun();
    frame.showWork(options.runsTextThroughout);
    frame.writeInputs();
    if (unasked) frame.writeProject();
    frame.runs.end();
    return true;
}

} // namespace

void editTubeLayout(MainWindow& frame) {
    // No result of an earlier run is to be read, whichever program has left it.
    const auto removeResults = [&frame] { removeLayoutResults(frame.installation.WorkDir); };
    frame.windows.close(handOffKey);
    frame.startRun();
    removeResults();
    frame.runs.end();
    if (!saveAndWriteInputs(frame)) return;

    const bool laidOut = hasLayoutFile(frame.project);
    // Before the question, since neither answer could go through with such a name: Yes hands it to the
    // reader, and No could not write the new layout there once AutoCAD is done.
    if (laidOut) refuseToHandOver(patFile(frame.project));
    const Answer modify =
        laidOut ? ask("布管数据文件已生成，要修改吗？\n\n选‘是’修改，‘否’重新生成。", Choices::YesNoCancel)
                : Answer::No;
    if (modify == Answer::Cancel) return;
    const bool isNew = modify == Answer::No;

    // While the question waited, another program may have run.
    frame.startRun(removeResults);
    const std::optional<LayoutStart> start = isNew ? NewTubeLayout(frame) : readExistingLayout(frame);
    if (!start) return;
    writeLayoutScript(frame.installation.WorkDir, frame.project, *start);
    const auto held = std::make_shared<RunLock>(frame.generators.holdForRun());
    frame.runs.end();
    showHandOff(frame, isNew, held);
}

} // namespace korvex::exchangers
