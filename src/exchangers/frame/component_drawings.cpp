#include "exchangers/frame/component_drawings.h"

#include "exchangers/frame/dialogs.h"
#include "exchangers/project/input_checks.h"
#include "platform/files.h"
#include "shared/tube_layout/results.h"

namespace korvex::exchangers {
namespace {

struct Drawing {
    /// As the assembly generator lists it; the menu item is named after it.
    std::string code;
    std::string caption;
    /// The end of the drawing file's name.
    std::string number;
    /// Keys of Programs.ini. Each runs only if the one before has succeeded.
    Texts generators;
    Texts arguments = {};
    /// Offered whether or not it is listed.
    bool always = false;

    std::string item() const { return "nam" + code; }
};
using Drawings = std::vector<Drawing>;

constexpr auto bundleCode = "62", impingementPlateCode = "44";

Drawings fixedTubesheetDrawings(const std::string& tubesheet, const std::string& channel) {
    return {{tubesheet + "01", "管  板(一)", "04", {"Tubesheet"}, {"l"}},
            {tubesheet + "02", "管  板(二)", "05", {"Tubesheet"}, {"r"}},
            {channel + "01", "管  箱(一)", "02", {"FirstChannel1", "FirstChannel2"}},
            {channel + "02", "管  箱(二)", "03", {"SecondChannel1", "SecondChannel2"}},
            {"40", "膨胀节", "19", {"ExpansionJoint"}},
            {"41", "折流板", "06", {"Baffle"}},
            {"4201", "垫  片(一)", "17", {"Gasket"}, {"l"}},
            {"4202", "垫  片(二)", "18", {"Gasket"}, {"r"}},
            {"4301", "拉  杆(一)", "09", {"TieRod"}, {"l"}},
            {"4302", "拉  杆(二)", "10", {"TieRod"}, {"r"}},
            {impingementPlateCode, "防冲板", "16", {"ImpingementPlate"}},
            {"4501", "分程隔板(一)", "11", {"PassPartition"}, {"1"}},
            {"4502", "分程隔板(二)", "12", {"PassPartition"}, {"2"}},
            {"4503", "分程隔板(三)", "13", {"PassPartition"}, {"3"}},
            {"4504", "分程隔板(四)", "14", {"PassPartition"}, {"4"}},
            {"4505", "分程隔板(五)", "15", {"PassPartition"}, {"5"}},
            {"2301", "平  盖(一)", "07", {"FlatCover"}, {"l"}},
            {"2302", "平  盖(二)", "08", {"FlatCover"}, {"r"}}};
}

Drawings uTubeDrawings() {
    return {{"64", "管  箱", "02", {"Channel1", "Channel2"}},
            {"2301", "平  盖", "07", {"FlatCover"}, {"l"}},
            {"4501", "分程隔板", "10", {"PassPartition"}, {"1"}},
            {bundleCode, "管  束", "03", {"Bundle1", "Bundle2"}},
            {"6801", "管  板 ", "04", {"Tubesheet"}, {"u"}},
            {"6701", "折流板(一)", "05", {"Baffle"}, {"l"}},
            {"6702", "折流板(二)", "06", {"Baffle"}, {"r"}},
            {"4201", "垫  片(一)", "14", {"Gasket"}, {"L"}, true},
            {"4202", "垫  片(二)", "15", {"Gasket"}, {"r"}, true},
            {"4301", "拉  杆(一)", "08", {"TieRod"}, {"L"}},
            {"4302", "拉  杆(二)", "09", {"TieRod"}, {"r"}},
            {"65", "带肩双头螺柱", "11", {"ShoulderedStud"}},
            {"69", "滑  道", "13", {"SlideWay"}},
            {impingementPlateCode, "防冲板", "16", {"ImpingementPlate"}, {}, true},
            {"66", "防松支耳", "12", {"LockingLug"}}};
}

Drawings drawingsOf(const Profile& profile) {
    if (profile.hasUTubes()) return uTubeDrawings();
    return profile.data.construction.body == Body::Plain ? fixedTubesheetDrawings("60", "61")
                                                         : fixedTubesheetDrawings("38", "39");
}

Path lastProjectFile(const MainWindow& frame) {
    return frame.installation.WorkDir / "lastname.txt";
}

/// Offers either the component data or the drawings, once the project has passed the input check.
void PrepareRunMenu(MainWindow& frame) {
    const InputCheck check = CheckInputData(frame.project);
    if (check.layout != LayoutFileState::Differs) {
        frame.enable("Asemble", check.layout == LayoutFileState::Matches);
        frame.enable("tube_pattern", check.layout == LayoutFileState::Missing);
    }
    frame.windows.close("err_form");
    if (!check.faults.empty())
        return frame.windows.show("err_form", [&] { return makeFaultList(check.faults); });
    if (!fileExists(lastProjectFile(frame))) return frame.enable("Component", false);

    const bool upToDate = fileExists(frame.installation.WorkDir / "jt.inf") &&
                          trim(entryAt(readLines(lastProjectFile(frame)), 0)) == frame.ProjectFileName.text();
    frame.enable("Component", upToDate);
    frame.enable("lbjsj", !upToDate);
    if (upToDate) com_next_menu(frame);
}

bool ExeCom(MainWindow& frame, const Drawing& drawing) {
    frame.resumeAssemblyRun("总图");
    frame.showWork(true);
    for (const std::string& generator : drawing.generators)
        if (!frame.RunAndWait(generator, drawing.arguments)) return false;
    removeFile(frame.DwgPrefix + drawing.number + ".dwg");
    frame.generators.startAcad();
    frame.runs.end();
    frame.menus[drawing.item()].setChecked(true);
    return true;
}

void draw(MainWindow& frame, const Drawing& drawing) {
    const bool drawn = ExeCom(frame, drawing);
    if (drawing.code == bundleCode && frame.profile.runs.checksAfterBundle) {
        if (drawn) PrepareRunMenu(frame);
    } else if (drawing.generators.size() > 1) {
        com_next_menu(frame); // an assembly of its own lists further parts
    }
}

} // namespace

MenuRow componentMenu(MainWindow& frame) {
    MenuRows rows;
    for (const Drawing& drawing : drawingsOf(frame.profile))
        if (drawing.code != impingementPlateCode || frame.profile.runs.drawsImpingementPlate)
            rows.push_back(frame.item(drawing.item(), drawing.caption,
                                      [drawing](MainWindow& window) { draw(window, drawing); }));
    return submenu("Component", "零部件", rows).disabled();
}

void withdrawComponentDrawings(MainWindow& frame) {
    for (const Drawing& drawing : drawingsOf(frame.profile)) frame.enable(drawing.item(), drawing.always);
}

void com_next_menu(MainWindow& frame) {
    for (const std::string& code : tube_layout::readDrawingCodes(frame.installation.WorkDir))
        frame.enable("nam" + code, true);
}

void noteLastProject(const MainWindow& frame) {
    writeLines(lastProjectFile(frame), {frame.ProjectFileName.text()});
}

} // namespace korvex::exchangers
