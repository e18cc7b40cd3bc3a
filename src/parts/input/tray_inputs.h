#pragma once

#include "parts/input/equipment.h"
#include "parts/input/items.h"
#include "shared/internals/one_piece_trays.h"
#include "shared/internals/sectional_trays.h"

namespace korvex::parts {

/// A single tray is always a valve tray.
constexpr internals::TrayKind trayKind = internals::TrayKind::Valve;

Inputs doublePassTrayInputs(const Equipment& equipment, const internals::SectionalTrays& tray);
Inputs onePieceTrayInputs(const Equipment& equipment, const internals::OnePieceTrays& tray);

} // namespace korvex::parts
