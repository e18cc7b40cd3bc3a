#include "vessels/upright/drawing_runs.h"

#include "forms/window.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace korvex::vessels {
namespace {

constexpr auto errorFile = "error";

float drawingScale(const Path& workDir) {
    const Path file = workDir / "hh.dat";
    const float denominator = ItemReader{file}.single();
    if (denominator == 0) throw Failure("文件 " + file.text() + " 中的绘图比例为 0。");
    return 1 / denominator;
}

} // namespace

/// Shows the busy text for as long as it lives.
class DrawingRuns::Busy {
public:
    explicit Busy(DrawingRuns& runs) : runs_(runs) {
        runs.errors_.setVisible(false);
        runs.status_.setVisible(true);
        runs.busyTimer_.start();
        runs.busyTimer_.onTick();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() {
        runs_.status_.setVisible(false);
        runs_.busyTimer_.stop();
    }

private:
    DrawingRuns& runs_;
};

DrawingRuns::DrawingRuns(Window* window, MenuBar& menus, const Profile& profile, Vessel& vessel,
                         ProjectRun& lastRun)
    : window_(window), menus_(menus), profile_(profile), vessel_(vessel), lastRun_(lastRun) {
    errors_.setVisible(false);
    status_.setVisible(false);
    status_.setBackground(colours::lightYellow);
    status_.enlarge(1.3);
    status_.sink();
    busyTimer_.onTick = [this] {
        status_.setText(profile_.busyText);
        window_->repaint();
    };
}

MenuRow DrawingRuns::menu() {
    MenuRow components = submenu("Component", "零部件", menuRows(profile_.drawings));
    components.enabled = !profile_.drawingsAwaitAssembly;
    return submenu("Drawing", "运行",
                   {command("Asemble", "总图", [this] { drawAssembly(); }).withShortcut("Ctrl+A").disabled(),
                    separator("Drawing_Line"), components});
}

Item DrawingRuns::view() {
    return Column{errors_, status_};
}

MenuRows DrawingRuns::menuRows(const std::vector<DrawingRow>& rows) {
    MenuRows items;
    for (const DrawingRow& row : rows) {
        items.push_back(row.rows.empty() ? command(row.name, row.caption, [this, &row] { drawComponent(row); })
                                         : submenu(row.name, row.caption, menuRows(row.rows)));
        items.back().enabled = row.enabledAtStart;
    }
    return items;
}

void DrawingRuns::drawAssembly() {
    const AssemblyRules& rules = profile_.assembly;
    const Path& workDir = vessel_.installation.WorkDir;
    const auto held = holdForRun(Run::Assembly);
    // Only here: every other run leaves the list that is there, another program's too.
    profile_.assembly.writeBoltList(vessel_);
    if (rules.setsDrawingsAfterFailure) offerDrawings(profile_.drawings);

    const Busy busy{*this};
    for (const std::string& stale : rules.staleFiles) removeFile(workDir / stale);
    const Ending ending = runChain({"Assembly1", "Assembly2", "Assembly3"});
    // What a program that a signal ended has left may be cut short, so nothing goes on from it. Otherwise the
    // working directory holds what this run and the last good one of the project left.
    if (ending == Ending::Killed) lastRun_.discard();
    if (ending != Ending::Done) return;
    // A run that left no scale has failed as one that left an error file has: AutoCAD is not started.
    const float scale = drawingScale(workDir);
    generators_.startAcad();

    // Written only here, so that it keeps what another program's run wrote until this one succeeds.
    writePubData(workDir, rules.componentRecord(vessel_, scale));
    lastRun_.succeed();
    offerDrawings(profile_.drawings);
}

void DrawingRuns::drawComponent(const DrawingRow& row) {
    const auto held = holdForRun(row.standsAlone ? Run::Alone : Run::FollowOn);
    for (const std::string& item : row.unlocks) menus_[item].setEnabled(true);
    const Busy busy{*this};
    if (runChain(row.programs) == Ending::Done) generators_.startAcad();
}

RunLock DrawingRuns::holdForRun(Run run) {
    const std::string project = vessel_.ProjectFileName.text();
    std::optional<RunLock> held;
    if (run == Run::FollowOn) {
        lastRun_.require(vessel_.ProjectFileName);
        held = generators_.holdForResumedRun(project);
        if (!held) throw lastRun_.overwritten();
    } else {
        held = generators_.holdForRun(project);
    }
    if (run == Run::Assembly)
        lastRun_.begin(vessel_.ProjectFileName);
    else
        lastRun_.held(vessel_.ProjectFileName);
    (void)vessel_.records.holdForRun(); // writes the working copy; the lock stays with the hold above
    vessel_.stirrerInput.writeForRun();
    return std::move(*held);
}

DrawingRuns::Ending DrawingRuns::runChain(const Texts& programs) {
    const Path& workDir = vessel_.installation.WorkDir;
    generators_.removeErrorFile(errorFile);
    removeFile(workDir / "t.scr");
    for (const std::string& program : programs) {
        try {
            generators_.run(program);
        } catch (const KilledGenerator& killed) {
            errorList().add(killed.what()); // where the generators' own faults are listed
            return Ending::Killed;
        }
        if (fileExists(workDir / errorFile)) {
            listErrors();
            return Ending::Failed;
        }
    }
    return Ending::Done;
}

void DrawingRuns::listErrors() {
    ListBox& list = errorList();
    for (ItemReader reader{vessel_.installation.WorkDir / errorFile}; !reader.atEnd();) list.add(reader.text());
}

ListBox& DrawingRuns::errorList() {
    errors_.clear();
    errors_.setVisible(true);
    return errors_;
}

void DrawingRuns::offerDrawings(const std::vector<DrawingRow>& rows) {
    for (const DrawingRow& row : rows) {
        offerDrawings(row.rows);
        if (!row.present) continue;
        const bool present = row.present(vessel_.records);
        menus_[row.name].setEnabled(present);
        if (present) menus_["Component"].setEnabled(true);
    }
}

} // namespace korvex::vessels
