#pragma once

#include "formats/numbers.h"
#include "forms/lists.h"
#include "shared/suite/installation.h"

namespace korvex::vessels {

template <class Number>
std::string unlessZero(Number value) {
    return value == 0 ? "" : numberText(value);
}

template <class Number>
std::string ifPositive(Number value) {
    return value > 0 ? numberText(value) : "";
}

/// Selects a stored choice, which joins the list if it is not there, so that OK does not lose it.
/// A blank one selects nothing.
void showStored(List& list, std::string_view choice);

/// The code of a list's choice: its position from 1, or 0 for none.
std::int16_t chosenCode(const List& list);
/// The same, but a stored code that the list cannot show stays while nothing is chosen.
std::int16_t chosenCode(const List& list, std::int16_t stored);

/// Each hint goes when its control loses the focus.
void hintWhileFocused(HintPanel& panel, const std::vector<HintPanel::Hint>& hints);

/// The trimmed items of a table, each ending at a comma or with its line.
Texts tableItems(const Installation& installation, std::string_view table);

} // namespace korvex::vessels
