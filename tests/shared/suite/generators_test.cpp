#include "shared/suite/generators.h"
#include "support/driver.h"
#include "support/gui_thread.h"

namespace korvex {
namespace {

using GeneratorRuns = WindowTest;

TEST_F(GeneratorRuns, AGeneratorThatASignalEndsFailsTheRunNamingItWhateverItLeft) {
    const Generators generators{installation, "Trayla"};
    // How the run ended: the program that failed it and why, or nothing.
    const auto run = [&] {
        std::string ended;
        perform([&] {
            try {
                generators.run("SecondStageProgram");
            } catch (const KilledGenerator& killed) {
                ended = killed.program + ": " + killed.what();
            }
        });
        return ended;
    };
    standIn("Trayla", "SecondStageProgram", {{"HH.Dat", {"10"}}}, "kill -KILL $$");
    EXPECT_EQ(run(), "TraylaStage2.exe: 程序 TraylaStage2.exe 异常终止，运行没有完成。");
    EXPECT_TRUE(exists("HH.Dat"));

    // Its exit code is its own: the generators report through their files.
    standIn("Trayla", "SecondStageProgram", {}, "exit 3");
    EXPECT_EQ(run(), "");
}

} // namespace
} // namespace korvex
