#include "sphere/run_menu.h"

#include "forms/desktop.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "sphere/connection_parts_dialog.h"

namespace korvex::sphere {

void RunMenu::addItems() {
    for (const Drawing& drawing : drawings_) {
        MenuRow row = drawing.kind == Drawing::Submenu
                          ? submenu(drawing.name, drawing.caption, {})
                          : command(drawing.name, drawing.caption, [this, &drawing] { draw(drawing); });
        row.visible = drawing.code == 0;
        menus_.addTo(drawing.parent, row);
    }
}

void RunMenu::ShowPartMenus() {
    const Path list = installation_.WorkDir / "jt.inf";
    if (!fileExists(list)) return;

    const std::set<int> codes = readDrawingCodes(list);
    menus_["Component"].setVisible(true);
    for (const Drawing& drawing : drawings_)
        if (codes.contains(drawing.code)) menus_[drawing.name].setVisible(true);
}

void RunMenu::HidePartMenus() {
    menus_["Component"].setVisible(false);
    for (const Drawing& drawing : drawings_) menus_[drawing.name].setVisible(drawing.code == 0);
}

RunLock RunMenu::holdForRun() const {
    RunLock held = generators_.holdForRun();
    (void)records_.holdForRun(); // writes the work file; the lock stays with the hold above
    if (!runFiles_.fastenerList.bytes())
        if (const std::string stored = storedFastenerList(records_); !stored.empty())
            replaceFile(runFiles_.fastenerList.file(), stored); // whole, as the list is handed on
    return held;
}

RunLock RunMenu::holdForDrawing() const {
    // A drawing goes on from the open project's general run, as this copy made or restored it. Whatever
    // else the working directory holds is the last run's, of whichever project or program.
    runFiles_.intermediates.require(project_.ProjectFileName);
    RunLock held = holdForRun();
    runFiles_.writeForRun();
    return held;
}

void RunMenu::drawAssembly() {
    const RunLock held = holdForRun();
    runFiles_.beginGeneralRun(project_.ProjectFileName);
    // A failed run is none of the project's: nothing of it is kept, and no drawing goes on from it.
    if (!runChecked("AssemblyGen", {})) return;
    runFiles_.intermediates.keepTheGeneralRun();
    StartAcad();
}

void RunMenu::draw(const Drawing& drawing) {
    if (drawing.kind == Drawing::Idle) return;
    const RunLock held = holdForDrawing();
    if (drawing.kind != Drawing::Part && counted_.insert(drawing.name).second) ++RunCount;
    if (drawing.kind != Drawing::PolePlate)
        RunGenerator(drawing.generator, drawing.arguments);
    else if (!runChecked(drawing.generator, drawing.arguments))
        return; // what it left stays unkept
    runFiles_.intermediates.keepWhatTheRunLeft();
    StartAcad();
}

bool RunMenu::runChecked(std::string_view generator, const Texts& arguments) const {
    generators_.removeErrorFile();
    RunGenerator(generator, arguments);
    return !generators_.errorLines();
}

void RunMenu::RunGenerator(std::string_view generator, const Texts& arguments) const {
    const BusyPointer busy;
    generators_.run(generator, arguments);
}

void RunMenu::StartAcad() {
    ShowPartMenus(); // first, because the drawings can be made even where AutoCAD is missing
    generators_.startAcad();
}

} // namespace korvex::sphere
