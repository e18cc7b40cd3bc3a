#pragma once

#include "formats/text.h"
#include "forms/lists.h"

namespace korvex::internals {

/// The groove types that a T-type distributor offers once its pad has been touched.
inline const Texts grooveForms{"非标补强圈", "坡口形式A", "坡口形式B", "坡口形式C",
                               "坡口形式D",  "坡口形式E", "坡口形式F", "用户自定"};

/// What is stored as a pad's diameter: "-1" to "-7" for the groove types after the first, else the diameter.
std::string storedPad(const std::string& diameter, std::string_view grooveType);
bool isGrooveCode(std::string_view stored);

/// Makes the pad list offer this one diameter; none if it is empty.
void offerPad(ComboBox& pad, const std::string& standard);
/// Offers another standard pad. The size shown stays if it is that one, or a finished pad of the designer's.
void FillBqqDg(const std::string& standard, ComboBox& pad, const Input& thickness, const List& grooveType);
/// Whether the pad shown is another than the standard one offered.
bool isOwnSize(const ComboBox& pad);
/// Lets the groove type be chosen, unless the pad is of the designer's own size.
void SetBqqXS(const ComboBox& pad, List& grooveType);
/// Disables a list that shows its first item, and enables any other.
void EnableByFirstItem(List& list);

} // namespace korvex::internals
