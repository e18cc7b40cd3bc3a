#include "shared/tube_layout/hand_off.h"

#include "forms/forms.h"
#include "support/driver.h"

namespace korvex::tube_layout {
namespace {

class HandOffTest : public WindowTest {};

TEST_F(HandOffTest, AStaleMarkerAndTheOldDrawingGo) {
    putLines("etemphrq", {});
    putLines("E1.dwg", {"old"});
    prepareEdit(installation.WorkDir, installation.WorkDir / "E1.pat");
    EXPECT_FALSE(exists("etemphrq"));
    EXPECT_FALSE(exists("E1.dwg"));
    writeTieRodDiameter(installation.WorkDir, 12);
    EXPECT_EQ(linesOf("laganzj.txt"), Texts{" 12 "});
}

TEST_F(HandOffTest, TheContinuationRunsOnceWhenTheMarkerAppears) {
    int continued = 0;
    const auto showing = start([&] {
        Dialog form{"Form", "等待"};
        MarkerWait wait{&form, "Timer1"};
        TextBox box{&form, "box"};
        form.layout(box);
        wait.start(installation.WorkDir, [&] { ++continued; });
        form.run();
    });
    const Shown form = window("Form");
    EXPECT_TRUE(form.tick("Timer1").enabled("Timer1"));
    EXPECT_EQ(continued, 0);
    putLines("etemphrq", {});
    EXPECT_FALSE(form.tick("Timer1").enabled("Timer1"));
    EXPECT_EQ(continued, 1);
}

} // namespace
} // namespace korvex::tube_layout
