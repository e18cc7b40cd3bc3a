#include "platform/files.h"
#include "soundness/contents.h"
#include "soundness/program_test.h"
#include "support/walk.h"

namespace korvex::soundness {
namespace {

// With $KORVEX_SHOTS set to a folder, this leaves a picture of every page of every dialog there.
TEST_P(EveryProgram, EveryItemOpensWellLaidOutAndCancelChangesNothing) {
    std::string before;
    const auto examine = [&](const Visit& visit) {
        EXPECT_EQ(layoutFaultsOfEachPage(visit.window, visit.window + '.' + program.name), Texts{})
            << visit.window;
        before = readBytes(project);
    };
    const auto compare = [&](const Visit& visit) {
        SCOPED_TRACE(visit.item);
        ASSERT_NE(visit.window, "") << join(visit.messages, "\n");
        for (const std::string& message : visit.messages)
            EXPECT_FALSE(contains(message, installation.InstallDir.text())) << message;

        removeFile(project); // so that a save that does nothing cannot pass
        save();
        Texts changed = changedValues(program.format, before, readBytes(project));
        std::erase_if(changed,
                      [&](const std::string& value) { return indexOf(program.writtenBack, value) >= 0; });
        EXPECT_EQ(changed, Texts{});
    };
    EXPECT_EQ(walk(sample(), examine, compare), program.neverEnabled);
}

} // namespace
} // namespace korvex::soundness
