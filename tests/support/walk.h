#pragma once

#include "support/driver.h"

namespace korvex {

/// The name of the modal window in front; empty if there is none, or a message is.
std::string modalWindowName();

/// The commands below a menu, at any depth, that could be chosen now. Each submenu is opened on the way.
Texts commandsBelow(const Shown& window, const std::string& menu);
/// The same, with those that are disabled or hidden.
Texts allCommandsBelow(const std::string& menu);

/// The name of a window, modal or not, that is open besides the main one; empty if there is none.
std::string windowBefore(const Shown& main);

/// Presses a window's Cancel button or, if it has none, its close box.
void cancel(const std::string& window);

/// Answers one message after the other, with `preferred` where it is offered, and tells what they said.
Texts dismissMessages(Answer preferred);

/// The boxes and editable lists of a window that take typing now, on any tab page.
Texts typingBoxes(const std::string& window);
/// The items of an editable list; none for a box.
Texts itemsOfList(const std::string& window, const std::string& box);
/// In each of these lists that the window shows enabled, with items and none of them chosen, picks the first
/// one; the others are passed over.
void pickWhereNoneIsChosen(const std::string& window, const Texts& lists);
/// Its OK button, or the Save of its record bar; empty if it has neither.
std::string confirmingButton(const std::string& window);

/// What is clipped, overlaps or does not fit the screen, on any tab page. With $KORVEX_SHOTS set to a folder,
/// each page is saved there as `shot`.
Texts layoutFaultsOfEachPage(const std::string& window, const std::string& shot);

} // namespace korvex
