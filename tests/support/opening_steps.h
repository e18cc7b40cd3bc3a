#pragma once

#include "support/driver.h"

namespace korvex {

/// What the tests of the manhole and sight-glass editors share, which lay out their entries alike.
class OpeningEditorTest : public WindowTest {
protected:
    /// With an entry that stores 3.1415927 in the box `Text6`: the box shows its seven digits, 1e40 typed
    /// into `Text5` is refused, and `accepted` there is then confirmed.
    static void confirmPastARefusedSingle(const Shown& dialog, std::string_view accepted) {
        EXPECT_EQ(dialog.text("Text6"), "3.141593");
        expectBeyondSingleRefused(dialog, "Text5", "Command3");
        dialog.type("Text5", accepted).click("Command3");
    }
};

} // namespace korvex
