#include "vessels/horizontal/drawing_runs.h"

#include "forms/messages.h"
#include "forms/window.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "shared/suite/pub_data.h"

namespace korvex::dovi {
namespace {

const std::string indent(12, ' '), spacer(6, ' '), failed = "数据错误：";
constexpr auto errorFile = "error", datumFile = "errid", runLog = "runinfo";

PubDataRecord componentRecordOf(const MainData& main, const PipeLinkRec& link) {
    // Scale, sheet and pipe series are the same for every vessel; the generators expect them so.
    return {.PubKind = 1,
            .PubDN = toInt16(main.ShellDN),
            .PubShellThickness = toInt16(main.ShellThick),
            .PubShellHeight = roundedValue(main.ShellLength),
            .PubHead1Thickness = toInt16(main.HeadThick),
            .PubHead2Code = 1,
            .PubScale = 1,
            .PubTitleCode = 2,
            .PubBoltStd = link.BoltStandard,
            .PubNutStd = link.NutStandard,
            .PubBoltMat = link.BoltMaterial,
            .PubNutMat = link.NutMaterial,
            .PubGasketStd = link.GasketStandard,
            .PubGasketMat = link.GasketMaterial,
            .PubGasketThickness = toInt16(numberValue(link.GasketThickness))};
}

} // namespace

DrawingRuns::DrawingRuns(Project& project, Window& window, LogBox& log)
    : project_(project), window_(window), log_(log), generators_(project.installation, "Dovi") {
    log.onDoubleClick = [this] { listRunLog(); };
}

void DrawingRuns::drawGeneral() {
    const Path& workDir = project_.installation.WorkDir;
    const RunLock held = holdForRun();
    // The fastener list and the component record are the general drawing's alone, written before its generator
    // whatever that then does.
    PipeLinkRec link = loadConnectionParts(project_.records);
    WriteBoltList(workDir, link, project_.main().series);
    const PubDataRecord component = componentRecordOf(project_.main(), link);

    project_.saveTo(project_.ProjectFileName);
    writePubData(workDir, component);
    const bool ended =
        generate("  正在形成卧式容器总图,请稍候......", "GeneralDrawing", {project_.ProjectFileName.text()});
    onGenerated();
    // A failure that the generator reports leaves what it got to and the open project's earlier files, which
    // its component drawings go on from; one that a signal ended may have cut its files short.
    if (!ended) project_.drawn.discard();
    if (!ended || listFailures()) return;

    project_.drawn.succeed();
    listRunLog();
    // The lock is kept while the question waits, so that AutoCAD finds what this run made.
    if (ask("卧式容器总图数据处理已完成，现在是否进入AutoCAD ?", Choices::YesNo) == Answer::Yes)
        startAcad("卧式容器总图");
}

void DrawingRuns::drawComponent(const ComponentDrawing& drawing) {
    // Its generator is named no project: it goes on from what the last general drawing left.
    const RunLock held = holdForRun(true);
    const std::string name = std::string{drawing.nameInMessages} + "零部件图";
    project_.saveTo(project_.ProjectFileName);
    if (generate(indent + "正在形成" + name + ",请稍候......", drawing.generator, {}) && !listFailures())
        startAcad(name);
}

RunLock DrawingRuns::holdForRun(bool resumes) {
    const std::string project = project_.ProjectFileName.text();
    std::optional<RunLock> held;
    if (resumes) {
        project_.drawn.require(project_.ProjectFileName);
        held = generators_.holdForResumedRun(project);
        if (!held) throw project_.drawn.overwritten();
        project_.drawn.held(project_.ProjectFileName);
    } else {
        held = generators_.holdForRun(project);
        project_.drawn.begin(project_.ProjectFileName);
        // Only a general drawing writes its log, which is read after a success; one that writes none then
        // lists nothing, not the log of another project's drawing.
        removeFile(project_.installation.WorkDir / runLog);
    }
    (void)project_.records.holdForRun(); // writes the working copy; the lock stays with the hold above
    return std::move(*held);
}

bool DrawingRuns::generate(const std::string& progress, std::string_view generator, const Texts& arguments) {
    generators_.removeErrorFile(errorFile);
    generators_.removeErrorFile(datumFile);
    project_.state = FileState::Opened;

    log_.setItems({spacer, progress, spacer});
    log_.setVisible(true);
    window_.repaint();
    try {
        generators_.run(generator, arguments);
    } catch (const KilledGenerator& killed) {
        log_.add(killed.what()); // below the progress, where the generators' own failures are listed
        return false;
    } catch (const Failure&) {
        log_.setVisible(false);
        throw;
    }
    return true;
}

bool DrawingRuns::listFailures() {
    const Path errors = project_.installation.WorkDir / errorFile,
               datum = project_.installation.WorkDir / datumFile;
    if (!fileExists(errors) && !fileExists(datum)) return false;

    std::string heading = failed;
    if (fileExists(datum))
        if (ItemReader reader{datum}; !reader.atEnd()) heading += reader.text();
    log_.add(heading);
    listItems(errors);
    return true;
}

void DrawingRuns::listItems(const Path& file) {
    if (!fileExists(file)) return;
    for (ItemReader reader{file}; !reader.atEnd();) log_.add(reader.text());
}

void DrawingRuns::listRunLog() {
    listItems(project_.installation.WorkDir / runLog);
    for (int line = 0; line < log_.count(); ++line)
        if (!log_.item(line).empty()) log_.highlight(line);
}

void DrawingRuns::startAcad(const std::string& drawing) {
    log_.add(indent + "正在启动 ACAD，显示" + drawing + "......");
    window_.repaint();
    generators_.startAcad();
    log_.setVisible(false);
}

} // namespace korvex::dovi
