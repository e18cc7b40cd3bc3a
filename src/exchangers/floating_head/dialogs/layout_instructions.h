#pragma once

namespace korvex::floating_head {

/// Shows the rules for editing the tube layout in AutoCAD. True if the designer wants to go there.
bool confirmLayoutEdit(int tieRodDiameter);

} // namespace korvex::floating_head
