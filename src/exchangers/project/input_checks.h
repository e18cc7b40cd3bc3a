#pragma once

#include "exchangers/project/project.h"

namespace korvex::exchangers {

/// How the tube-layout file stands to the project.
enum class LayoutFileState {
    Missing, ///< the layout has to be made before the assembly drawing
    Matches, ///< the assembly drawing can be made, and the layout need not be
    Differs  ///< told among the faults; the menu stays as it is
};

struct InputCheck {
    Texts faults; ///< the entries of the fault list; none if the data are complete
    LayoutFileState layout = LayoutFileState::Missing;
};

/// The checks of a U-tube project.
InputCheck CheckInputData(const Project& project);

} // namespace korvex::exchangers
