#include "shared/suite/generators.h"
#include "support/office.h"

namespace korvex {
namespace {

using GeneratorRuns = OfficeTest;

TEST_F(GeneratorRuns, AGeneratorThatASignalEndsFailsTheRunNamingItWhateverItLeft) {
    const Generators generators{installation, "Trayla"};
    standIn("Trayla", "SecondStageProgram", {{"HH.Dat", {"10"}}}, "kill -KILL $$");
    try {
        generators.run("SecondStageProgram");
        ADD_FAILURE() << "the run went on";
    } catch (const KilledGenerator& killed) {
        EXPECT_EQ(killed.program, "TraylaStage2.exe");
        EXPECT_STREQ(killed.what(), "程序 TraylaStage2.exe 异常终止，运行没有完成。");
    }
    EXPECT_TRUE(exists("HH.Dat"));

    // Its exit code is its own: the generators report through their files.
    standIn("Trayla", "SecondStageProgram", {}, "exit 3");
    EXPECT_NO_THROW(generators.run("SecondStageProgram"));
}

} // namespace
} // namespace korvex
