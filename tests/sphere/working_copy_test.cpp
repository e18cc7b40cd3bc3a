#include "platform/drives.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "sphere/record_map.h"
#include "sphere_test.h"
#include "support/failing_calls.h"
#include "support/walk.h"

#include <cerrno>
#include <filesystem>

namespace korvex::sphere {
namespace {

using SphereWorkingCopy = SphereTest;

TEST_F(SphereWorkingCopy, ARunWritesTheWholeWorkFileOrDoesNotStartWhileAnotherCopyHoldsIt) {
    standIn("ZUVUZ", "AssemblyGen", generalRunOf("tank", {"97 1", " 1001,rib"}), "cp desdata assembly.seen");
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
    otherCopyRestores();
    main.choose("Q10011");
    EXPECT_EQ(linesOf("parts.seen"), Texts{"mine"});
    EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe", "SphereColumnParts.exe|1", "Acad.exe",
                                 "SphereColumnParts.exe|1", "Acad.exe"}));
}

TEST_F(SphereWorkingCopy, ARunHandsItsGeneratorsTheFastenerListThatTheProjectStores) {
    standIn("ZUVUZ", "AssemblyGen", generalRunOf("tank"), "cp GPLink.txt fasteners.seen");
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
    standIn("ZUVUZ", "AssemblyGen", generalRunOf("mine", {"97 1", " 1001,rib"}));
    standIn("ZUVUZ", "ColumnPartsGen", {}, "cp curno parts.seen");
    const std::string otherRun = "Erecta\r\n1\r\nC:\\V.02\r\n";
    open(complete(), "c:\\zqtemp\\other.10");
    open(complete());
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
        EXPECT_EQ(answer().text, "当前项目还没有运行总图，请先运行总图。") << click;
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
    static constexpr const char* notRunYet = "当前项目还没有运行总图，请先运行总图。";
    static constexpr const char* lastRunFailed = "当前项目上次运行总图没有成功，请先重新运行总图。";

    void generalRun(const std::string& mark) const {
        standIn("ZUVUZ", "AssemblyGen", generalRunOf(mark));
        edit("Assemble", "CheckForm").click("Command1");
        EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe"}));
    }

    /// Opens from the menu a project that is there already, answering No to what leaving the last one asks.
    void reopen(std::string_view file) const {
        main.choose("mnuFileItem(1)");
        answerFileDialog(file);
        while (hasMessage()) answer(Answer::No);
    }

    /// As another copy's or another program's general run leaves the working directory.
    void anotherRunLeaves(const std::string& mark) const {
        for (const auto& [name, lines] : generalRunOf(mark)) putLines(name, lines);
        putBytes("run.last", "Erecta\r\n1\r\nC:\\V.02\r\n");
    }

    /// The bytes of the files that a drawing reads besides the work file, and of the note of the last run.
    std::string leftByRuns() const {
        std::string bytes;
        for (const char* name : {"zmv.dat", "jt.inf", "weight", "curno", "record1", "record2", "run.last"})
            bytes += (exists(name) ? bytesOf(name) : "missing") + '|';
        return bytes;
    }

    /// Clicks 球壳分瓣图, whose stand-in copies "curno" to "petal.seen": it runs on what `mark`'s run left.
    void petalDrawingSees(const char* mark) const {
        main.choose("Q1030");
        EXPECT_EQ(linesOf("petal.seen"), Texts{mark});
        EXPECT_EQ(takeRuns(), (Texts{"SpherePetalDivision.exe", "Acad.exe"}));
    }

    /// Opens `records` as tank.10, makes its general run and a part drawing, and keeps that progress beside it
    /// as C is opened.
    void keepProgressOfTank(const RecordFile& records) const {
        putBytes(tank, records.bytes());
        reopen(tank);
        generalRun("TankA");
        petalDrawingSees("TankA");
        open(complete(), third);
        EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
        ASSERT_TRUE(holds("tank.env", "TankA"));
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
    generalRun("TankA");

    main.choose("mnuFileArray(1)");
    EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");
    const std::string before = leftByRuns();
    for (const char* item : {"Q1030", "Q1040"}) {
        main.choose(item);
        EXPECT_EQ(answer().text, notRunYet) << item;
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
    EXPECT_EQ(answer().text, notRunYet);
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_TRUE(leftByRuns() == beforeNew);
}

TEST_F(SphereProjects, ProgressIsAskedForAndSavedOnlyWhereThisCopyKeepsSomeOfTheProjectItLeaves) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    open(complete());
    generalRun("TankA");
    open(complete(), other);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_TRUE(holds("tank.env", "TankA"));

    // Nothing of B has been run or restored here: what the working directory holds is A's.
    open(complete(), third);
    EXPECT_FALSE(hasMessage());
    EXPECT_FALSE(exists("other.env"));
    EXPECT_EQ(main.caption(), std::string{"球罐设备 "} + third);

    open(complete(), other);
    EXPECT_FALSE(hasMessage());
    EXPECT_FALSE(main.visible("Component"));

    // Another copy's run of C, while this copy has D open.
    open(complete(), fourth);
    anotherRunLeaves("OtherC");
    open(complete());
    EXPECT_FALSE(hasMessage());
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
    EXPECT_FALSE(hasMessage());
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(bytesOf("other.env"), earlier);
}

TEST_F(SphereProjects, AFailedGeneralRunIsNoneOfTheProjectsAndLeavesItsEarlierProgressAsItWas) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    const Texts moreDrawings{"97 1", "1001 1"};
    const auto failedRun = [&](const char* leftOut, const char* alsoLeft = nullptr) {
        Leaves left = generalRunOf("FailedB", moreDrawings);
        if (leftOut) left.erase(leftOut);
        if (alsoLeft) left[alsoLeft] = {"failed"};
        return left;
    };
    const struct {
        const char* what;
        Leaves leaves;
        const char* script;
        std::string told; // nothing, where the run ends without a word
    } cases[] = {
        {"error file", failedRun(nullptr, "error"), "", ""},
        {"killed", failedRun(nullptr), "kill -KILL $$", "程序 SphereAssembly.exe 异常终止，运行没有完成。"},
    };

    // B's own progress, kept beside it.
    RecordFile projectB = complete();
    projectB.set({1, 1}, "B");
    open(projectB, other);
    generalRun("OwnB");
    open(complete());
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    const std::string ownProgress = bytesOf("other.env");
    ASSERT_TRUE(holds("other.env", "OwnB"));

    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        generalRun("TankA");
        open(projectB, other);
        EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");

        standIn("ZUVUZ", "AssemblyGen", row.leaves, row.script);
        edit("Assemble", "CheckForm").click("Command1");
        if (!row.told.empty()) {
            EXPECT_EQ(answer().text, row.told);
        }
        EXPECT_EQ(takeRuns(), Texts{"SphereAssembly.exe"});

        // The items stay as B's progress offered them, and none goes on.
        EXPECT_TRUE(main.visible("Component") && main.visible("Q9700"));
        EXPECT_FALSE(main.visible("Q10011"));
        const std::string before = leftByRuns();
        main.choose("Q1030");
        EXPECT_EQ(answer().text, lastRunFailed);
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_TRUE(leftByRuns() == before);

        open(complete(), third); // with nothing to save, and no question
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(bytesOf("other.env"), ownProgress);

        open(projectB, other);
        main.choose("Q1030");
        EXPECT_EQ(linesOf("petal.seen"), Texts{"OwnB"});
        EXPECT_EQ(takeRuns(), (Texts{"SpherePetalDivision.exe", "Acad.exe"}));

        open(complete());
        EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");
    }
}

TEST_F(SphereProjects, AFailedRerunOfTheOpenProjectKeepsNothingOfItsEarlierRun) {
    Leaves failed = generalRunOf("Failed");
    failed["error"] = {"failed"};
    const struct {
        const char* what;
        Leaves leaves;
        const char* script;
    } cases[] = {{"error file", failed, ""}, {"killed", generalRunOf("Killed"), "kill -KILL $$"}};
    open(complete());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        generalRun("TankA");
        standIn("ZUVUZ", "AssemblyGen", row.leaves, row.script);
        edit("Assemble", "CheckForm").click("Command1");
        if (*row.script) answer();
        EXPECT_EQ(takeRuns(), Texts{"SphereAssembly.exe"});

        main.choose("Q1030");
        EXPECT_EQ(answer().text, lastRunFailed);
        EXPECT_EQ(takeRuns(), Texts{});
        open(complete(), other); // with no progress to ask about
        EXPECT_FALSE(hasMessage());
        EXPECT_FALSE(exists("tank.env"));
        open(complete());
    }
}

TEST_F(SphereProjects, AGeneralRunThatLeavesFilesOutKeepsWhatItLeftAndNoneOfAnotherProjects) {
    // What the drawing finds of the files that B's run left out.
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cat curno weight record2 > petal.seen 2>/dev/null; true");
    const Texts ownCodes{"97 1", "1001 1"};
    const auto without = [&](const Texts& leftOut) {
        Leaves left = generalRunOf("B", ownCodes);
        for (const std::string& file : leftOut) left.erase(file);
        return left;
    };
    const struct {
        const char* what;
        Leaves leaves;
        const char* script;
        Texts drawingSees;
        std::string notSaved; // the file that the progress names
    } cases[] = {
        {"weight left out", without({"weight"}), "", {"B", "B"}, "weight"},
        {"weight and record2 left out, ending with a code of its own",
         without({"weight", "record2"}),
         "exit 3",
         {"B"},
         "weight"},
        {"nothing left", {}, "exit 3", {}, ""},
    };
    RecordFile projectB = complete();
    projectB.set({1, 1}, "B");
    open(complete());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        generalRun("TankA");
        open(projectB, other);
        EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");

        standIn("ZUVUZ", "AssemblyGen", row.leaves, row.script);
        edit("Assemble", "CheckForm").click("Command1");
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe"}));
        // The drawings that B's run listed, and none that only A's did.
        EXPECT_EQ(main.visible("Q10011"), !row.leaves.empty());

        if (row.leaves.empty()) {
            EXPECT_FALSE(main.visible("Component")); // no list, so no drawing
        } else {
            main.choose("Q1030");
            EXPECT_EQ(linesOf("petal.seen"), row.drawingSees);
            EXPECT_EQ(takeRuns(), (Texts{"SpherePetalDivision.exe", "Acad.exe"}));
            remove("petal.seen");
        }

        open(complete(), third);
        if (!row.leaves.empty()) { // where it kept nothing, there is nothing to ask about
            EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
            EXPECT_EQ(answer().text,
                      "当前进度没有保存。\n上次运行没有留下文件 C:\\ZqTemp\\" + row.notSaved + "。");
        }
        EXPECT_FALSE(exists("other.env"));
        open(complete()); // from B, where the progress stopped the Open, or from C
        if (!row.leaves.empty()) {
            EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");
        }
        EXPECT_FALSE(hasMessage());
    }
}

TEST_F(SphereProjects, AFailedDrawingLeavesWhatTheGeneralRunLeft) {
    standIn("ZUVUZ", "PetalDivisionGen", generalRunOf("Petal"), "kill -KILL $$");
    standIn("ZUVUZ", "PolePlateGen", [] {
        Leaves left = generalRunOf("Pole");
        left["error"] = {"failed"};
        return left;
    }());
    standIn("ZUVUZ", "NozzleOrientationGen", {}, "cp curno nozzles.seen");
    open(complete());
    generalRun("TankA");

    main.choose("Q1030");
    EXPECT_EQ(answer().text, "程序 SpherePetalDivision.exe 异常终止，运行没有完成。");
    main.choose("Q9601");
    EXPECT_EQ(takeRuns(), (Texts{"SpherePetalDivision.exe", "SpherePolePlate.exe|1"}));

    main.choose("Q1040");
    EXPECT_EQ(linesOf("nozzles.seen"), Texts{"TankA"});
    open(complete(), other);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_TRUE(holds("tank.env", "TankA"));
    EXPECT_FALSE(holds("tank.env", "Pole") || holds("tank.env", "Petal"));
}

TEST_F(SphereProjects, ARunThatListsNoDrawingTakesNoOtherProjectsList) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "test -e jt.inf || cp curno petal.seen");
    open(complete(), other);
    open(complete());
    generalRun("TankA");

    main.choose("mnuFileArray(1)");
    EXPECT_EQ(answer(Answer::No).text, "是否保存当前进度?");
    Leaves noList = generalRunOf("OtherB");
    noList.erase("jt.inf");
    standIn("ZUVUZ", "AssemblyGen", noList);
    edit("Assemble", "CheckForm").click("Command1");
    EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe"}));

    putLines("jt.inf", {"1001 1"}); // another program's
    main.choose("Q1030");
    EXPECT_EQ(linesOf("petal.seen"), Texts{"OtherB"});
    EXPECT_FALSE(main.visible("Q10011"));
}

TEST_F(SphereProjects, AProjectThatTakesTheNameOfAnotherTakesNoneOfItsProgress) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    standIn("ZUVUZ", "Converter", {}, "cp converted.10 tank.10");
    RecordFile projectA = complete(), projectB = complete();
    projectA.set({1, 1}, "A");
    projectB.set({1, 1}, "B");
    const auto saveAsA = [this](const char* item) {
        main.choose(item);
        answerFileDialog(tank);
        EXPECT_EQ(answer(Answer::Yes).text, "是否覆盖已有的文件?");
    };
    const auto openB = [&] {
        putBytes(other, projectB.bytes());
        reopen(other);
    };
    const auto runOfB = [&](Leaves leaves) {
        openB();
        standIn("ZUVUZ", "AssemblyGen", std::move(leaves));
        edit("Assemble", "CheckForm").click("Command1");
    };
    const auto convertedFrom = [&](const RecordFile& records) {
        putBytes("converted.10", records.bytes());
        putBytes("tank.zmv", "");
        reopen("c:\\zqtemp\\tank.zmv");
    };
    Leaves leftOut = generalRunOf("OwnB");
    leftOut.erase("weight");
    const struct {
        const char* what;
        std::function<void()> replace; // from C, which keeps nothing
        const RecordFile& holds;
        const char* restored; // the progress that A's next Open restores, if any
    } cases[] = {
        {"Save As of B, with its own general run",
         [&] { runOfB(generalRunOf("OwnB")), saveAsA("mnuFileItem(3)"); }, projectB, "OwnB"},
        {"Save As of B, with none", [&] { openB(), saveAsA("mnuFileItem(3)"); }, projectB, nullptr},
        {"Save As of B, whose run left a file out", [&] { runOfB(leftOut), saveAsA("mnuFileItem(3)"); },
         projectB, nullptr},
        {"the first Save of a new project", [&] { main.choose("mnuFileItem(0)"), saveAsA("mnuFileItem(2)"); },
         RecordFile{68}, nullptr},
        {"a conversion", [&] { convertedFrom(projectB); }, projectB, nullptr},
        // The same data under the same name: its progress is still its own.
        {"a conversion that gives A's data again", [&] { convertedFrom(projectA); }, projectA, "TankA"},
        {"Save As of A to its own name, and Save",
         [&] {
             reopen(tank);
             saveAsA("mnuFileItem(3)");
             main.choose("mnuFileItem(2)");
         },
         projectA, "TankA"},
    };

    open(complete(), third);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // A's progress, with a part drawing, kept beside it as C is opened.
        remove("tank.env");
        putBytes(tank, projectA.bytes());
        reopen(tank);
        generalRun("TankA");
        main.choose("Q1030");
        takeRuns();
        open(complete(), third);
        EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
        ASSERT_TRUE(holds("tank.env", "TankA"));

        row.replace();
        takeRuns();
        reopen(third);
        reopen(tank);
        EXPECT_TRUE(workFile().bytes() == row.holds.bytes());
        EXPECT_EQ(main.visible("Component"), row.restored != nullptr);
        EXPECT_EQ(exists("tank.env"), row.restored != nullptr);
        if (row.restored) {
            main.choose("Q1030");
            EXPECT_EQ(linesOf("petal.seen"), Texts{row.restored});
            EXPECT_EQ(takeRuns(), (Texts{"SpherePetalDivision.exe", "Acad.exe"}));
        }
        reopen(third);
    }
}

TEST_F(SphereProjects, ANameWithAnotherPointTakesOnlyItsOwnProgressFile) {
    constexpr const char* tankB = "c:\\zqtemp\\tank.b.10";
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    standIn("ZUVUZ", "Converter", {}, "cp converted.10 tank.b.10");
    RecordFile projectA = complete(), projectB = complete(), earlier = complete();
    projectA.set({1, 1}, "A");
    projectB.set({1, 1}, "B");
    earlier.set({1, 1}, "earlier");
    const auto saveAsB = [this](const char* item) {
        const bool there = exists("tank.b.10");
        main.choose(item);
        answerFileDialog(tankB);
        if (there) {
            EXPECT_EQ(answer(Answer::Yes).text, "是否覆盖已有的文件?");
        }
    };
    const auto openB = [&] {
        putBytes(other, projectB.bytes());
        reopen(other);
    };
    const auto runOfB = [&] {
        openB();
        generalRun("OwnB");
    };
    const auto convertedFrom = [&](const RecordFile& records) {
        putBytes("converted.10", records.bytes());
        putBytes("tank.b.zmv", "");
        reopen("c:\\zqtemp\\tank.b.zmv");
    };
    const struct {
        const char* what;
        bool wasThere;                 // tank.b.10, with progress of its own beside it
        std::function<void()> replace; // from C, which keeps nothing
        const RecordFile& holds;
        const char* restored; // the progress that the next Open of tank.b.10 restores, if any
    } cases[] = {
        {"Save As of B, with its own general run", false, [&] { runOfB(), saveAsB("mnuFileItem(3)"); },
         projectB, "OwnB"},
        {"Save As of B, with none", false, [&] { openB(), saveAsB("mnuFileItem(3)"); }, projectB, nullptr},
        {"Save As of B over tank.b.10, with its own general run", true,
         [&] { runOfB(), saveAsB("mnuFileItem(3)"); }, projectB, "OwnB"},
        {"Save As of B over tank.b.10, with none", true, [&] { openB(), saveAsB("mnuFileItem(3)"); }, projectB,
         nullptr},
        {"the first Save of a new project over tank.b.10", true,
         [&] { main.choose("mnuFileItem(0)"), saveAsB("mnuFileItem(2)"); }, RecordFile{68}, nullptr},
        {"a conversion to B's data over tank.b.10", true, [&] { convertedFrom(projectB); }, projectB, nullptr},
        {"a conversion that gives tank.b.10's data again", true, [&] { convertedFrom(earlier); }, earlier,
         "Earlier"},
    };

    open(complete(), third);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        for (const char* file : {"tank.env", "tank.b.env", "tank.b.10"}) remove(file);
        if (row.wasThere) {
            putBytes(tankB, earlier.bytes());
            reopen(tankB);
            generalRun("Earlier");
            open(complete(), third);
            EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
            ASSERT_TRUE(holds("tank.b.env", "Earlier"));
        }
        ASSERT_NO_FATAL_FAILURE(keepProgressOfTank(projectA));
        const std::string progressA = bytesOf("tank.env");

        row.replace();
        takeRuns();
        EXPECT_TRUE(exists("tank.env") && bytesOf("tank.env") == progressA);
        EXPECT_EQ(exists("tank.b.env"), row.restored != nullptr);
        if (row.restored && exists("tank.b.env")) {
            EXPECT_TRUE(holds("tank.b.env", row.restored));
        }

        // Each Open restores the project's own progress, and none of the other's.
        reopen(third);
        reopen(tank);
        EXPECT_TRUE(workFile().bytes() == projectA.bytes());
        petalDrawingSees("TankA");
        reopen(tankB);
        EXPECT_TRUE(workFile().bytes() == row.holds.bytes());
        EXPECT_EQ(main.visible("Component"), row.restored != nullptr);
        if (row.restored) petalDrawingSees(row.restored);
        reopen(third);
        EXPECT_TRUE(exists("tank.env") && bytesOf("tank.env") == progressA);
    }
}

TEST_F(SphereProjects, ANameTypedWithoutTheExtensionIsSavedWithItSoThatItsProgressIsItsOwn) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    std::filesystem::create_symlink("run.last", hostPath(Path{"C:\\ZqTemp\\rl.10"}));
    RecordFile projectA = complete(), projectB = complete();
    projectA.set({1, 1}, "A");
    projectB.set({1, 1}, "B");
    const auto runOfB = [&] {
        putBytes(other, projectB.bytes());
        reopen(other);
        generalRun("OwnB");
    };
    const auto saveAsOfB = [&] { runOfB(), main.choose("mnuFileItem(3)"); };
    const auto saveAsOfA = [this] { reopen(tank), main.choose("mnuFileItem(3)"); }; // its progress is back
    const auto firstSave = [this] { main.choose("mnuFileItem(0)").choose("mnuFileItem(2)"); };
    const char* overwrite = "是否覆盖已有的文件?";
    const struct {
        const char* what;
        std::function<void()> save; // from C, which keeps nothing, up to its file dialog
        const char* typed;
        const char* said;    // answered Yes, if anything is asked or told
        const char* savedAs; // the project file written, if any
        const RecordFile& holds;
        const char* progressOfTank;  // what tank.env holds afterwards
        const char* progressOfSaved; // what the progress file of `savedAs` holds, if there is one
    } cases[] = {
        {"Save As of B, typed with another extension", saveAsOfB, "c:\\zqtemp\\tank.b", nullptr,
         "c:\\zqtemp\\tank.b.10", projectB, "TankA", "OwnB"},
        {"Save As of B, typed as a text file", saveAsOfB, "c:\\zqtemp\\tank.txt", nullptr,
         "c:\\zqtemp\\tank.txt.10", projectB, "TankA", "OwnB"},
        {"the first Save of a new project, typed with another extension", firstSave, "c:\\zqtemp\\tank.b",
         nullptr, "c:\\zqtemp\\tank.b.10", RecordFile{68}, "TankA", nullptr},
        // With ".10" it is the name of A, which it replaces as if typed so.
        {"Save As of B, typed without an extension", saveAsOfB, "c:\\zqtemp\\tank", overwrite, tank, projectB,
         "OwnB", "OwnB"},
        {"Save As of A, typed without its own extension", saveAsOfA, "c:\\zqtemp\\tank", overwrite, tank,
         projectA, "TankA", "TankA"},
        {"Save As of B, typed as the name of a link to the note", saveAsOfB, "c:\\zqtemp\\rl",
         "c:\\zqtemp\\rl.10\n它链接到的 C:\\ZqTemp\\run.last\n由本套程序留作运行记录，请另选文件名。", nullptr,
         projectB, "TankA", nullptr},
    };

    open(complete(), third);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        for (const char* file : {"tank", "tank.env", "tank.b", "tank.b.10", "tank.b.env", "tank.txt",
                                 "tank.txt.10", "tank.txt.env", "rl", "rl.env"})
            remove(file);
        ASSERT_NO_FATAL_FAILURE(keepProgressOfTank(projectA));

        row.save();
        takeRuns();
        answerFileDialog(row.typed);
        EXPECT_EQ(dismissMessages(Answer::Yes), row.said ? Texts{row.said} : Texts{});
        EXPECT_FALSE(exists(row.typed));
        EXPECT_TRUE(exists("tank.env") && holds("tank.env", row.progressOfTank));
        if (row.savedAs) {
            ASSERT_TRUE(exists(row.savedAs));
            EXPECT_TRUE(bytesOf(row.savedAs) == row.holds.bytes());
            const std::string progress = Path{row.savedAs}.withExtension(".env").text();
            EXPECT_EQ(exists(progress), row.progressOfSaved != nullptr);
            if (row.progressOfSaved && exists(progress)) {
                EXPECT_TRUE(holds(progress, row.progressOfSaved));
            }
        }
        EXPECT_TRUE(std::filesystem::is_symlink(hostPath(Path{"C:\\ZqTemp\\rl.10"})));
        EXPECT_FALSE(exists("run.last") && bytesOf("run.last") == projectB.bytes());

        // Each Open restores the project's own progress, and none of the other's.
        reopen(third);
        reopen(tank);
        petalDrawingSees(row.progressOfTank);
        if (row.savedAs && Path{row.savedAs} != Path{tank}) {
            reopen(row.savedAs);
            EXPECT_TRUE(workFile().bytes() == row.holds.bytes());
            EXPECT_EQ(main.visible("Component"), row.progressOfSaved != nullptr);
            if (row.progressOfSaved) petalDrawingSees(row.progressOfSaved);
        }
        reopen(third);
    }
}

TEST_F(SphereProjects, ASnapshotThatCannotGiveWayIsNamedAndTheSaveStands) {
    makeDirectory(Path{"C:\\ZqTemp\\tank.env"});
    open(complete(), other);
    main.choose("mnuFileItem(3)");
    answerFileDialog(tank);
    const Message told = answer();
    EXPECT_TRUE(told.text.starts_with("无法删除文件 c:\\zqtemp\\tank.env：")) << told.text;
    EXPECT_TRUE(told.text.ends_with("\n它保存的不是当前项目的进度，打开 c:\\zqtemp\\tank.10 前请先删除它。"))
        << told.text;
    EXPECT_TRUE(bytesOf(tank) == complete().bytes());
}

TEST_F(SphereProjects, AConversionWhoseSnapshotCannotGiveWayIsToldSoAndOpensNothing) {
    standIn("ZUVUZ", "Converter", {}, "cp converted.10 tank.10");
    RecordFile converted = complete();
    converted.set({1, 1}, "B");
    putBytes("converted.10", converted.bytes());
    putBytes("tank.zmv", "");
    putBytes(tank, complete().bytes());
    makeDirectory(Path{"C:\\ZqTemp\\tank.env"});
    open(complete(), other);

    main.choose("mnuFileItem(1)");
    answerFileDialog("c:\\zqtemp\\tank.zmv");
    const Message told = answer();
    EXPECT_TRUE(told.text.starts_with("无法删除文件 c:\\zqtemp\\tank.env：")) << told.text;
    EXPECT_TRUE(told.text.ends_with("\n它保存的不是当前项目的进度，打开 c:\\zqtemp\\tank.10 前请先删除它。"))
        << told.text;
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(main.caption(), std::string{"球罐设备 "} + other);
    EXPECT_TRUE(workFile().bytes() == complete().bytes());
}

TEST_F(SphereProjects, AConversionOverTheOpenProjectsFileOpensWhatTheFileNowHoldsWithNothingOfTheOldRun) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    standIn("ZUVUZ", "Converter", {}, "cp converted.10 tank.10");
    RecordFile projectA = complete(), projectB = complete();
    projectA.set({1, 1}, "A");
    projectB.set({1, 1}, "B");
    const auto fromMenu = [this](const char* file) { reopen(file); };
    const auto fromToolbar = [this](const char* file) {
        main.click("FileButton(1)");
        answerFileDialog(file);
        while (hasMessage()) answer(Answer::No);
    };
    const struct {
        const char* what;
        std::function<void(const char*)> open;
        const char* openedAs;
        /// Where the open project has changes that are not saved, the answer to whether to save them.
        std::optional<Answer> savesChanges;
        const RecordFile& converted;
    } cases[] = {
        {"to B's data", fromMenu, tank, {}, projectB},
        {"to B's data, over changes not saved", fromMenu, tank, Answer::No, projectB},
        // The designer's changes go back over the conversion, and the progress stays theirs.
        {"to B's data, over changes saved", fromMenu, tank, Answer::Yes, projectB},
        {"to B's data, the project opened under another spelling",
         fromToolbar,
         "C:\\ZqTemp\\.\\TANK.10",
         {},
         projectB},
        // Nothing more happens: the open project is what the file holds.
        {"to A's data again", fromMenu, tank, {}, projectA},
    };

    open(complete(), third);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const bool replaced = &row.converted != &projectA && row.savesChanges != Answer::Yes;
        // A's progress, with a part drawing, kept beside it and in this copy.
        remove("tank.env");
        putBytes(tank, projectA.bytes());
        row.open(row.openedAs);
        generalRun("TankA");
        main.choose("Q1030");
        takeRuns();
        open(complete(), third);
        EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
        row.open(row.openedAs);
        ASSERT_TRUE(main.visible("Component"));
        if (row.savesChanges) main.choose("VortexItem(0)");
        const std::string window = bytesOf("desdata");

        putBytes("converted.10", row.converted.bytes());
        putBytes("tank.zmv", "");
        main.choose("mnuFileItem(1)");
        answerFileDialog("c:\\zqtemp\\tank.zmv");
        if (row.savesChanges) {
            EXPECT_EQ(answer(*row.savesChanges).text, "当前文件还没存盘,是否存盘?");
        }
        // Nothing else is asked: a Yes to saving the progress would put the old run beside the conversion.
        EXPECT_EQ(dismissMessages(Answer::Yes), Texts{});
        EXPECT_EQ(takeRuns(), Texts{"SphereConvert.exe|c:\\zqtemp\\tank.zmv|.10"});
        EXPECT_TRUE(bytesOf("desdata") == (replaced ? row.converted.bytes() : window));
        EXPECT_EQ(main.caption(), std::string{"球罐设备 "} + (replaced ? tank : row.openedAs));
        EXPECT_EQ(exists("tank.env"), !replaced);
        EXPECT_EQ(main.visible("Component"), !replaced);
        if (!replaced) {
            main.choose("Q1030");
            EXPECT_EQ(linesOf("petal.seen"), Texts{"TankA"});
            takeRuns();
        }

        // Saved and left, it stays what the conversion made, and nothing of the old run is kept for it.
        main.choose("mnuFileItem(2)");
        EXPECT_TRUE(bytesOf(tank) == (replaced ? row.converted.bytes() : window));
        open(complete(), third);
        EXPECT_EQ(dismissMessages(Answer::Yes), replaced ? Texts{} : Texts{"是否保存当前进度?"});
        EXPECT_EQ(exists("tank.env"), !replaced);
        reopen(tank);
        EXPECT_TRUE(workFile().bytes() == bytesOf(tank));
        EXPECT_EQ(main.visible("Component"), !replaced);
        reopen(third);
    }
}

TEST_F(SphereProjects, ChangesKeptOverAConversionOfTheOpenProjectKeepTheirRunAndNoOtherDataTakesIt) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    standIn("ZUVUZ", "Converter", {}, "cp converted.10 tank.10");
    RecordFile projectA = complete(), projectB = complete();
    projectA.set({1, 1}, "A");
    projectB.set({1, 1}, "B");
    const Path tankFile{tank};
    using Fault = std::function<void(const std::function<void()>&)>;
    const struct {
        const char* what;
        Fault fault;
    } saves[] = {
        {"that succeeds", [](const std::function<void()>& save) { save(); }},
        {"of a read-only file",
         [&](const std::function<void()>& save) {
             withPermissions(tankFile, std::filesystem::perms::owner_read, save);
         }},
        {"on a full disk", [&](const std::function<void()>& save) { withDiskFillingAt(tankFile, 100, save); }},
    };
    const auto leave = [this](Answer toEveryQuestion) {
        main.choose("mnuFileItem(5)");
        return dismissMessages(toEveryQuestion);
    };
    std::string window; // the data changed after the run kept as progress, and run again
    // What the designer does next, to the end of the program; whether the window's data and its run are then
    // tank.10's, saved.
    const struct {
        const char* what;
        std::function<void(bool saved)> then;
        bool keepsTheWindow;
    } nexts[] = {
        {"存盘, then 退出 saving the progress",
         [&](bool) {
             main.choose("mnuFileItem(2)");
             EXPECT_EQ(dismissMessages(Answer::No), Texts{});
             EXPECT_EQ(leave(Answer::Yes), Texts{"是否保存当前进度?"});
         },
         true},
        {"存盘为 another name",
         [&](bool) {
             main.choose("mnuFileItem(3)");
             answerFileDialog(other);
             EXPECT_EQ(dismissMessages(Answer::No), Texts{});
             EXPECT_EQ(leave(Answer::Yes), Texts{"是否保存当前进度?"});
             EXPECT_TRUE(bytesOf(other) == window);
             EXPECT_TRUE(holds("other.env", "TankB"));
         },
         false},
        {"退出 saving neither",
         [&](bool saved) {
             // A run of data that is in no file is nobody's progress.
             EXPECT_EQ(leave(Answer::No), Texts{saved ? "是否保存当前进度?" : "文件还没有保存,是否存盘?"});
         },
         false},
        {"退出 saving both",
         [&](bool saved) {
             if (!saved) {
                 // While the fault lasts, the window stays.
                 withPermissions(tankFile, std::filesystem::perms::owner_read, [&] {
                     main.choose("mnuFileItem(5)");
                     EXPECT_EQ(answer(Answer::Yes).text, "文件还没有保存,是否存盘?");
                     EXPECT_EQ(answer().text, "Error occurred while trying to close file, please retry.");
                 });
                 EXPECT_TRUE(isOpen("Sphere"));
             }
             EXPECT_EQ(leave(Answer::Yes), saved ? Texts{"是否保存当前进度?"}
                                                 : (Texts{"文件还没有保存,是否存盘?", "是否保存当前进度?"}));
         },
         true},
        {"打开 tank.10 again, giving the changes up",
         [&](bool) {
             reopen(tank);
             EXPECT_TRUE(workFile().bytes() == bytesOf(tank));
             leave(Answer::No);
         },
         false},
    };

    for (const auto& save : saves)
        for (const auto& next : nexts) {
            SCOPED_TRACE(std::string{"a save "} + save.what + ", " + next.what);
            const bool saved = &save == &saves[0];
            std::optional<Running<bool>> startedAgain;
            if (program.ended()) startedAgain.emplace([this] { return runSphere(installation), true; });
            for (const char* file : {"tank.env", "other.10", "other.env"}) remove(file);
            // A's run 12, kept as its progress, is restored; then the data is changed and run 13 made on it.
            keepProgressOfTank(projectA);
            reopen(tank);
            main.choose("VortexItem(0)");
            generalRun("TankB");
            window = bytesOf("desdata");
            const std::string progress = bytesOf("tank.env");

            putBytes("converted.10", projectB.bytes());
            putBytes("tank.zmv", "");
            main.choose("mnuFileItem(1)");
            answerFileDialog("c:\\zqtemp\\tank.zmv");
            save.fault([&] {
                EXPECT_EQ(answer(Answer::Yes).text, "当前文件还没存盘,是否存盘?");
                if (!saved) {
                    EXPECT_EQ(answer().text, "Error occurred while trying to close file, please retry.");
                }
            });
            // Nothing is restored over the window, its data or its run, and the progress stays.
            EXPECT_EQ(dismissMessages(Answer::Yes), Texts{});
            EXPECT_EQ(takeRuns(), Texts{"SphereConvert.exe|c:\\zqtemp\\tank.zmv|.10"});
            EXPECT_TRUE(bytesOf("desdata") == window);
            EXPECT_TRUE(bytesOf(tank) == (saved ? window : projectB.bytes()));
            EXPECT_TRUE(bytesOf("tank.env") == progress);
            petalDrawingSees("TankB");

            next.then(saved);
            ASSERT_FALSE(isOpen("Sphere"));
            // tank.10 holds the window's data with its own run, or the conversion with no progress; otherwise
            // the progress that the designer saved stays.
            const bool windowsOwn = saved || next.keepsTheWindow;
            EXPECT_TRUE(bytesOf(tank) == (windowsOwn ? window : projectB.bytes()));
            if (next.keepsTheWindow)
                EXPECT_TRUE(holds("tank.env", "TankB"));
            else if (saved)
                EXPECT_TRUE(bytesOf("tank.env") == progress);
            else
                EXPECT_FALSE(exists("tank.env"));

            const auto restart = start([this] { runSphere(installation); });
            reopen(tank);
            EXPECT_TRUE(workFile().bytes() == bytesOf(tank));
            if (next.keepsTheWindow) {
                petalDrawingSees("TankB");
            } else {
                EXPECT_EQ(main.visible("Component"), saved); // its progress, or none
            }
            leave(Answer::No);
        }
}

TEST_F(SphereProjects, AConversionOverTheOpenProjectWhoseProgressCannotGiveWayLeavesTheWindowsDataToBeSaved) {
    standIn("ZUVUZ", "Converter", {}, "cp converted.10 tank.10");
    RecordFile converted = complete();
    converted.set({1, 1}, "B");
    putBytes("converted.10", converted.bytes());
    putBytes("tank.zmv", "");
    makeDirectory(Path{"C:\\ZqTemp\\tank.env"});
    open(complete());
    generalRun("TankA");

    main.choose("mnuFileItem(1)");
    answerFileDialog("c:\\zqtemp\\tank.zmv");
    const auto toldItCannotGo = [] {
        const Message told = answer();
        EXPECT_TRUE(told.text.starts_with("无法删除文件 c:\\zqtemp\\tank.env：")) << told.text;
    };
    toldItCannotGo();
    EXPECT_FALSE(hasMessage());
    EXPECT_TRUE(workFile().bytes() == complete().bytes());

    // The old data is in the window alone now, and its run is nobody's progress.
    main.choose("mnuFileItem(5)");
    EXPECT_EQ(answer(Answer::No).text, "文件还没有保存,是否存盘?");
    toldItCannotGo();
    EXPECT_FALSE(hasMessage());
    EXPECT_FALSE(isOpen("Sphere"));
    EXPECT_TRUE(bytesOf(tank) == converted.bytes());
}

TEST_F(SphereProjects, AProgressFileThatCannotBeWrittenBesideTheNameTakenIsToldAndTheReplacedOneStillGoes) {
    const Path snapshot{"C:\\ZqTemp\\tank.env"};
    const struct {
        const char* cause;
        EndOfWrite call;
        int error;
    } faults[] = {{"磁盘已满", EndOfWrite::Sync, ENOSPC}, {"磁盘读写错误", EndOfWrite::Close, EIO}};
    for (const auto& [cause, call, error] : faults) {
        SCOPED_TRACE(cause);
        putBytes("tank.env", "the replaced project's progress\r\n");
        putBytes(tank, RecordFile{68}.bytes());
        putBytes(other, complete().bytes());
        reopen(other);
        generalRun("OwnB");
        withFailingEnd(call, error, snapshot, [&] {
            main.choose("mnuFileItem(3)");
            answerFileDialog(tank);
            EXPECT_EQ(answer(Answer::Yes).text, "是否覆盖已有的文件?");
            EXPECT_EQ(answer().text,
                      "当前进度没有保存。\n无法写入文件 c:\\zqtemp\\tank.env：" + std::string{cause} + "。");
            EXPECT_FALSE(hasMessage());
        });
        EXPECT_FALSE(exists("tank.env"));
        EXPECT_TRUE(bytesOf(tank) == complete().bytes());
    }
}

TEST_F(SphereProjects, ASaveAsOfTheOpenProjectUnderAnotherSpellingOfItsNameKeepsItsProgress) {
    const std::filesystem::path c = hostPath(Path{"C:\\"});
    std::filesystem::create_directory_symlink(c / "ZqTemp", c / "ZqAlias");
    Leaves failed = generalRunOf("Failed");
    failed["error"] = {"failed"};
    open(complete());
    generalRun("TankA");
    open(complete(), other);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    const std::string progress = bytesOf("tank.env");

    for (const char* spelling : {"c:\\zqtemp\\tank.10", "C:\\ZQTEMP\\TANK.10", "c:\\zqtemp\\.\\tank.10",
                                 "c:\\zqtemp\\..\\zqtemp\\tank.10", "c:\\zqalias\\tank.10"}) {
        SCOPED_TRACE(spelling);
        reopen(tank);
        ASSERT_TRUE(main.visible("Component")); // its progress is back
        // A run that keeps nothing, so that the progress file alone holds what the project made.
        standIn("ZUVUZ", "AssemblyGen", failed);
        edit("Assemble", "CheckForm").click("Command1");
        takeRuns();

        main.choose("mnuFileItem(3)");
        answerFileDialog(spelling);
        EXPECT_EQ(answer(Answer::Yes).text, "是否覆盖已有的文件?");
        EXPECT_FALSE(hasMessage());
        ASSERT_TRUE(exists("tank.env") && bytesOf("tank.env") == progress);
        reopen(other);
    }
}

TEST_F(SphereProjects, ARestoredProjectKeepsNoRecordsOfTheLastProjectsRun) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cat record1 record2 > petal.seen");
    const auto runLeavingRecords = [this](const std::string& mark, int count) {
        Leaves leaves = generalRunOf(mark);
        Texts records;
        for (int record = 1; record <= count; ++record)
            records.push_back(fitBytes(mark + std::to_string(record), 10));
        leaves["record1"] = leaves["record2"] = records;
        standIn("ZUVUZ", "AssemblyGen", leaves);
        edit("Assemble", "CheckForm").click("Command1");
        takeRuns();
    };
    const Texts ownRecords{"B1        ", "B2        "};

    open(complete(), other);
    runLeavingRecords("B", 2);
    open(complete());
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    runLeavingRecords("A", 5);
    open(complete(), other);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_EQ(linesOf("record1"), ownRecords);
    EXPECT_EQ(linesOf("record2"), ownRecords);

    main.choose("Q1030");
    Texts bothFiles = ownRecords;
    bothFiles.insert(bothFiles.end(), ownRecords.begin(), ownRecords.end());
    EXPECT_EQ(linesOf("petal.seen"), bothFiles);

    open(complete(), third);
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_FALSE(holds("other.env", "A3        "));
    const Texts progress = linesOf("other.env");
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "B1        "), 2);
}

TEST_F(SphereProjects, ADrawingGoesOnFromTheProjectsRunUnderTheNameItIsSavedAs) {
    standIn("ZUVUZ", "PetalDivisionGen", {}, "cp curno petal.seen");
    open(complete());
    generalRun("TankA");
    main.choose("mnuFileItem(3)");
    answerFileDialog(other);
    main.choose("Q1030");
    EXPECT_EQ(linesOf("petal.seen"), Texts{"TankA"});
    EXPECT_EQ(takeRuns(), (Texts{"SpherePetalDivision.exe", "Acad.exe"}));
}

} // namespace
} // namespace korvex::sphere
