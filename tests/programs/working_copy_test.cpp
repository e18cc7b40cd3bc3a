#include "formats/records.h"
#include "keyboard.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "support/office.h"

#include <filesystem>

namespace korvex {
namespace {

using Fields = std::vector<std::pair<FieldAt, std::string>>;

/// Two copies of one program on the same drives, each with a project of its own.
class TwoCopies : public OfficeTest {
protected:
    void putProject(std::string_view file, int recordCount, const Fields& fields) const {
        RecordFile records{recordCount};
        for (const auto& [place, text] : fields) records.set(place, text);
        putBytes(file, records.bytes());
    }

    /// The fields of what a stand-in has kept, once it has run.
    Texts seen(std::string_view file, const std::vector<FieldAt>& fields) const {
        if (!awaitFile(file)) return {"nothing"};
        const RecordFile records{installation.WorkDir / file};
        Texts texts;
        for (const FieldAt at : fields) texts.push_back(records.text(at));
        return texts;
    }

    /// The lines that a stand-in has kept, once it has run.
    Texts seenLines(std::string_view file) const { return awaitFile(file) ? linesOf(file) : Texts{"nothing"}; }

    void openVessel(VirtualScreen& screen, const std::string& program, const std::string& title,
                    const std::string& file) const {
        screen.start(program);
        EXPECT_EQ(screen.awaitWindow(), title);
        screen.settle();
        screen.press("ctrl+o");
        openInFileDialog(screen, "打开数据文件", file);
    }

    void openTower(VirtualScreen& screen, const std::string& file, const std::string& program = "Trayla",
                   const std::string& title = "筛板塔") const {
        screen.start(program);
        EXPECT_EQ(screen.awaitWindow(), title);
        chooseInMenus(screen, 0, 1);
        openInFileDialog(screen, "打开数据文件", file);
    }

    VirtualScreen first, second;
};

TEST_F(TwoCopies, EachTowerProgramsRunSeesItsOwnProjectAndTheOtherWaitsUntilTheFirstHasEnded) {
    installStandIns("Trayla");
    standIn("Trayla", "SecondStageProgram", {},
            "echo run >> runs.seen; cp 091 seen.part && mv seen.part seen.091; (" + untilWritten("go") +
                "; : > work.ended)");
    putProject("t1.091", 500, {{{7, 1}, "650"}, {{192, 1}, "T1"}});
    putProject("t2.091", 500, {{{7, 1}, "1200"}, {{192, 1}, "T2"}});

    openTower(first, "t1.091");
    openTower(second, "t2.091");
    chooseInMenus(first, 1, 0);
    EXPECT_EQ(seen("seen.091", {{7, 1}, {192, 1}}), (Texts{"650", "T1"}));

    chooseInMenus(second, 1, 0);
    EXPECT_EQ(second.awaitWindow(), "警告"); // the refusal, while the first copy's run is under way
    EXPECT_EQ(bytesOf("runs.seen"), "run\n");
    answerBox(second, "警告");

    first.kill(); // in the middle of its run, so its lock stays behind
    EXPECT_TRUE(exists("run.lock"));
    remove("seen.091");
    chooseInMenus(second, 1, 0);
    EXPECT_EQ(second.awaitWindow(), "警告"); // while what its generator started still works
    EXPECT_FALSE(exists("work.ended"));
    answerBox(second, "警告");

    putBytes("go", "");
    EXPECT_EQ(seenLines("work.ended"), Texts{});
    ASSERT_TRUE(awaitEndOfRun()); // once what the killed copy's generator started has ended too
    chooseInMenus(second, 1, 0);
    EXPECT_EQ(seen("seen.091", {{7, 1}, {192, 1}}), (Texts{"1200", "T2"}));
}

TEST_F(TwoCopies, EachVesselProgramsRunSeesItsOwnProject) {
    installStandIns("Erecta");
    standIn("Erecta", "Assembly1", {}, "cp sb2.02 seen.part && mv seen.part seen.02");
    standIn("Erecta", "Assembly3", {{"hh.dat", {"10"}}});
    const auto drawable = [](const char* diameter, const char* title) {
        return Fields{{{10, 1}, title}, {{10, 7}, "2"}, {{11, 1}, diameter}, {{12, 2}, "1"}, {{13, 7}, "1"}};
    };
    putProject("v1.02", 200, drawable("650", "V1"));
    putProject("v2.02", 200, drawable("1200", "V2"));
    openVessel(first, "Erecta", "立式容器", "v1.02");
    openVessel(second, "Erecta", "立式容器", "v2.02");
    first.press("ctrl+a");
    EXPECT_EQ(seen("seen.02", {{11, 1}, {10, 1}}), (Texts{"650", "V1"}));
}

TEST_F(TwoCopies, AHorizontalVesselsAutoCadShowsItsOwnRunWhateverTheOtherCopyTriesAtItsQuestion) {
    installStandIns("Dovi");
    standInAcad({}, "cp '$$$.01' seen.part && mv seen.part seen.01");
    const auto vessel = [](const char* diameter, const char* title) {
        Fields fields{{{10, 1}, diameter}, {{13, 10}, "1"}, {{30, 1}, title}};
        for (int field = 2;
             const std::string& text : split("6000,10,16MnR,12,20R,0,0,0,0,0,0,0,0,,,0,0,3,0,1,1,1,1", ','))
            fields.push_back({{10, field++}, text});
        return fields;
    };
    putProject("d1.01", 200, vessel("1400", "甲"));
    putProject("d2.01", 200, vessel("2200", "乙"));
    for (auto [screen, file] : {std::pair{&first, "d1.01"}, std::pair{&second, "d2.01"}}) {
        screen->start("Dovi");
        EXPECT_EQ(screen->awaitWindow(), "卧式容器绘图程序");
        chooseInMenus(*screen, 0, 1);
        openInFileDialog(*screen, "打开原有数据文件", file);
    }

    // 卧式容器总图, the first item of the menu, which ends at "…现在是否进入AutoCAD ?"
    chooseInMenus(first, 1, -1);
    EXPECT_EQ(first.awaitWindow(), "卧式容器绘图程序");
    chooseInMenus(second, 1, -1);
    EXPECT_EQ(second.awaitWindow(), "警告"); // refused while the first copy's question waits
    answerBox(second, "警告");

    first.settle();
    first.press("Return"); // 是
    EXPECT_EQ(seen("seen.01", {{10, 1}, {30, 1}}), (Texts{"1400", "甲"}));
}

TEST_F(TwoCopies, ARecentTowerProjectThroughAnotherNameOfTheWorkingDirectoryWaitsForTheOtherCopysRun) {
    const std::filesystem::path c = hostPath(Path{"C:\\"});
    std::filesystem::create_directory_symlink(c / "ZqTemp", c / "ZqAlias");
    const struct {
        std::string program, title, extension;
    } towers[] = {{"Trayla", "筛板塔", ".091"}, {"Valvin1", "浮阀塔", ".09"}};
    for (const auto& [program, title, extension] : towers)
        for (const std::string recent : {"C:\\ZQALIAS\\U", "C:\\ZQTEMP\\.\\U"}) {
            SCOPED_TRACE(recent + extension);
            for (const char* file : {"go", "start.seen", "end.seen"}) remove(file);
            installStandIns(program);
            // It reads the working copy at its start, and again once the test lets it go on.
            const std::string copy = extension.substr(1);
            standIn(program, "SecondStageProgram", {},
                    "cp " + copy + " start.part && mv start.part start.seen; " + untilWritten("go") + "; cp " +
                        copy + " end.part && mv end.part end.seen");
            putProject("t" + extension, 500, {{{7, 1}, "650"}, {{192, 1}, "T"}});
            putProject("u" + extension, 500, {{{7, 1}, "1200"}, {{192, 1}, "U"}});
            putLines("TaqFile.Lst", {recent + extension});
            second.start(program);
            EXPECT_EQ(second.awaitWindow(), title);

            openTower(first, "t" + extension, program, title);
            chooseInMenus(first, 1, 0);
            EXPECT_EQ(seen("start.seen", {{192, 1}}), Texts{"T"});
            // The file menu ends in the recent project.
            second.backToFirst();
            second.click(12, 10);
            second.awaitWindow();
            second.press("Up");
            second.press("Return");
            second.awaitCaption("U" + extension);
            ASSERT_TRUE(runUnderWay()); // the first copy's, still under way as the second opens U

            putBytes("go", "");
            EXPECT_EQ(seen("end.seen", {{192, 1}}), Texts{"T"});
            ASSERT_TRUE(awaitEndOfRun());

            // Its own run hands its generators its project.
            for (const char* file : {"start.seen", "end.seen"}) remove(file);
            chooseInMenus(second, 1, 0);
            EXPECT_EQ(seen("end.seen", {{192, 1}}), Texts{"U"});
            ASSERT_TRUE(awaitEndOfRun());
        }
}

/// A stand-in's commands that keep a copy of what it reads as "seen.txt", which appears whole.
std::string keeps(const std::string& file) {
    return "cp " + file + " seen.part && mv seen.part seen.txt";
}

/// A tower project that stores its connection parts, with a gasket of this thickness.
Fields towerWithGasket(const char* thickness) {
    return {{{6, 2}, "GB/T5782-2000"}, {{6, 6}, thickness}, {{6, 9}, "1"}, {{6, 11}, "1"}, {{7, 1}, "650"}};
}

TEST_F(TwoCopies, EachTowerRunHandsItsGeneratorsTheFastenerListOfItsOwnProject) {
    installStandIns("Trayla");
    standIn("Trayla", "SecondStageProgram", {}, keeps("GPLink.Txt"));
    putProject("t1.091", 500, towerWithGasket("1.5"));
    putProject("t2.091", 500, towerWithGasket("2.5"));
    putLines("GPLink.Txt", {"0", "'','六角螺栓',''", "'','螺母',''", "'','','','','01273000',2.5"});

    openTower(first, "t1.091");
    openTower(second, "t2.091");
    chooseInMenus(first, 1, 0);
    EXPECT_EQ(seenLines("seen.txt").back(), "'','','','','01273000',1.5");
    remove("seen.txt");
    chooseInMenus(second, 1, 0);
    EXPECT_EQ(seenLines("seen.txt").back(), "'','','','','01273000',2.5");
    remove("seen.txt");
    chooseInMenus(first, 1, 0);
    EXPECT_EQ(seenLines("seen.txt").back(), "'','','','','01273000',1.5");
}

TEST_F(TwoCopies, EachStirredVesselsRunHandsItsGeneratorsItsOwnStirrerInput) {
    installStandIns("Devarude");
    standIn("Devarude", "Assembly1", {}, keeps("jbq2.in"));
    standIn("Devarude", "Assembly3", {{"hh.dat", {"10"}}});
    putProject("d1.08", 200, {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 12}, "1"}});
    putProject("d2.08", 200, {{{11, 7}, "2"}, {{12, 1}, "1600"}, {{12, 12}, "1"}});

    openVessel(first, "Devarude", "带搅拌容器", "d1.08");
    openVessel(second, "Devarude", "带搅拌容器", "d2.08"); // which writes its own stirrer input
    first.press("ctrl+a");
    EXPECT_TRUE(seenLines("seen.txt").at(0).starts_with(" 1000 "));
}

TEST_F(TwoCopies, ATowerAndAVesselTakeTurnsInOneWorkingDirectory) {
    installStandIns("Trayla");
    installStandIns("Erecta");
    standIn("Trayla", "SecondStageProgram", {},
            ": > tower.runs; " + untilWritten("go") + "; " + keeps("GPLink.Txt"));
    standIn("Erecta", "Assembly1", {}, "echo run > erecta.part && mv erecta.part erecta.runs");
    standIn("Erecta", "Assembly3", {{"hh.dat", {"10"}}});
    putProject("t1.091", 500, towerWithGasket("1.5"));
    putProject("v2.02", 200,
               {{{10, 1}, "V2"}, {{10, 7}, "2"}, {{11, 1}, "1200"}, {{12, 2}, "1"}, {{13, 7}, "1"}});

    openTower(first, "t1.091");
    openVessel(second, "Erecta", "立式容器", "v2.02");
    chooseInMenus(first, 1, 0);
    ASSERT_TRUE(awaitFile("tower.runs"));
    second.backToFirst(); // a window that showed meanwhile, while the tower ran, is not the refusal
    second.press("ctrl+a");
    EXPECT_EQ(second.awaitWindow(), "警告"); // refused while the tower's run is under way
    putBytes("go", "");
    EXPECT_EQ(seenLines("seen.txt").back(), "'','','','','01273000',1.5");
    EXPECT_FALSE(exists("erecta.runs"));

    answerBox(second, "警告");
    ASSERT_TRUE(awaitEndOfRun()); // the tower's
    second.backToFirst();
    second.press("ctrl+a");
    ASSERT_TRUE(awaitFile("erecta.runs"));
    EXPECT_EQ(bytesOf("erecta.runs"), "run\n");
}

} // namespace
} // namespace korvex
