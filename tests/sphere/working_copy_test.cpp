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

} // namespace
} // namespace korvex::sphere
