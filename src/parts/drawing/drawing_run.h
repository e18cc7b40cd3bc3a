#pragma once

#include "parts/hand_off/component_programs.h"

namespace korvex::parts {

struct Drawing {
    /// The roles of the generators that run before it.
    Texts generators;
    /// Follows the drawing name, in the script and in the file's name.
    std::string suffix;
};

/// What stands in the script behind a drawing's save line.
enum class Closing {
    Nothing, ///< AutoCAD stays open on the last drawing
    End,
    EndAndEmptyLine
};

/// One run of Partova, and the step that its plans are made of.
struct DrawingRun {
    const Installation& installation;
    ComponentType type;
    int ShellDN;
    std::string DrawingName;
    ComponentPrograms programs{installation, type, ShellDN};

    void calculate() const { programs.StartCalc(CalcForm::Numbered); }
    /// Runs the generators, adds the save lines to the script and waits for AutoCAD.
    void draw(const Drawing& drawing, Closing closing) const;
    /// The last of these is the last of the run.
    void drawAll(const std::vector<Drawing>& drawings) const;
};

} // namespace korvex::parts
