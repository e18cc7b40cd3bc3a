#include "platform/file_lock.h"
#include "vessels/upright/vessel_test.h"

namespace korvex::vessels {
namespace {

class VesselWorkingCopy : public VesselProgramTest {
protected:
    void SetUp() override {
        installStandIns("Erecta");
        standIn("Erecta", "Assembly3", {{"hh.dat", {"10"}}}, "cp sb2.02 assembly.seen");
        standIn("Erecta", "Coil", {}, "cp sb2.02 coil.seen");
        launchWith(erectaProfile(), {{{10, 7}, "2"}, {{11, 1}, "800"}, {{12, 2}, "1"}, {{13, 7}, "1"}});
    }

    /// Another copy of the program, with a project of its own, writes the shared working copy.
    void otherCopyWrites() const {
        RecordFile other{200};
        other.set({11, 1}, "1200");
        putBytes("sb2.02", other.bytes());
    }

    std::string diameterIn(std::string_view file) const {
        return RecordFile{installation.WorkDir / file}.text({11, 1});
    }
};

TEST_F(VesselWorkingCopy, EveryRunGivesItsGeneratorsTheOpenProjectAlone) {
    otherCopyWrites();
    change();
    main.choose("Asemble");
    EXPECT_EQ(diameterIn("assembly.seen"), "800");
    main.choose("SaveFile");
    EXPECT_TRUE(bytesOf("assembly.seen") == bytesOf("V.02"));

    otherCopyWrites();
    main.choose("UpHeatExch_Exe");
    EXPECT_TRUE(bytesOf("coil.seen") == bytesOf("V.02"));
    EXPECT_EQ(takeRuns(), (Texts{"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaAssembly3.exe",
                                 "Acad.exe", "ErectaCoil.exe", "Acad.exe"}));
}

TEST_F(VesselWorkingCopy, ARunDoesNotStartWhileAnotherCopyHoldsTheWorkingCopy) {
    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());
    const std::string before = bytesOf("sb2.02");
    change();
    EXPECT_TRUE(bytesOf("sb2.02") == before);

    main.choose("Asemble");
    EXPECT_EQ(answer().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_FALSE(exists("GPLink.txt") || main.visible("Label2") || main.enabled("Component"));

    otherRun.unlock();
    putBytes("run.lock", "2026\nErecta\n"); // what an older program left, which is no matter
    otherCopyWrites();
    main.choose("Asemble");
    EXPECT_EQ(diameterIn("assembly.seen"), "800");
    EXPECT_TRUE(main.enabled("Component"));
}

TEST_F(VesselWorkingCopy, AComponentRunHandsItsGeneratorsTheFastenerListAndComponentRecordOfItsProject) {
    standIn("Erecta", "Coil", {}, "cp GPLink.?xt coil.seen; cp CLbjxx.Pub pub.seen");
    main.choose("Asemble");
    const std::string list = bytesOf("GPLink.txt"), record = bytesOf("CLbjxx.Pub");
    putLines("GPLink.txt", {"1", "'other'"}); // as another program's run left them
    putBytes("CLbjxx.Pub", "other");
    main.choose("UpHeatExch_Exe");
    EXPECT_TRUE(bytesOf("coil.seen") == list);
    EXPECT_TRUE(bytesOf("pub.seen") == record);
}

using StirrerRuns = VesselProgramTest;

TEST_F(StirrerRuns, EachRunHandsItsGeneratorsTheStirrerInputAsThisCopyLastWroteIt) {
    installStandIns("Devarude");
    standIn("Devarude", "Stirrer1", {}, "cp jbq2.in stirrer.seen");
    launchWith(devarudeProfile(), {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 5}, "6"}, {{12, 12}, "1"}});
    const std::string opened = bytesOf("jbq2.in");
    putLines("jbq2.in", {" 1600 "}); // another copy has opened its project
    main.choose("Devarude_Exe");
    EXPECT_TRUE(bytesOf("stirrer.seen") == opened);

    main.choose("Devarude_Input");
    window("Devarude_Form")
        .fill({{"DevarudeLayer", "1"},
               {"DevarudeMat", "碳钢"},
               {"DevarudeStandard", "SB90-278"},
               {"DevarudeDiameter", "500"},
               {"DevarudeDist", "300"},
               {"ShaftDiameter", "60"},
               {"ShaftMat", "45"}})
        .click("CmOk");
    const std::string confirmed = bytesOf("jbq2.in");
    EXPECT_EQ(linesOf("jbq2.in").at(0), " 1000          250           0             6 "); // the head's own code

    putLines("jbq2.in", {" 1600 "});
    main.choose("Devarude_Exe");
    EXPECT_TRUE(bytesOf("stirrer.seen") == confirmed);

    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());
    RecordFile other{200};
    other.set({12, 1}, "1200");
    putBytes("W.08", other.bytes());
    main.choose("OpenFile");
    answer(Answer::No); // to saving the changed project
    answerFileDialog("W");
    EXPECT_TRUE(bytesOf("jbq2.in") == confirmed); // another program runs: left alone
    otherRun.unlock();
    main.choose("Devarude_Exe");
    EXPECT_TRUE(linesOf("stirrer.seen").at(0).starts_with(" 1200 "));
}

TEST_F(StirrerRuns, TheStirrerDrawingOfAProjectOpenedAfterAnothersGeneralRunGoesOnFromTheOpenProjectsOwnFiles) {
    installStandIns("Devarude");
    standIn("Devarude", "Assembly3", {{"hh.dat", {"10"}}});
    standIn("Devarude", "Stirrer1", {}, "cp sb8.08 copy.seen; cp jbq2.in stirrer.seen");
    launchWith(devarudeProfile(), {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 12}, "1"}});
    main.choose("Asemble");
    takeRuns();
    const std::string record = bytesOf("CLbjxx.Pub");

    openWith("W", {{{11, 7}, "2"}, {{12, 1}, "1200"}, {{12, 12}, "1"}});
    // It runs without a general run: its generators read the working copy and the stirrer's input, which
    // each run writes from the open project.
    main.choose("Devarude_Exe");
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(takeRuns(), (Texts{"DevarudeStirrer1.exe", "DevarudeStirrer2.exe", "DevarudeStirrer3.exe",
                                 "DevarudeStirrer4.exe", "DevarudeStirrer5.exe", "Acad.exe"}));
    EXPECT_TRUE(bytesOf("copy.seen") == bytesOf("W.08"));
    EXPECT_TRUE(linesOf("stirrer.seen").at(0).starts_with(" 1200 "));
    EXPECT_TRUE(bytesOf("CLbjxx.Pub") ==
                record); // for the single-component programs, as the general run left it
}

} // namespace
} // namespace korvex::vessels
