#pragma once

#include "forms/lists.h"

#include <memory>

namespace korvex::nozzles {

/// A ComboBox where the text can be typed, else a PickList.
std::unique_ptr<DropDownList> makeList(Window* window, std::string_view name, bool canBeTyped);

// For lists whose position is stored as a code; the first item's is `firstCode`.

/// A code that no item has shows as nothing.
void showCode(List& list, std::string_view code, int firstCode = 1);
/// A stored code that no item has stays until the designer chooses one.
void storeCode(const List& list, std::string& code, int firstCode = 1);

} // namespace korvex::nozzles
