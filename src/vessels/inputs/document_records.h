#pragma once

#include "formats/record_list.h"
#include "shared/documents/blank_parts.h"
#include "shared/documents/requirements.h"
#include "shared/documents/title_block.h"
#include "vessels/project/vessel.h"

// The documents' records have the same fields in both vessels, but lie elsewhere.
namespace korvex::vessels {

void enterTitleBlockAt(Vessel& vessel, int record, const documents::TitleBlockOptions& options);

struct RequirementRecords {
    /// The groups lie in the records from 1 on.
    std::vector<int> groupSizes;
    int weldMaterials = 0, firstWeldRods = 0;
};
void enterRequirementsAt(Vessel& vessel, const RequirementRecords& at, const documents::RequirementsForm& form);

void enterWeldDetailsAt(Vessel& vessel, const RoundedList& list);

/// The blank part numbers of one part of the vessel. Each has a block of records for its parts.
struct BlankNumberZone {
    RoundedList list;
    int firstPartRecord = 0;
};
struct BlankNumberZones {
    BlankNumberZone upperHead, shell, lowerHead;
};
void enterBlankNumbersAt(Vessel& vessel, const BlankNumberZones& zones,
                         const documents::BlankNumberOptions& options);

} // namespace korvex::vessels
