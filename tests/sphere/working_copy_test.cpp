#include "platform/file_lock.h"
#include "sphere_test.h"

namespace korvex::sphere {
namespace {

using SphereWorkingCopy = SphereTest;

TEST_F(SphereWorkingCopy, ARunWritesTheWholeWorkFileOrDoesNotStartWhileAnotherCopyHoldsIt) {
    standIn("ZUVUZ", "AssemblyGen", {{"jt.inf", {"97 1", " 1001,rib"}}}, "cp desdata assembly.seen");
    standIn("ZUVUZ", "ColumnPartsGen", {}, "cp desdata parts.seen");
    open(complete());
    const auto otherCopyWrites = [this] { putBytes("desdata", RecordFile{68}.bytes()); };

    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());
    edit("Assemble", "CheckForm").click("Command1");
    EXPECT_EQ(answer().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_EQ(takeRuns(), Texts{});
    otherRun.unlock();

    otherCopyWrites();
    edit("Assemble", "CheckForm").click("Command1");
    EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe"}));
    EXPECT_TRUE(bytesOf("assembly.seen") == complete().bytes());

    otherCopyWrites();
    main.choose("Q10011");
    EXPECT_EQ(takeRuns(), (Texts{"SphereColumnParts.exe|1", "Acad.exe"}));
    EXPECT_TRUE(bytesOf("parts.seen") == complete().bytes());
}

TEST_F(SphereWorkingCopy, EveryRunHandsItsGeneratorsTheIntermediateFilesAsThisCopyLastHadThem) {
    standIn("ZUVUZ", "AssemblyGen",
            {{"jt.inf", {"97 1", " 1001,rib"}},
             {"curno", {"mine"}},
             {"zmv.dat", Texts(94, "1")},
             {"weight", {"1,2,3,4", "5,6,7,8,9"}},
             {"record1", {"first"}},
             {"record2", {"second"}}});
    standIn("ZUVUZ", "ColumnPartsGen", {}, "cp curno parts.seen");
    const auto otherCopyRestores = [this] { putLines("curno", {"other's"}); };
    open(complete());
    edit("Assemble", "CheckForm").click("Command1");

    otherCopyRestores();
    main.choose("Q10011");
    EXPECT_EQ(linesOf("parts.seen"), Texts{"mine"});

    otherCopyRestores();
    open(RecordFile{68}, "c:\\zqtemp\\other.10");
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    const Texts progress = linesOf("tank.env");
    EXPECT_TRUE(std::find(progress.begin(), progress.end(), "mine") != progress.end());

    otherCopyRestores();
    open(complete());
    answer(Answer::No);
    otherCopyRestores();
    main.choose("Q10011");
    EXPECT_EQ(linesOf("parts.seen"), Texts{"mine"});
    EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe", "SphereColumnParts.exe|1", "Acad.exe",
                                 "SphereColumnParts.exe|1", "Acad.exe"}));
}

} // namespace
} // namespace korvex::sphere
