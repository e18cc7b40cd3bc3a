#include "soundness/program_test.h"
#include "support/walk.h"

namespace korvex::soundness {
namespace {

TEST_P(EveryProgram, ARunWhoseGeneratorASignalEndsStartsNoAutoCadAndKeepsTheProject) {
    sample();
    launch();
    installStandIns(program.name, "kill -KILL $$");
    const std::string caption = main.caption();

    chooseRun();
    dismissMessages(Answer::No);
    if (isOpen("BeforeSheet")) window("BeforeSheet").closeBox(); // not reached where the layout was not made
    dismissMessages(Answer::No);

    const Texts runs = takeRuns();
    EXPECT_FALSE(runs.empty());
    EXPECT_EQ(indexOf(runs, "Acad.exe"), -1) << join(runs, " ");
    EXPECT_FALSE(runUnderWay());
    EXPECT_EQ(main.caption(), caption);
    if (program.saveItem != program.runItem) {
        EXPECT_EQ(save(), Texts{});
    }
}

} // namespace
} // namespace korvex::soundness
