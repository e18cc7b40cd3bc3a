#pragma once

#include "vessels/project/vessel.h"

// The data-input commands of the vertical vessel. Each reads its records, shows its editor and writes back
// what that hands back; after Cancel, what it read. All that decides the menus is in the records afterwards.
namespace korvex::vessels::vertical {

void enterMainData(Vessel& vessel);        ///< `MmainData_Input`; decides which other commands are enabled
void enterTitleBlock(Vessel& vessel);      ///< `TuQian`; with the main data it enables the general drawing
void enterRequirements(Vessel& vessel);    ///< `TechData`
void enterSupports(Vessel& vessel);        ///< `Support_Input`
void enterVesselFlange(Vessel& vessel);    ///< `VslFla_Input`
void enterWeldDetails(Vessel& vessel);     ///< `WeldDetail_Input`
void enterConnectionParts(Vessel& vessel); ///< `Fitting_Input`
void enterBlankNumbers(Vessel& vessel);    ///< `JEmptyData`

void enterManholes(Vessel& vessel);     ///< `ManHole_Input`
void enterHandholes(Vessel& vessel);    ///< `HandHole_Input`
void enterSightGlasses(Vessel& vessel); ///< `SightHole_Input`
void enterLevelGauges(Vessel& vessel);  ///< `LevelGauge_Input`
void enterNozzles(Vessel& vessel);      ///< `Nozzle_Input`

void enterFeedPipe(Vessel& vessel);      ///< `InletNozl_Input`
void enterDischargePipe(Vessel& vessel); ///< `PreDisNozl_Input`
void enterOutletPipe(Vessel& vessel);    ///< `OutletNozl_Input`
void enterCoil(Vessel& vessel);          ///< `SNAKETUBE`
void enterRings(Vessel& vessel);         ///< `Stiffener_Input`
void enterVortexBreaker(Vessel& vessel); ///< `Vortex_Input`
void enterDemister(Vessel& vessel);      ///< `Demister_Input`

/// Writes "GPLink.txt" from the records, before the general drawing.
void writeFastenerList(const Vessel& vessel);

} // namespace korvex::vessels::vertical
