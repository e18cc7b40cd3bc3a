#include "platform/file_lock.h"
#include "sphere/record_map.h"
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

TEST_F(SphereWorkingCopy, ARunHandsItsGeneratorsTheFastenerListThatTheProjectStores) {
    standIn("ZUVUZ", "AssemblyGen", {}, "cp GPLink.txt fasteners.seen");
    RecordFile project = complete();
    project.set(at::hasConnectionParts, "1");
    const std::pair<int, const char*> fields[] = {
        {1, "BM"},       {2, "GB"}, {3, "NM"},  {4, "NS"},  {6, "GS"},  {7, "3"},  {8, "GN"},
        {9, "六角螺栓"}, {14, "0"}, {15, "NC"}, {16, "MC"}, {17, "TC"}, {18, "GC"}};
    for (const auto& [field, text] : fields) project.set({at::connectionParts, field}, text);
    putLines("GPLink.txt", {"1", "'other'"}); // another copy's connection parts
    open(project);

    edit("Assemble", "CheckForm").click("Command1");
    EXPECT_EQ(linesOf("fasteners.seen"),
              (Texts{"0", "'GB','六角螺栓','BM'", "'NS','NC','NM'", "'GS','GN','MC','TC','GC',3"}));
}

TEST_F(SphereWorkingCopy, ADrawingAfterAnotherProgramsRunGoesOnlyOnWhatThisCopyKeepsOfTheGeneralRun) {
    standIn("ZUVUZ", "AssemblyGen", {{"jt.inf", {"97 1", " 1001,rib"}}, {"curno", {"mine"}}});
    standIn("ZUVUZ", "ColumnPartsGen", {}, "cp curno parts.seen");
    const std::string otherRun = "Erecta\r\n1\r\nC:\\V.02\r\n";
    open(complete(), "c:\\zqtemp\\other.10");
    open(complete());
    answer(Answer::No);
    edit("Assemble", "CheckForm").click("Command1");
    takeRuns();

    // What it keeps it writes back.
    putBytes("run.last", otherRun);
    putLines("curno", {"other's"});
    main.choose("Q10011");
    EXPECT_EQ(takeRuns(), (Texts{"SphereColumnParts.exe|1", "Acad.exe"}));
    EXPECT_EQ(linesOf("parts.seen"), Texts{"mine"});

    // With another project, it keeps nothing of the run, and what is there may be the other program's.
    main.choose("mnuFileArray(1)");
    EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");
    putBytes("run.last", otherRun);
    for (int click = 1; click <= 2; ++click) {
        main.choose("Q10011");
        EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。") << click;
        EXPECT_EQ(takeRuns(), Texts{}) << click;
        EXPECT_TRUE(bytesOf("run.last") == otherRun) << click;
    }

    edit("Assemble", "CheckForm").click("Command1");
    main.choose("Q10011");
    EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe", "SphereColumnParts.exe|1", "Acad.exe"}));
}

} // namespace
} // namespace korvex::sphere
