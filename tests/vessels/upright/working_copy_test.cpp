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
    leaveStaleLock("run.lock");
    otherCopyWrites();
    main.choose("Asemble");
    EXPECT_EQ(diameterIn("assembly.seen"), "800");
    EXPECT_TRUE(main.enabled("Component"));
}

} // namespace
} // namespace korvex::vessels
