#pragma once

#include "forms/control.h"

#include <string>
#include <string_view>

namespace korvex {

class Button;

/// The generators read some files item by item: a comma separates the items of the fastener list, and a
/// "$" ends a text of the hand-off and title files. A box whose text goes there may not hold such a mark.
inline constexpr std::string_view fastenerListMarks = ",", endedTextMarks = "$";

/// The first of `marks` that `text` holds, or 0.
char markIn(std::string_view text, std::string_view marks);
/// Tells the designer that what is named may not hold the mark.
std::string markRefusal(std::string_view name, char mark);
/// Throws a Failure that names the box, by its label, if `text` holds one of `marks`.
void refuseMarks(std::string_view label, std::string_view text, std::string_view marks);
/// Makes `ok` refuse, before it stores anything, any text of `window` that holds one of `marks`: it names
/// the box, list or cell and brings it to the front. With no marks, nothing is refused. `passedBy` are boxes
/// whose texts may hold them, such as a file name that the program gives. A later call replaces the check.
///
///     refuseMarksAt(*this, ok, endedTextMarks);
void refuseMarksAt(const Window& window, Button& ok, std::string_view marks, const ControlRefs& passedBy = {});

} // namespace korvex
