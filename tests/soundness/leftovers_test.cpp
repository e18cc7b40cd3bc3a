#include "soundness/program_test.h"
#include "support/live_objects.h"

namespace korvex::soundness {
namespace {

// An editor that leaves something behind each time grows a program that the designer keeps open all day.
// The first opening may fill what the desktop keeps for good (fonts, drawings of the controls); each later
// one holds what the one before it held.
TEST_P(EveryProgram, AnEditorOpenedAgainLeavesNothingBehind) {
    constexpr int openings = 3;
    const LiveObjects live;
    const auto reopen = [&](const Visit& first) {
        if (first.window.empty()) return;
        SCOPED_TRACE(first.item);
        const long mark = live.mark();
        const Holdings before = live.now();
        for (int opening = 0; opening < openings; ++opening) visit(first.item, {});
        const Holdings after = live.now();
        EXPECT_EQ(after.objects, before.objects) << join(live.madeSince(mark), "\n");
        EXPECT_EQ(after.widgets, before.widgets);
        EXPECT_LE(after.keptPictures, before.keptPictures);
    };
    walk(sample(), {}, reopen);
}

} // namespace
} // namespace korvex::soundness
