#include "platform/file_lock.h"
#include "towers/tower_test.h"

namespace korvex::towers {
namespace {

class TowerWorkingCopy : public TowerTest {
protected:
    /// Another copy of the program, with a project of its own, writes the shared working copy.
    void otherCopyWrites() {
        RecordFile other{profile.recordCount};
        other.set({7, 1}, "1200");
        other.set({192, 1}, "T2");
        putBytes("091", other.bytes());
    }

    /// Diameter, title and davit arm of a project file.
    Texts projectIn(std::string_view file) const {
        const RecordFile records{installation.WorkDir / file};
        return {records.text({7, 1}), records.text({192, 1}), records.text({130, 3})};
    }

    /// The generator of this key keeps what it read of the working copy.
    void keepsWhatItReads(const std::string& key) { standIn("Trayla", key, {}, "cp 091 '" + key + ".seen'"); }
};

TEST_F(TowerWorkingCopy, EveryRunGivesItsGeneratorsTheOpenProjectAlone) {
    installStandIns("Trayla");
    keepsWhatItReads("SecondStageProgram");
    keepsWhatItReads("SkirtAssembly");
    launchWith({{{7, 1}, "650"}, {{7, 4}, "1"}, {{192, 1}, "T1"}});
    otherCopyWrites();
    main.choose("Dtddz");
    window("Dtddz_F").type("dzbc", "600").click("tddzok");

    main.choose("Asemble");
    EXPECT_EQ(projectIn("T.091"), (Texts{"650", "T1", "600"}));
    EXPECT_EQ(projectIn("SecondStageProgram.seen"), (Texts{"650", "T1", "600"}));
    EXPECT_TRUE(bytesOf("SecondStageProgram.seen") == bytesOf("T.091"));

    otherCopyWrites();
    main.choose("QUZO_Bjt");
    EXPECT_TRUE(bytesOf("SkirtAssembly.seen") == bytesOf("T.091"));
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe", "SkirtAssembly.exe", "Acad.exe"}));
}

TEST_F(TowerWorkingCopy, AfterARecentFileTheGeneratorsStillReadTheOpenProject) {
    installStandIns("Trayla");
    keepsWhatItReads("SecondStageProgram");
    RecordFile project{profile.recordCount};
    project.set({7, 1}, "650");
    putBytes("C:\\Data\\A.091", project.bytes());
    putLines("TaqFile.Lst", {"C:\\DATA\\A.091"});
    launch();
    main.choose("AppName(1)");
    otherCopyWrites();

    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    EXPECT_TRUE(bytesOf("SecondStageProgram.seen") == project.bytes());
    EXPECT_TRUE(exists("C:\\Data\\091")); // where its edits go
}

TEST_F(TowerWorkingCopy, ARunDoesNotStartWhileAnotherCopyHoldsTheWorkingCopy) {
    installStandIns("Trayla");
    keepsWhatItReads("SecondStageProgram");
    launchWith({{{7, 1}, "650"}});
    const std::string before = bytesOf("091");
    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());

    main.choose("Dtddz");
    window("Dtddz_F").type("dzbc", "600").click("tddzok");
    EXPECT_TRUE(bytesOf("091") == before);
    main.choose("Asemble");
    EXPECT_EQ(answer().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_EQ(projectIn("T.091"), (Texts{"650", "", ""}));
    EXPECT_FALSE(main.visible("Picture3"));

    otherRun.unlock();
    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    EXPECT_EQ(projectIn("SecondStageProgram.seen"), (Texts{"650", "", "600"}));
}

TEST_F(TowerWorkingCopy, ALockLeftByAKilledProgramIsTakenOver) {
    installStandIns("Trayla");
    keepsWhatItReads("SecondStageProgram");
    launchWith({{{7, 1}, "650"}});
    leaveStaleLock("run.lock");
    otherCopyWrites();

    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    EXPECT_EQ(projectIn("SecondStageProgram.seen"), (Texts{"650", "", ""}));
    EXPECT_FALSE(exists("run.lock"));
}

} // namespace
} // namespace korvex::towers
