#pragma once

#include "formats/records.h"
#include "forms/menus.h"
#include "shared/suite/generators.h"
#include "sphere/drawings.h"
#include "sphere/project.h"
#include "sphere/run_files.h"

namespace korvex::sphere {

/// Runs the generators, and offers the component drawings that they list.
class RunMenu {
public:
    RunMenu(MenuBar& menus, const Installation& installation, const Generators& generators,
            const Project& project, RunFiles& runFiles)
        : menus_(menus), installation_(installation), generators_(generators), project_(project),
          records_(project.records), runFiles_(runFiles) {}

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
    /// Takes the run lock and writes the work file and the fastener list for the generators.
    [[nodiscard]] RunLock holdForRun() const;
    /// `holdForRun` for a component drawing, which goes on from the general run, with what this copy keeps
    /// of it. Fails where it keeps nothing of the open project's.
    [[nodiscard]] RunLock holdForDrawing() const;
    /// Whether the generator has ended without the error file.
    bool runChecked(std::string_view generator, const Texts& arguments) const;
    /// Fails where the generator cannot start, or where a signal ended it.
    void RunGenerator(std::string_view generator, const Texts& arguments) const;
    void StartAcad();

    MenuBar& menus_;
    const Installation& installation_;
    const Generators& generators_;
    const Project& project_;
    /// The open project's.
    const RecordFile& records_;
    RunFiles& runFiles_;
    const std::vector<Drawing> drawings_ = componentDrawings();
    std::set<std::string> counted_;
};

} // namespace korvex::sphere
