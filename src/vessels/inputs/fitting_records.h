#pragma once

#include "shared/flanges/equipment_flange.h"
#include "shared/supports/support_editor.h"
#include "vessels/inputs/main_record.h"

// The supports, the vessel flange and the connection parts have the same fields in both vessels.
namespace korvex::vessels {

using SupportFormFor = supports::SupportForm (*)(const supports::PadProposals&);
void enterSupportsAt(Vessel& vessel, const MainRecord& main, int record, SupportFormFor formFor);

void enterVesselFlangeAt(Vessel& vessel, const MainRecord& main, int record, const flanges::FlangeForm& form);

/// A pipe series that is chosen here holds until the main data are entered again, and is not stored.
void enterConnectionPartsAt(Vessel& vessel, const MainRecord& main, int record);
void writeFastenerListFrom(const Vessel& vessel, const MainRecord& main, int record);

} // namespace korvex::vessels
