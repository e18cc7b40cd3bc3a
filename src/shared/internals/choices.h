#pragma once

#include "shared/suite/installation.h"

namespace korvex {
class Input;
class PickList;
} // namespace korvex

namespace korvex::internals {

/// The lines of a table as they stand, without the blank ones.
Texts filledLines(const Installation& installation, std::string_view table);
/// The trimmed entries of a table, without the blank ones.
Texts filledEntries(const Installation& installation, std::string_view table);

inline constexpr std::string_view plateMaterials = "Com\\MatName1.Txt", pipeMaterials = "Com\\MatName2.Txt";

/// The whole numbers from `first` to `last`.
Texts counts(int first, int last);

/// "0.550", "0.575", ... up to `thousandths` / 1000.
Texts weirCoefficients(int thousandths);

/// The generators' class of a material: "2" for the stainless steels 0Cr... and 00Cr..., else "1".
std::string materialClass(std::string_view material);

/// Shows a stored text, trimmed. A pick-only list shows the item of that text or value; a value that it does
/// not offer joins it while it is shown, and a blank selects none.
void showStored(Input& input, std::string_view stored);
/// Shows a stored text in a pick-only list whose items are the only values the generators take: the item of
/// that text or value, or else none, so that the check asks for another.
void showOffered(PickList& list, std::string_view stored);

} // namespace korvex::internals
