#pragma once

#include "support/screen/screen.h"

#include <gtest/gtest.h>

namespace korvex {

/// Chooses an item of a menu of the menu bar by keys: the menu's position and the item's, from 0.
inline void chooseInMenus(VirtualScreen& screen, int menu, int item) {
    screen.backToFirst();
    screen.click(12, 10);
    screen.awaitWindow();
    for (int i = 0; i < menu; ++i) {
        screen.press("Right");
        screen.awaitWindow();
    }
    for (int i = 0; i <= item; ++i) screen.press("Down");
    screen.press("Return");
}

/// Answers the message box of this caption, which is showing, by a key, and waits until it has closed: a key
/// or click that came at once could reach the box instead of the window meant.
inline void answerBox(VirtualScreen& screen, const std::string& caption, const std::string& key = "Return") {
    screen.settle();
    screen.press(key);
    screen.awaitGone(caption);
}

/// Types the name of a file into the file dialog that has opened, presses Return and waits until the dialog
/// has gone, with the list in which it may have offered the name.
inline void answerFileDialog(VirtualScreen& screen, const std::string& title, const std::string& file) {
    EXPECT_EQ(screen.awaitWindow(), title);
    screen.settle();
    screen.type(file);
    screen.press("Return");
    screen.awaitGone(title);
    screen.backToFirst();
}

/// Opens the project of that name by the file dialog that has opened, and waits until the program's caption
/// names it.
inline void openInFileDialog(VirtualScreen& screen, const std::string& title, const std::string& file) {
    answerFileDialog(screen, title, file);
    screen.awaitCaption(file);
}

} // namespace korvex
