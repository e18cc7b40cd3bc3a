#pragma once

#include "vessels/project/vessel.h"

// The data-input commands of the agitated vessel. Each reads its records, shows its editor and writes back
// what that hands back; after Cancel, what it read. All that decides the menus is in the records afterwards.
namespace korvex::vessels::agitated {

void enterMainData(Vessel& vessel);        ///< `MmainData_Input`; decides which other commands are enabled
void enterTitleBlock(Vessel& vessel);      ///< `TuQian`; with the main data it enables the general drawing
void enterRequirements(Vessel& vessel);    ///< `TechData`
void enterSupports(Vessel& vessel);        ///< `Support_Input`
void enterVesselFlange(Vessel& vessel);    ///< `VslFla_Input`
void enterWeldDetails(Vessel& vessel);     ///< `WeldDetail_Input`
void enterConnectionParts(Vessel& vessel); ///< `Fitting_Input`
void enterBlankNumbers(Vessel& vessel);    ///< `JEmptyData`

void enterDevarude(Vessel& vessel);  ///< `Devarude_Input`; decides whether the baffles' command is enabled
void enterJacket(Vessel& vessel);    ///< `Jacket_Input`
void enterBaffles(Vessel& vessel);   ///< `Baffle_Input`
void enterFlatCover(Vessel& vessel); ///< `FlatCover_Input`

void enterManhole(Vessel& vessel);              ///< `ManHole_Input`
void enterHandholes(Vessel& vessel);            ///< `HandHole_Input`
void enterSightGlasses(Vessel& vessel);         ///< `SightHole_Input`
void enterCombinedSightGlasses(Vessel& vessel); ///< `JComSightData`
void enterNozzles(Vessel& vessel);              ///< `Nozzle_Input`
void enterFeedPipe(Vessel& vessel);             ///< `InletNozl_Input`
void enterDischargePipe(Vessel& vessel);        ///< `PreDisNozl_Input`
void enterSteamInlets(Vessel& vessel);          ///< `SteamInlet_Input`
void enterGasOutlet(Vessel& vessel);            ///< `GasOutlet_Input`

/// Writes "jbq2.in" from the records, for a project that has just been made or opened.
void writeStirrerInput(Vessel& vessel);
/// Writes "GPLink.txt" from the records, before the general drawing.
void writeFastenerList(const Vessel& vessel);

} // namespace korvex::vessels::agitated
