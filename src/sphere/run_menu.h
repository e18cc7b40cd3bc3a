#pragma once

#include "formats/records.h"
#include "forms/menus.h"
#include "shared/suite/generators.h"
#include "sphere/drawings.h"
#include "sphere/run_files.h"

namespace korvex::sphere {

/// Runs the generators, and offers the component drawings that they list.
class RunMenu {
public:
    RunMenu(MenuBar& menus, const Installation& installation, const Generators& generators,
            const RecordFile& records, RunFiles& runFiles)
        : menus_(menus), installation_(installation), generators_(generators), records_(records),
          runFiles_(runFiles) {}

    /// The steps since start-up that make progress worth saving.
    int RunCount = 0;

    /// Fills the submenu `Component`.
    void addItems();
    /// Adds what "jt.inf" lists to the items already shown.
    void ShowPartMenus();
    void HidePartMenus();

    void drawAssembly();

private:
    void draw(const Drawing& drawing);
    /// Takes the run lock and writes the work file and what this copy keeps for its generators.
    [[nodiscard]] RunLock holdForRun() const;
    /// `holdForRun` for a component drawing, which goes on from the general run. Fails where this copy keeps
    /// nothing of the open project's.
    [[nodiscard]] RunLock holdForDrawing() const;
    void runChecked(std::string_view generator, const Texts& arguments);
    void RunGenerator(std::string_view generator, const Texts& arguments) const;
    void StartAcad();

    MenuBar& menus_;
    const Installation& installation_;
    const Generators& generators_;
    /// The open project's.
    const RecordFile& records_;
    RunFiles& runFiles_;
    const std::vector<Drawing> drawings_ = componentDrawings();
    std::set<std::string> counted_;
};

} // namespace korvex::sphere
