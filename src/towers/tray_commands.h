#pragma once

#include "shared/internals/context.h"
#include "towers/commands.h"

namespace korvex::towers {

using internals::TrayKind;

Command onePieceTraysCommand(TrayKind kind);
Command singlePassTraysCommand(TrayKind kind);
Command sideDowncomerTraysCommand(TrayKind kind);
Command centreDowncomerTraysCommand(TrayKind kind);
void enterSealPan(Tower& tower);

} // namespace korvex::towers
