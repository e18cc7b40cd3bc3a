#pragma once

#include "forms/lists.h"

namespace korvex {

/// Selects the first item of the same value: "1" for "1.0", "0.6" for ".6". False if there is none.
bool selectNumber(List& list, std::string_view number);
/// Shows a stored value in a list that may not offer it: the equal item, else the first item of the same
/// number ("1" for "1.0"), else the value joins the list while it is shown, so that showing and storing
/// again keep it. A blank value selects nothing.
void showStoredChoice(List& list, std::string_view stored);

} // namespace korvex
