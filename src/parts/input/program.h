#pragma once

namespace korvex::parts {

/// Edits the one component that the caller names in "Temp.Txt", and leaves its files for Partova.
void runPartek();

} // namespace korvex::parts
