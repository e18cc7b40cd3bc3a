#pragma once

#include "shared/documents/requirements.h"

// The technical requirements of each family. The tables behind these functions give every slot its label.
// A field's number is the one it has in the project.

namespace korvex::documents {

/// Three groups of 21, 13 and 16 texts.
RequirementsForm towerRequirements();

/// Five groups of 19, 8, 14, 3 and 25 texts; {5, 18} is always empty. Empties "sb8.yq" in `workDir`.
RequirementsForm agitatedVesselRequirements(const Path& workDir);
/// Three groups of 19, 10 and 13 texts. Empties "sb2.yq" in `workDir`.
RequirementsForm verticalVesselRequirements(const Path& workDir);
/// The same groups, with texts of 40 characters. Empties "sb1.yq" in `workDir`.
RequirementsForm horizontalVesselRequirements(const Path& workDir);

/// Three groups of 21, 7 and 14 texts; {1, 10} is the code of the soil class. Empties "sb10.yq" in `workDir`.
RequirementsForm sphereRequirements(const Path& workDir);

/// The groups of the exchangers' forms.
enum ExchangerGroup {
    /// 1-7 pressures and temperatures, 8 area, 9 model, 10 main material, 11 category, 12-13 medium,
    /// 14-17 weights, 18 regulation, 19 design standard
    ShellDesignTexts = 1,
    /// 1-8 corrosion allowance, efficiencies A and B, and passes, each shell side first; 9 is not shown;
    /// 10-11 insulation, 12 paint, 13 paint standard, 14 least head thickness
    ExtraDesignTexts,
    /// 1 standards, 2-3 materials and their testing, 4 welding, 5 test plates, 6-9 and 10-13 weld testing of
    /// the shell and the tube side, 14 heat and 15 surface treatment, 16 orientation, 17 packing
    RequirementTexts,
    /// 1-7 pressures and temperatures, 8 area (the copy that is shown), 9-10 medium
    TubeDesignTexts,
};

/// For the fixed-tubesheet exchangers, the vertical U-tube exchanger and the bundle views.
RequirementsForm exchangerRequirements();
RequirementsForm horizontalUTubeRequirements();
/// Shows most zeros as empty, and presets an empty weld-rod table. Empties "sb1.yq" in `tempDrive`.
RequirementsForm floatingHeadRequirements(const Path& tempDrive);

} // namespace korvex::documents
