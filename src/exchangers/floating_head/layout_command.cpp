#include "exchangers/floating_head/layout_command.h"

#include "exchangers/floating_head/dialogs/layout_instructions.h"
#include "exchangers/floating_head/inputs/layout_script.h"
#include "platform/files.h"
#include "shared/tube_layout/pattern_file.h"
#include "shared/tube_layout/results.h"

#include <fmt/core.h>

#include <cmath>

namespace korvex::floating_head {
namespace {

using namespace tube_layout;

/// Keeps the Run menu disabled while it lives, and beyond that for as long as AutoCAD has the layout.
class RunMenuLock {
public:
    explicit RunMenuLock(MainWindow& frame) : frame_(frame) { frame.menus["Drawing"].setEnabled(false); }
    RunMenuLock(const RunMenuLock&) = delete;
    RunMenuLock& operator=(const RunMenuLock&) = delete;
    ~RunMenuLock() {
        frame_.enableMenu(true);
        frame_.messages.setClosable(!frame_.layoutWait.waiting());
    }

private:
    MainWindow& frame_;
};

void addMessages(MainWindow& frame, const Texts& messages) {
    for (const std::string& message : messages) frame.messages.addMessage(message);
}

/// What is to be said once the generators have ended.
using Warning = std::optional<std::string>;

/// Takes the tie rods and the number of tubes that the generators have found.
Warning takeCounts(MainWindow& frame) {
    const LayoutCounts counts = readLayoutCounts(frame.installation.WorkDir, CountsEnd::AtTubes);
    Warning warning;
    if (std::ssize(counts.tieRods) > mostTieRods)
        warning = fmt::format("拉杆数量超限，请修改布管图。\n\n程序最多允许{}根，当前拉杆数为{}根。",
                              mostTieRods, counts.tieRods.size());

    std::vector<PointXY> positions;
    for (const auto& rod : counts.tieRods) positions.push_back({rod.x, rod.y});
    frame.FtHrqData.body.bundle.tubes.count = toInt16(counts.tubes);
    setTieRodPositions(frame.FtHrqData, positions);
    return warning;
}

void warn(const MainWindow& frame, const Warning& warning) {
    if (warning) tell(*warning, {.icon = frame.MessageStyle});
}

/// Has a new layout generated or the existing one read. False if the command is to stop.
bool prepareLayout(MainWindow& frame) {
    const Path layout = layoutFile(frame.FtHrqData);
    const Answer modify =
        fileExists(layout)
            ? ask("布管数据文件已生成，要修改吗？\n\n选‘是’修改，‘否’重新生成。", Choices::YesNoCancel)
            : Answer::No;
    if (modify == Answer::Cancel) return false;

    // While the question waited, another program may have run.
    frame.startRun();
    frame.tubeLayout.begin(frame.ProjectFileName);
    frame.generators.removeErrorFile("information.txt");
    if (modify == Answer::Yes)
        frame.generators.run("LayoutReader", {layout.text(), "f"});
    else
        frame.generators.run("LayoutGenerator", {"f"});

    if (const auto refusal = readLayoutRefusal(frame.installation.WorkDir)) {
        frame.tubeLayout.failed(frame.ProjectFileName);
        frame.runs.end();
        tell(*refusal);
        return false;
    }
    if (modify == Answer::No) removeFile(layout);
    frame.tubeLayout.made();
    return true;
}

void writeScript(MainWindow& frame) {
    const Path& workDir = frame.installation.WorkDir;
    const int initialTubes = readInitialTubeCount(workDir);
    const Warning warning = fileExists(layoutCountsFile(workDir)) ? takeCounts(frame) : Warning{};
    writeLines(workDir / "tzq.scr", layoutScript(frame.FtHrqData, initialTubes));
    // The lock is kept until AutoCAD has started on this script, or the designer has declined it.
    warn(frame, warning);
}

void postProcess(MainWindow& frame) {
    const Path& workDir = frame.installation.WorkDir;
    BundleBlock& bundle = frame.FtHrqData.body.bundle;
    const Path layout = layoutFile(frame.FtHrqData);

    addMessages(frame, {"修正隔板槽位置参数...", "这可能改变管板数据中的[隔板槽位置]数据。"});
    // What the post-processor works on. A new layout that was not taken to AutoCAD has none.
    if (!fileExists(layout)) {
        frame.withdrawDrawings();
        frame.runs.end(); // no generator runs while the message waits
        return tell("找不到" + layout.text() + "文件!", {.icon = Icon::Critical});
    }
    frame.resumeRun(layoutCommand);
    frame.generators.run("LayoutPostProcessor", {layout.text(), "f"});
    addMessages(frame,
                {"处理拉杆数量、拉杆坐标和换热管数量参数...", "这些参数您可以在[拉杆]和[换热管]数据中看到。"});

    const float groovePos = hasOffCentreGrooves(frame.FtHrqData.mainPara)
                                ? std::floor(readPartitionDistances(workDir, 1).front())
                                : bundle.tubesheet.groovePos;
    const std::int16_t cutDist = toInt16(readCutDistance(workDir));
    const Warning warning = takeCounts(frame);
    frame.runs.end();
    warn(frame, warning);
    bundle.tubesheet.groovePos = groovePos;
    bundle.baffles.cutDist = cutDist;

    if (bundle.tieRods.count < 1) tell("拉杆数量可能有误，请检查一下。", {.icon = frame.MessageStyle});
    frame.MessageStyle = Icon::Warning;
    tell(fmt::format("当前换热管数为{}根，拉杆数为{}根。", bundle.tubes.count, bundle.tieRods.count),
         {.icon = frame.MessageStyle});

    frame.saveProject();
    frame.messages.addMessage("布管处理已全部完成。");
    frame.menus["Asemble"].setEnabled(true);
    frame.menus["Component"].setEnabled(false);
}

/// A generator of the layout that did not end by itself fails it, and is told as the layout's other
/// failures are.
void tellIfKilled(MainWindow& frame, const std::function<void()>& run) {
    try {
        run();
    } catch (const KilledGenerator& killed) {
        frame.tubeLayout.failed(frame.ProjectFileName);
        frame.runs.end();
        frame.messages.showReport({killed.what()});
    }
}

/// `told` once a file in the way of the lock has been named.
void awaitEdit(MainWindow& frame, const LayoutParams& params, bool told = false) {
    frame.layoutWait.start(frame.installation.WorkDir, [&frame, params, told] {
        // An editor that is open now would store its older values over the results. Another program's run
        // would have the working directory.
        if (frame.busy() || frame.runs.otherRuns()) return awaitEdit(frame, params, told);
        // A file in the way of the lock or of its note is waited out too, since the edit must not be lost:
        // the designer is told once what to move.
        if (const std::string obstacle = frame.runs.obstacle(); !obstacle.empty()) {
            if (!told) tell(obstacle);
            return awaitEdit(frame, params, true);
        }

        frame.perform([&params](MainWindow& window) {
            const RunMenuLock lock{window};
            // The edit goes into the layout file in any case; the processing needs what the layout
            // generators of this copy's own run have left, which postProcess asks.
            window.resumeRun();
            ReadBackTubeLayout(window.installation.WorkDir, layoutFile(window.FtHrqData), params,
                               Spacing::Zones);
            removeMarker(window.installation.WorkDir);
            window.runs.end();
            tell("布管图文件已经形成");
            tellIfKilled(window, [&window] { postProcess(window); });
        });
    });
}

void handToAcad(MainWindow& frame) {
    const FtHrqRecord& data = frame.FtHrqData;
    const BundleBlock& bundle = data.body.bundle;
    frame.runs.writeInputs([&](const exchangers::WorkDirRuns::Stage& stage) {
        writeTieRodDiameter(stage.directory, bundle.tieRods.diam);
    });
    prepareEdit(frame.installation.WorkDir, layoutFile(data));
    frame.generators.startAcad();
    awaitEdit(frame, {data.mainPara.diameter, data.mainPara.tubeDiam, bundle.tubesheet.pitch,
                      bundle.tubesheet.pattern, bundle.tieRods.diam});
}

void layOut(MainWindow& frame) {
    frame.messages.clear();
    frame.enterWorkDir();
    // Judged before this run notes itself.
    const bool ownCounts = frame.tubeLayout.isHere(frame.ProjectFileName);
    frame.messages.addMessage("修改布管数据");
    frame.startRun();
    // Counts that another project's layout or another program left would pass for the open project's, here
    // and, once this run has noted the project, for the assembly, also after a restart: they go.
    if (!ownCounts) removeFile(layoutCountsFile(frame.installation.WorkDir));
    frame.writeInputs();
    frame.runs.end();
    frame.messages.addMessage("准备布管参数...");
    if (!prepareLayout(frame)) return;
    writeScript(frame);

    frame.messages.setClosable(false);
    addMessages(frame, {"处理布管参数...", "由于数据量较大,这个过程可能需要几分钟或更长",
                        "时间,请耐心等待。 如果在AutoCAD中修改完布管",
                        "图没有使用SHEET命令退出，请不要再等， 从[文", "件操作]菜单退出本程序重新运行。"});

    // Without the edit, the layout is processed as it stands.
    if (confirmLayoutEdit(frame.FtHrqData.body.bundle.tieRods.diam))
        handToAcad(frame);
    else
        postProcess(frame);
}

} // namespace

void editTubeLayout(MainWindow& frame) {
    const RunMenuLock lock{frame};
    tellIfKilled(frame, [&frame] { layOut(frame); });
}

} // namespace korvex::floating_head
