#pragma once

#include "shared/nozzles/nozzle_form.h"

namespace korvex::nozzles {

/// Edits a table of nozzles, one at a time, in the form of the program at hand (vessel_forms.h,
/// exchanger_forms.h). Save hands back the rows that stay, in their order, whatever their places.
std::optional<NozzleRows> editNozzleRows(const Installation& installation, const NozzleRows& rows,
                                         PipeSeries series, const NozzleForm& form);

/// The same, for a program that keeps numbers and not the texts as typed.
std::optional<std::vector<Nozzle>> editNozzles(const Installation& installation,
                                               const std::vector<Nozzle>& nozzles, PipeSeries series,
                                               const NozzleForm& form);

} // namespace korvex::nozzles
