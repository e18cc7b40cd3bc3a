#pragma once

#include "forms/menus.h"
#include "shared/suite/generators.h"
#include "shared/suite/project_run.h"
#include "towers/tower.h"

namespace korvex {
class PictureBox;
}

namespace korvex::towers {

struct DrawingStep;
class ProjectFiles;

/// Runs the drawing's generator and goes on to the next drawing.
void plainStep(DrawingStep& step);
/// As plainStep, but does nothing at all if the component has been deleted since the assembly run.
void stepIfPresent(DrawingStep& step);

struct Drawing {
    std::string name, caption;
    /// Its key in Programs.ini.
    std::string generator;
    std::function<void(DrawingStep&)> step = plainStep;
};

/// The drawings of one component, made in their order and each once after an assembly run.
struct DrawingSequence {
    /// Whether the tower has the component.
    std::function<bool(const Tower&)> present;
    std::vector<Drawing> drawings;
    /// A sequence of one drawing has no submenu.
    std::string submenu{}, caption{};
    bool hidden = false;
};

/// For a component whose count is at least 1.
std::function<bool(const Tower&)> counted(FieldAt count);
DrawingSequence skirtDrawings();

/// What the tray generator has said of a double-pass tray's plates.
struct TpValues {
    double Plate1 = 0, Plate2 = 0;
    int CutCount = 0;
};

/// One drawing command under way.
struct DrawingStep {
    const Tower& tower;
    const Generators& generators;
    MenuBar& menus;
    PictureBox& status;
    const DrawingSequence& sequence;
    int position;
    /// Kept from one command of the sequence to the next.
    TpValues& plates;

    const Drawing& drawing() const { return sequence.drawings[position]; }
    bool present() const { return sequence.present(tower); }

    void announce(std::string_view caption);
    /// Announces the drawing, runs a generator and starts AutoCAD.
    void ExeAcad(std::string_view generator, std::string_view caption);
    void run(std::string_view generator) { ExeAcad(generator, drawing().caption); }
    void run() { run(drawing().generator); }

    void disable();
    void enable(int other);
    void closeSequence();
    /// Disables this drawing, and enables the next or closes the sequence.
    void advance(bool goesOn = true);
};

/// The items of the component-drawing menu. They go on from what the first stage left in the working
/// directory, so they draw only the project of this copy's last first stage that succeeded, while it is
/// open, and only while no other program or copy has run there since.
class ComponentDrawings {
public:
    ComponentDrawings(const std::vector<DrawingSequence>& sequences, const Tower& tower,
                      const ProjectFiles& files, const Generators& generators, MenuBar& menus,
                      PictureBox& status);

    MenuRows menuRows();
    /// Once the first stage has run, whatever it reported: offers the first drawing of each component that
    /// the tower has.
    void restart();
    /// The first stage begins and succeeds here, and the file commands tell it of a project that takes
    /// the name of the one it ran for.
    ProjectRun& lastRun() { return lastRun_; }

private:
    const std::vector<DrawingSequence>& sequences_;
    const Tower& tower_;
    const ProjectFiles& files_;
    const Generators& generators_;
    MenuBar& menus_;
    PictureBox& status_;
    std::map<const DrawingSequence*, TpValues> plates_;
    ProjectRun lastRun_{tower_.installation.WorkDir};
};

} // namespace korvex::towers
