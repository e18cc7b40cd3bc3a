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

/// Types the name of a project into the file dialog that has opened.
inline void answerFileDialog(VirtualScreen& screen, const std::string& title, const std::string& file) {
    EXPECT_EQ(screen.awaitWindow(), title);
    screen.type(file);
    screen.press("Return");
    screen.backToFirst();
}

} // namespace korvex
