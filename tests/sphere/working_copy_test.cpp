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

/// Where the copy's intermediate files come from decides whose drawing is made and whose progress is kept.
class SphereProjects : public SphereTest {
protected:
    static constexpr const char* other = "c:\\zqtemp\\other.10";
    static constexpr const char* third = "c:\\zqtemp\\third.10";
    static constexpr const char* fourth = "c:\\zqtemp\\fourth.10";
    static constexpr const char* refusal = "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。";
    static constexpr const char* nothingToSave = "当前项目没有可保存的进度。";

    /// What a general run of the project `mark` leaves: every file of its progress, each telling whose it is.
    static std::map<std::string, Texts> runOf(const std::string& mark) {
        Texts values(94, "1");
        values[0] = mark;
        return {{"zmv.dat", values}, {"jt.inf", {"97 1"}}, {"weight", {"1,2,3", "4,5,6", "7", "8", "9"}},
                {"curno", {mark}},   {"record1", {mark}},  {"record2", {mark}}};
    }

    void generalRun(const std::string& mark) const {
        standIn("ZUVUZ", "AssemblyGen", runOf(mark));
        edit("Assemble", "CheckForm").click("Command1");
        EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe"}));
    }

    /// As another copy's or another program's general run leaves the working directory.
    void anotherRunLeaves(const std::string& mark) const {
        for (const auto& [name, lines] : runOf(mark)) putLines(name, lines);
        putBytes("run.last", "Erecta\r\n1\r\nC:\\V.02\r\n");
    }

    /// The bytes of the files that a drawing reads besides the work file, and of the note of the last run.
    std::string leftByRuns() const {
        std::string bytes;
        for (const char* name : {"zmv.dat", "jt.inf", "weight", "curno", "record1", "record2", "run.last"})
            bytes += bytesOf(name) + '|';
        return bytes;
    }

    bool holds(std::string_view snapshot, const std::string& line) const {
        const Texts lines = linesOf(snapshot);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(SphereProjects, ADrawingAfterARecentItemOrNewIsRefusedUntilTheProjectsOwnGeneralRun) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    RecordFile projectB = complete();
    projectB.set({1, 1}, "B");
    open(projectB, other);
    open(complete());
    answer(Answer::No);
    generalRun("TankA");

    main.choose("mnuFileArray(1)");
    EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");
    const std::string before = leftByRuns();
    for (const char* item : {"Q1030", "Q1040"}) {
        main.choose(item);
        EXPECT_EQ(answer().text, refusal) << item;
    }
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_TRUE(leftByRuns() == before);
    EXPECT_TRUE(main.visible("Component") && main.visible("Q9700"));

    generalRun("OtherB");
    main.choose("Q1030");
    EXPECT_EQ(linesOf("petal.seen"), Texts{"OtherB"});
    takeRuns();

    main.choose("mnuFileItem(0)");
    EXPECT_EQ(answer(Answer::No).text, "当前文件还没存盘,是否存盘?");
    const std::string beforeNew = leftByRuns();
    main.choose("Q1030");
    EXPECT_EQ(answer().text, refusal);
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_TRUE(leftByRuns() == beforeNew);
}

TEST_F(SphereProjects, ProgressIsSavedOnlyFromWhatThisCopyKeepsOfTheProjectItLeaves) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    open(complete());
    generalRun("TankA");
    open(complete(), other);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_TRUE(holds("tank.env", "TankA"));

    // Nothing of B has been run or restored here: what the working directory holds is A's.
    open(complete(), third);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    const Message told = answer();
    EXPECT_EQ(told.text, nothingToSave);
    EXPECT_EQ(told.icon, Icon::Information);
    EXPECT_FALSE(exists("other.env"));
    EXPECT_EQ(main.caption(), std::string{"球罐设备 "} + third);

    open(complete(), other);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_EQ(answer().text, nothingToSave);
    EXPECT_FALSE(main.visible("Component"));

    // Another copy's run of C, while this copy has D open.
    open(complete(), fourth);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_EQ(answer().text, nothingToSave);
    anotherRunLeaves("OtherC");
    open(complete());
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_EQ(answer().text, nothingToSave);
    EXPECT_FALSE(exists("fourth.env"));

    // A's own progress comes back in the place of C's files.
    EXPECT_TRUE(main.visible("Component") && main.visible("Q9700"));
    main.choose("Q1030");
    EXPECT_EQ(linesOf("petal.seen"), Texts{"TankA"});
    EXPECT_EQ(takeRuns(), (Texts{"SpherePetalDivision.exe", "Acad.exe"}));

    // A snapshot made earlier stays as it was, also on leaving.
    const std::string earlier = "B's own progress\r\n";
    putBytes("other.env", earlier);
    main.choose("mnuFileArray(2)");
    EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");
    main.choose("mnuFileItem(5)");
    EXPECT_EQ(answer(Answer::No).text, "文件还没有保存,是否存盘?");
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_EQ(answer().text, nothingToSave);
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(bytesOf("other.env"), earlier);
}

} // namespace
} // namespace korvex::sphere
