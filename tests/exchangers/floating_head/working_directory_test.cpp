#include "platform/drives.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "program_fixture.h"
#include "shared/suite/pub_data.h"
#include "support/failing_calls.h"

#include <fmt/core.h>

namespace korvex::floating_head {
namespace {

/// The working directory, shared with other programs that are stood in for by the test.
class FloatixWorkingDirectory : public FloatixTest {
protected:
    FloatixWorkingDirectory() {
        standIn("Floatix", "AssemblyDrawing",
                {{"sbfl1.sj", {"46"}}, {"fbjl.tmp", {"1", "2", "7.5"}}, {"jt.inf", {"91  1"}}});
    }

    /// As another program's run notes itself beside the lock.
    void anotherProgramHasRun() const { putLines("run.last", {"Plainlev", "1", "C:\\ZqTemp\\E1.05"}); }

    /// What AutoCAD's SHEET command leaves.
    void endEditInAcad() const {
        putLines("bjied.txt", {});
        putLines("number.txt", {"lines", "0"});
        putLines("buguiz.txt", {});
        putLines("lagansj.txt", {});
        putLines("etemphrq", {});
    }
};

TEST_F(FloatixWorkingDirectory, AWorkingDirectoryThatCannotBeEnteredIsToldWithItsCauseAtStartUp) {
    EXPECT_EQ(startUpFaultsOfTheWorkDir(runFloatix),
              (Texts{"无法进入目录 C:\\ZqTemp\\：没有访问权限。",
                     "无法建立目录 C:\\ZqTemp\\：C:\\ZqTemp 是一个文件。",
                     "无法建立目录 C:\\ZqTemp\\：路径中的符号链接层数过多。"}));
}

TEST_F(FloatixWorkingDirectory, EveryRunIsRefusedWhileAnotherProgramRunsThereAndChangesNothing) {
    launchWith();
    frame.choose("Asemble");
    takeRuns();
    putBytes("gs.in", "another program's");
    const std::string saved = bytesOf("E1.w07");

    const FileLock other = otherProgramsRun();
    putLines("B.vtz", {});
    open("C:\\ZqTemp\\B.vtz");
    EXPECT_EQ(answer().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    for (const char* item : {"Asemble", "createTubeMap", "Q91"}) {
        SCOPED_TRACE(item);
        frame.choose(item);
        EXPECT_EQ(answer().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_EQ(bytesOf("gs.in"), "another program's");
        EXPECT_EQ(bytesOf("E1.w07"), saved);
        EXPECT_FALSE(frame.checked("Q91"));
    }
}

TEST_F(FloatixWorkingDirectory, ARunGoesAheadOverADirectoryAtTheLocksNameAndIsRefusedWhereNoneCanBeOpened) {
    launchWith();
    remove("run.lock"); // the empty one that opening the project made
    makeDirectory(Path{"C:\\ZqTemp\\run.lock"});
    frame.choose("Asemble");
    EXPECT_EQ(takeRuns().size(), 7U); // the whole chain, as ever
    EXPECT_TRUE(directoryExists(Path{"C:\\ZqTemp\\run.lock"}));

    remove("run.lock");
    putLines("run.lock", {"a designer's"});
    withPermissions(installation.WorkDir / "run.lock", std::filesystem::perms::owner_write, [&] {
        frame.choose("Asemble");
        EXPECT_EQ(answer().text, "无法锁定文件 C:\\ZqTemp\\run.lock：没有读取权限。");
        EXPECT_EQ(takeRuns(), Texts{});
    });
    EXPECT_EQ(linesOf("run.lock"), Texts{"a designer's"});
}

TEST_F(FloatixWorkingDirectory, WhatGoesOnFromAnotherProgramsResultsSaysSoAndRunsNothing) {
    launchWith();
    anotherProgramHasRun();
    frame.choose("Asemble");
    EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行[生成/修改布管图]。");
    EXPECT_EQ(takeRuns(), Texts{});

    noteRunOf(project);
    frame.choose("Asemble");
    takeRuns();
    anotherProgramHasRun();
    frame.choose("Q91");
    EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_FALSE(frame.checked("Q91"));
}

TEST_F(FloatixWorkingDirectory, WhatGoesOnFromTheLastRunNamesAFileAtTheNameOfTheNoteAndRunsNothing) {
    standIn("Floatix", "AssemblyDrawing",
            {{"sbfl1.sj", {"46"}}, {"fbjl.tmp", {"1", "2", "7.5"}}, {"jt.inf", {"6803"}}});
    launchWith();
    frame.choose("Asemble");
    takeRuns();
    const std::string copy = bytesOf("E1.w07"), caption = frame.caption();
    const std::string othersNote = "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n";
    putBytes("C:\\proj\\last.txt", othersNote);
    // A project saved there, as an older installation let one be; a link to another program's note.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link" : "a project");
        remove("run.last");
        link ? std::filesystem::create_symlink(hostPath(Path{"C:\\proj\\last.txt"}),
                                               hostPath(installation.WorkDir / "run.last"))
             : putBytes("run.last", copy);
        for (const char* item : {"Asemble", "Q6803"}) {
            SCOPED_TRACE(item);
            frame.choose(item);
            EXPECT_EQ(answer().text, link ? linkInTheWay("run.last") : inTheWay("run.last"));
            EXPECT_FALSE(hasMessage());
            EXPECT_EQ(takeRuns(), Texts{});
            EXPECT_TRUE(bytesOf("run.last") == (link ? othersNote : copy));
            EXPECT_EQ(std::filesystem::is_symlink(hostPath(installation.WorkDir / "run.last")), link);
            EXPECT_TRUE(bytesOf("E1.w07") == copy);
            EXPECT_EQ(frame.caption(), caption);
            EXPECT_FALSE(frame.checked("Q6803"));
        }
    }
    EXPECT_TRUE(bytesOf("C:\\proj\\last.txt") == othersNote);
    remove("run.last");
    frame.choose("Q6803");
    EXPECT_EQ(takeRuns(), (Texts{"FloatixTubesheet.exe|f", "Acad.exe"}));
}

TEST_F(FloatixWorkingDirectory, AConversionGoesAheadOverADesignersFileAtTheLocksNameAndKeepsIt) {
    launchWith();
    putLines("B.vtz", {});
    remove("run.lock");
    putLines("run.lock", {"a designer's"});
    open("C:\\ZqTemp\\B.vtz");
    answer(); // the stand-in converts nothing
    EXPECT_EQ(takeRuns(), Texts{"FloatixExportConverter.exe|c:\\zqtemp\\b.vtz"});
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(linesOf("run.lock"), Texts{"a designer's"});
}

TEST_F(FloatixWorkingDirectory, TheAssemblyRunsWhereNoRunIsNoted) {
    launchWith();
    remove("run.last"); // a new machine, or an emptied working directory
    putLines("error", {"stale"});
    putLines("x.dwg", {});
    frame.choose("Asemble");

    // Every input written and checked, the stale error file gone, the chain, the record, AutoCAD.
    EXPECT_TRUE(exists("gs.in"));
    EXPECT_EQ(takeRuns(),
              (Texts{"FloatixLayoutConverter.exe|C:\\ZqTemp\\E1.pat|f", "FloatixAssemblyPreprocessor.exe",
                     "FloatixAssemblyProcessor.exe", "FloatixBundle.exe", "FloatixAssemblyProcessor.exe",
                     "FloatixAssemblyDrawing.exe", "Acad.exe"}));
    EXPECT_FALSE(exists("error") || exists("x.dwg"));
    EXPECT_TRUE(exists("CLbjxx.Pub"));
    EXPECT_TRUE(frame.enabled("Component"));

    remove("run.last");
    frame.choose("Q91");
    EXPECT_EQ(takeRuns(), (Texts{"FloatixShell.exe", "Acad.exe"}));
    EXPECT_TRUE(frame.checked("Q91"));
}

TEST_F(FloatixWorkingDirectory, AComponentDrawingFindsThisCopysFilesAsItsLastRunLeftThem) {
    standIn("Floatix", "Shell", {}, "cp gs.in seen.in; cp GPLink.txt seen.txt; cp jt.inf seen.inf");
    FtHrqRecord data = sampleProject();
    data.body.nozzles.entry[0].pairing = 2; // a flanged nozzle, which has connection parts
    launchWith(data);
    frame.choose("Asemble");
    const std::string bundle = bytesOf("gs.in"), drawings = bytesOf("jt.inf"); // the input, then the assembly's
    {
        const FileLock other = otherProgramsRun();
        putBytes("gs.in", "another program's");
        putBytes("GPLink.txt", "another program's");
        frame.choose("joinPm");
        window("DPLink").type("Text(1)", "2.5").click("SSCommand1");
        EXPECT_EQ(bytesOf("GPLink.txt"), "another program's");
    }
    frame.choose("Q91");
    EXPECT_EQ(bytesOf("seen.in"), bundle);
    EXPECT_EQ(bytesOf("seen.inf"), drawings);
    EXPECT_TRUE(linesOf("seen.txt").back().ends_with(",2.5"));
}

TEST_F(FloatixWorkingDirectory, TheLayoutOfAProjectOpenedAfterAnothersAssemblyRunsOnItsOwnInputs) {
    // It writes every input of its generators from the open project, and the assembly comes after it.
    standIn("Floatix", "LayoutReader", {}, "cat gs.in pgsc.da zlhb1.da > inputs.seen");
    const Path other{"C:\\ZqTemp\\E2.w07"};
    FtHrqRecord data = sampleProject();
    data.patFileName = "C:\\ZqTemp\\E2.pat";
    data.mainPara.diameter = 800;
    data.body.bundle.tubes.count = 200;
    writeProject(other, data);
    putLines("E2.pat", {"'TUBE_PATTERN' 2"});
    const auto layOut = [this] {
        frame.choose("createTubeMap");
        EXPECT_EQ(answer(Answer::Yes).text, "布管数据文件已生成，要修改吗？\n\n选‘是’修改，‘否’重新生成。");
        EXPECT_EQ(takeRuns(), (Texts{"FloatixLayoutConverter.exe|C:\\ZqTemp\\E2.pat|f",
                                     "FloatixLayoutReader.exe|C:\\ZqTemp\\E2.pat|f"}));
        EXPECT_FALSE(hasMessage());
        window("BeforeSheet").click("Command1");
        EXPECT_EQ(takeRuns(), Texts{"Acad.exe"});
    };
    launch();
    open(other.text());
    layOut();
    const std::string own = bytesOf("inputs.seen"); // as a copy that has run nothing else makes them

    launchWith();
    frame.choose("Asemble");
    takeRuns();
    open(other.text());
    remove("inputs.seen");
    layOut();
    EXPECT_TRUE(bytesOf("inputs.seen") == own);
}

TEST_F(FloatixWorkingDirectory, AComponentDrawingGoesOnOnlyFromTheOpenProjectsOwnAssemblyAndSaysWhyNot) {
    const Leaves results{{"sbfl1.sj", {"46"}}, {"fbjl.tmp", {"1", "2", "7.5"}}, {"jt.inf", {"91  1"}}};
    standIn("Floatix", "AssemblyDrawing", {{"sbfl1.sj", {"46"}}});
    launchWith();
    frame.choose("Asemble");
    answer(); // fbjl.tmp is missing
    takeRuns();
    const struct {
        /// Saved under this name first, where there is one.
        const char* savedAs;
        std::string said;
    } steps[] = {
        {"", "当前项目上次运行总图没有成功，请先重新运行总图。"},
        {"C:\\ZqTemp\\E3", "当前项目还没有运行总图，请先运行总图。"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.said);
        if (*step.savedAs) {
            frame.choose("SaveFileAs");
            answerFileDialog(step.savedAs);
        }
        frame.choose("Q91");
        EXPECT_EQ(answer().text, step.said);
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_FALSE(frame.checked("Q91"));
    }

    // After the project's own assembly, also once it has been saved under another name.
    standIn("Floatix", "AssemblyDrawing", results);
    frame.choose("Asemble");
    takeRuns();
    for (const char* savedAs : {"", "C:\\ZqTemp\\E4"}) {
        SCOPED_TRACE(savedAs);
        if (*savedAs) {
            frame.choose("SaveFileAs");
            answerFileDialog(savedAs);
        }
        frame.choose("Q91");
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(takeRuns(), (Texts{"FloatixShell.exe", "Acad.exe"}));
    }
}

/// Two projects in one copy: the open one, and another with its own tube layout.
class FloatixTwoProjects : public FloatixWorkingDirectory {
protected:
    const Path other{"C:\\ZqTemp\\E2.w07"};
    /// Where this copy has made no layout of the open project since it was opened or made.
    static constexpr auto notLaidOut = "当前项目还没有运行[生成/修改布管图]，请先运行[生成/修改布管图]。";
    /// Where this copy's last layout of it failed.
    static constexpr auto layoutFailed =
        "当前项目上次运行[生成/修改布管图]没有成功，请先重新运行[生成/修改布管图]。";
    /// Where another program, or another copy, has run since.
    static constexpr auto othersLayout =
        "工作目录中的中间文件已被另一个程序改写，请先重新运行[生成/修改布管图]。";

    FloatixTwoProjects() {
        standIn("Floatix", "LayoutPostProcessor",
                {{"zlhb1.da", {"125"}}, {"lgshj.da", {"2", "0.5,-250", "-96,250", "188"}}});
        FtHrqRecord data = sampleProject();
        data.patFileName = "C:\\ZqTemp\\E2.pat";
        data.body.bundle.tieRods.count = 3;
        writeProject(other, data);
        putLines("E2.pat", {"'TUBE_PATTERN' 2"});
        putLines("memfile.nam", {other.text()});
    }

    /// The note of the last run as an earlier copy would have left it, before this one ran anything.
    void notedByAnEarlierCopy() const {
        Texts note = linesOf("run.last");
        note.at(1) = "1";
        putLines("run.last", note);
    }

    /// The open project's layout, modified and processed without AutoCAD.
    void layOut() const {
        frame.choose("createTubeMap");
        answer(Answer::Yes);
        window("BeforeSheet").click("Command2");
        EXPECT_EQ(answer().text, "当前换热管数为188根，拉杆数为2根。");
        takeRuns();
    }
    void expectAssemblyRuns() const {
        frame.choose("Asemble");
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(takeRuns().size(), 7U); // the whole chain
    }
    /// Refused, saying `said`, before anything is written; but the note, where the refusal follows the hold
    /// that judged it (`noteKept` false).
    void expectAssemblyRefused(const std::string& said = notLaidOut, bool noteKept = true) const {
        const std::string project = bytesOf(frame.caption().substr(frame.caption().find("C:"))),
                          inputs = bytesOf("gs.in"), note = bytesOf("run.last");
        frame.choose("Asemble");
        EXPECT_EQ(hasMessage() ? answer().text : "", said);
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_TRUE(bytesOf(frame.caption().substr(frame.caption().find("C:"))) == project);
        EXPECT_TRUE(bytesOf("gs.in") == inputs);
        EXPECT_TRUE(!noteKept || bytesOf("run.last") == note);
        EXPECT_TRUE(frame.enabled("Asemble"));
        EXPECT_FALSE(frame.enabled("Component"));
    }
};

TEST_F(FloatixWorkingDirectory, AComponentDrawingAfterOneWhoseNoteCouldNotBeWrittenNamesThatFault) {
    launchWith();
    frame.choose("Asemble");
    takeRuns();
    // The drawing takes the note, but the last look at it, once the project has been named there again,
    // fails, and so it is emptied: a note that names no run. The drawing tells it, and runs nothing.
    const std::string fault = "无法写入文件 C:\\ZqTemp\\run.last：磁盘读写错误。";
    constexpr int lastLookOfTheHold = 8;
    EXPECT_TRUE(withFailingStatus(EIO, installation.WorkDir / "run.last", lastLookOfTheHold,
                                  [this] { frame.choose("Q91"); }));
    EXPECT_EQ(answer().text, fault);
    EXPECT_EQ(takeRuns(), Texts{});
    ASSERT_EQ(bytesOf("run.last"), "");

    // No other program has run, but nothing tells so.
    frame.choose("Q91");
    EXPECT_EQ(answer().text, fault + "\n上次运行总图后没有记下运行记录，"
                                     "无法确定工作目录中的中间文件没有被另一个程序改写，请先重新运行总图。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_FALSE(frame.checked("Q91"));
}

TEST_F(FloatixTwoProjects, TheAssemblyOfAProjectOpenedAfterAnothersLayoutWaitsForItsOwn) {
    launchWith();
    layOut();
    expectAssemblyRuns();
    for (const std::string way : {"OpenFile", "MenuFile(1)"}) {
        SCOPED_TRACE(way);
        way == "OpenFile" ? open(other.text()) : (void)frame.choose(way);
        expectAssemblyRefused();
        open(project.text()); // the layout there is still its own
        expectAssemblyRuns();
    }

    open(other.text());
    layOut();
    expectAssemblyRuns();
    open(project.text());
    expectAssemblyRefused();
}

TEST_F(FloatixTwoProjects, AProjectSavedUnderAnotherNameKeepsItsLayoutAndOneSavedOverAnothersDoesNot) {
    launchWith();
    layOut();
    frame.choose("SaveFileAs");
    answerFileDialog("C:\\ZqTemp\\E3");
    expectAssemblyRuns();

    open(other.text());
    frame.choose("SaveFileAs");
    answerFileDialog("C:\\ZqTemp\\E3"); // its data under the name of the project of the layout
    answer(Answer::Yes);
    expectAssemblyRefused();
}

TEST_F(FloatixTwoProjects, ANewLayoutTakesNoCountsThatAnotherProjectsLayoutLeft) {
    standIn("Floatix", "LayoutGenerator", {{"pgsc.da", {"188"}}});
    launchWith();
    layOut();
    open(other.text());
    frame.choose("createTubeMap");
    answer(Answer::No);
    EXPECT_EQ(linesOf("tzq.scr").at(6), "text  初始拉杆数量: 3"); // its own, as if there were none
    window("BeforeSheet").click("Command2");
    EXPECT_EQ(answer().text, "找不到C:\\ZqTemp\\E2.pat文件!");
    frame.choose("SaveFile");
    EXPECT_EQ(readProject(other).body.bundle.tieRods.count, 3);
}

TEST_F(FloatixTwoProjects, AStartedCopyGoesOnFromTheLayoutThatTheNoteNames) {
    launchWith();
    notedByAnEarlierCopy();
    expectAssemblyRuns();

    // The earlier copy's run on the other project, or another program's run since.
    for (const bool othersSince : {false, true}) {
        SCOPED_TRACE(othersSince ? "another program since" : "an earlier copy on another project");
        launch();
        notedByAnEarlierCopy();
        if (othersSince) anotherProgramHasRun();
        open(other.text());
        expectAssemblyRefused(othersSince ? othersLayout : notLaidOut);
        EXPECT_FALSE(frame.enabled("Component")); // nothing of this copy's to draw from
    }
}

TEST_F(FloatixTwoProjects, ACopyStartedAgainAfterAFailedLayoutAsksForTheLayoutAgain) {
    const Leaves refused{{"information.txt", {"布管区太小,请修改"}}};
    const struct {
        const char* kind;
        const char* key;
        Leaves left;
        std::string script;
        /// Up to where the layout comes: the answer to its question; what the designer is told in a box.
        bool asked;
        std::string told;
        /// A component drawing of the last assembly follows the layout, under a lock of its own.
        bool drawnAfter;
        /// The layout is handed to AutoCAD, whose edit ends.
        bool edited = false;
    } layouts[] = {
        {"refused", "LayoutReader", refused, "", true, "布管区太小", false},
        {"refused, then a drawing", "LayoutReader", refused, "", true, "布管区太小", true},
        {"a killed reader", "LayoutReader", {}, "kill -KILL $$", true, "", false},
        {"a killed converter, then a drawing", "LayoutConverter", {}, "kill -KILL $$", false, "", true},
        {"made", "", {}, "", true, "当前换热管数为188根，拉杆数为2根。", false},
        {"made in AutoCAD, whose edit ends",
         "",
         {},
         "",
         true,
         "当前换热管数为188根，拉杆数为2根。",
         false,
         true},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.kind);
        launchWith();
        layOut();
        expectAssemblyRuns();
        frame.choose("SaveFile");

        if (*layout.key) standIn("Floatix", layout.key, layout.left, layout.script);
        frame.choose("createTubeMap");
        if (layout.asked) answer(Answer::Yes);
        if (layout.edited) {
            window("BeforeSheet").press("Return");
            endEditInAcad();
            frame.tick("Timer1");
            EXPECT_EQ(answer().text, "布管图文件已经形成");
        } else if (!*layout.key) {
            window("BeforeSheet").click("Command2");
        }
        if (!layout.told.empty()) {
            EXPECT_EQ(answer().text, layout.told);
        }
        EXPECT_FALSE(hasMessage()) << answer().text;
        takeRuns();
        if (layout.drawnAfter) {
            frame.choose("Q91");
            EXPECT_EQ(takeRuns(), (Texts{"FloatixShell.exe", "Acad.exe"}));
        }
        if (*layout.key) standIn("Floatix", layout.key);

        launch();
        notedByAnEarlierCopy();
        open(project.text());
        *layout.key ? expectAssemblyRefused() : expectAssemblyRuns();
    }
}

TEST_F(FloatixTwoProjects, ACopyStartedAgainUnderTheSameProcessNumberGoesOnOnlyFromAGoodLayoutOfTheProject) {
    // The note of the copy that ended names this process's number. An earlier build's note is this process's
    // own, as ever: it judges nothing, and the layout is asked for once.
    for (const bool earlierBuild : {false, true})
        for (const bool refused : {false, true})
            for (const bool onOther : {false, true}) {
                SCOPED_TRACE(fmt::format("{}'s note, after a layout {}, {}",
                                         earlierBuild ? "an earlier build" : "an earlier copy",
                                         refused ? "refused" : "made",
                                         onOther ? "then a project never laid out" : "then the same project"));
                const bool judged = !earlierBuild;
                launchWith();
                layOut();
                expectAssemblyRuns();
                frame.choose("SaveFile");
                if (refused) {
                    standIn("Floatix", "LayoutReader", {{"information.txt", {"布管区太小,请修改"}}});
                    frame.choose("createTubeMap");
                    answer(Answer::Yes);
                    EXPECT_EQ(answer().text, "布管区太小");
                    takeRuns();
                    standIn("Floatix", "LayoutReader");
                }

                launch();
                noteAsAnEarlierCopysUnderThisProcessNumber(earlierBuild);
                open(onOther ? other.text() : project.text());
                if (judged && !refused && !onOther) {
                    expectAssemblyRuns();
                    continue;
                }
                expectAssemblyRefused(notLaidOut, judged);
                if (onOther) continue;
                layOut();
                expectAssemblyRuns();
            }
}

TEST_F(FloatixTwoProjects, ALayoutGivenUpBeforeItsGeneratorLeavesNothingForTheAssemblyAfterARestart) {
    launchWith();
    layOut();
    open(other.text());
    frame.choose("createTubeMap");
    answer(Answer::Cancel); // the converter has run for this project, whose layout this copy has not made
    EXPECT_EQ(takeRuns(), Texts{"FloatixLayoutConverter.exe|C:\\ZqTemp\\E2.pat|f"});

    launch();
    notedByAnEarlierCopy();
    open(other.text());
    expectAssemblyRefused();
}

TEST_F(FloatixTwoProjects, AFailedAssemblyOfTheOpenProjectLeavesNothingForItsDrawingsAndWritesNoSharedRecord) {
    // The open project is drawn at another diameter than the one before it, so what is taken from the
    // other's leftovers shows.
    FtHrqRecord data = readProject(other);
    data.mainPara.diameter = 800;
    writeProject(other, data);
    const Leaves results{{"sbfl1.sj", {"46"}}, {"fbjl.tmp", {"1", "2", "7.5"}}, {"jt.inf", {"91  1"}}};
    const std::string killed = "程序 FloatixBundle.exe 异常终止，运行没有完成。";
    const Texts upToTheBundle{"FloatixLayoutConverter.exe|C:\\ZqTemp\\E2.pat|f",
                              "FloatixAssemblyPreprocessor.exe", "FloatixAssemblyProcessor.exe",
                              "FloatixBundle.exe"};
    Texts wholeChain = upToTheBundle;
    wholeChain.insert(wholeChain.end(), {"FloatixAssemblyProcessor.exe", "FloatixAssemblyDrawing.exe"});
    const struct {
        const char* kind;
        std::string bundle;
        Leaves left, drawingLeaves;
        Texts runs;
        /// The last line of the message window, or nothing where a message box tells.
        std::string listed;
    } kinds[] = {
        {"an error file", "", {{"error", {"坏"}}}, results, upToTheBundle, "坏"},
        {"a generator that a signal ends", "kill -KILL $$", {}, results, upToTheBundle, killed},
        {"a result left out", "", {}, {{"sbfl1.sj", {"46"}}, {"jt.inf", {"91  1"}}}, wholeChain, ""},
    };
    // After another project's assembly, and after the open project's own that succeeded.
    for (const bool rerun : {false, true})
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.kind);
            SCOPED_TRACE(rerun ? "a rerun" : "after another project");
            standIn("Floatix", "Bundle");
            standIn("Floatix", "AssemblyDrawing", results);
            launchWith();
            expectAssemblyRuns();
            const std::string record = bytesOf("CLbjxx.Pub");
            if (!rerun) {
                open(other.text());
                layOut();
            }

            standIn("Floatix", "Bundle", kind.left, kind.bundle);
            standIn("Floatix", "AssemblyDrawing", kind.drawingLeaves);
            frame.choose("Asemble");
            Texts runs = kind.runs;
            if (rerun) runs.front() = "FloatixLayoutConverter.exe|C:\\ZqTemp\\E1.pat|f";
            EXPECT_EQ(takeRuns(), runs); // no AutoCAD
            EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record);
            if (kind.listed.empty()) {
                EXPECT_EQ(answer().text, "无法读取文件 C:\\ZqTemp\\fbjl.tmp：文件不存在。");
            } else {
                const Texts listed = window("FMsg_Form").items("List1");
                EXPECT_EQ(
                    Texts(listed.end() - 4, listed.end()),
                    (Texts{"程序运行发现错误(最下一条是精确位置)", std::string(36, '-'), "", kind.listed}));
            }
            EXPECT_FALSE(hasMessage()) << answer().text;

            // The five part drawings are not offered, as after an error file, or are refused with nothing run
            // or written.
            EXPECT_EQ(frame.enabled("Component"), kind.listed.empty());
            if (frame.enabled("Component")) {
                const std::string note = bytesOf("run.last"), bundle = bytesOf("gs.in");
                for (const char* drawing : {"Q73", "Q91", "Q74", "Q72", "Q75"}) {
                    SCOPED_TRACE(drawing);
                    frame.choose(drawing);
                    EXPECT_EQ(answer().text, "当前项目上次运行总图没有成功，请先重新运行总图。");
                    EXPECT_EQ(takeRuns(), Texts{});
                    EXPECT_FALSE(frame.checked(drawing));
                    EXPECT_TRUE(bytesOf("run.last") == note && bytesOf("gs.in") == bundle);
                    EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record);
                }
            }

            standIn("Floatix", "Bundle");
            standIn("Floatix", "AssemblyDrawing", results);
            expectAssemblyRuns();
            EXPECT_EQ(readPubData(installation.WorkDir).PubDN, rerun ? sampleProject().mainPara.diameter : 800);
            frame.choose("Q73");
            EXPECT_EQ(takeRuns(), (Texts{"FloatixChannel.exe", "Acad.exe"}));
        }
}

TEST_F(FloatixTwoProjects, AFailedLayoutOfTheOpenProjectIsToldAndItsAssemblyWaitsForANewOne) {
    const auto killed = [](const char* program) {
        return fmt::format("程序 {} 异常终止，运行没有完成。", program);
    };
    const struct {
        const char* key;
        Leaves left;
        std::string script;
        /// Up to where the layout comes: the answer to its question, and whether the edit is declined.
        bool asked, declined;
        /// What the designer is told: the last line of the message window, or else a message box.
        std::string listed, told;
    } failures[] = {
        {"LayoutReader", {{"information.txt", {"布管区太小,请修改"}}}, "", true, false, "", "布管区太小"},
        {"LayoutConverter", {}, "kill -KILL $$", false, false, killed("FloatixLayoutConverter.exe"), ""},
        {"LayoutReader", {}, "kill -KILL $$", true, false, killed("FloatixLayoutReader.exe"), ""},
        {"LayoutPostProcessor", {}, "kill -KILL $$", true, true, killed("FloatixLayoutPostProcessor.exe"), ""},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.listed.empty() ? failure.told : failure.listed);
        launchWith();
        open(other.text());
        layOut();
        const Leaves processed{{"zlhb1.da", {"125"}}, {"lgshj.da", {"2", "0.5,-250", "-96,250", "188"}}};
        standIn("Floatix", failure.key, failure.left, failure.script);
        frame.choose("createTubeMap");
        if (failure.asked) answer(Answer::Yes);
        if (failure.declined) window("BeforeSheet").click("Command2");
        if (failure.listed.empty()) {
            EXPECT_EQ(answer().text, failure.told);
        } else {
            EXPECT_EQ(window("FMsg_Form").items("List1").back(), failure.listed);
        }
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_FALSE(isOpen("BeforeSheet"));
        EXPECT_NE(takeRuns().back(), "Acad.exe");
        EXPECT_TRUE(frame.enabled("Drawing") && window("FMsg_Form").enabled("bClose"));
        expectAssemblyRefused(layoutFailed);

        standIn("Floatix", failure.key,
                std::string{failure.key} == "LayoutPostProcessor" ? processed : Leaves{});
        layOut();
        expectAssemblyRuns();
    }
}

TEST_F(FloatixTwoProjects, AHoldOfTheLockAfterAnotherProgramsRunLeavesNothingOfTheLastRunToGoOnFrom) {
    const char* overwritten = "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。";
    // What takes the run lock between the other program's run and the drawings: a layout that the designer
    // gives up at its question, after the converter's run, or one carried through.
    const auto cancelled = [this] {
        frame.choose("createTubeMap");
        answer(Answer::Cancel);
        EXPECT_EQ(takeRuns(), Texts{"FloatixLayoutConverter.exe|C:\\ZqTemp\\E1.pat|f"});
    };
    const struct {
        const char* held;
        std::function<void()> hold;
        /// Whether the copy is then started again.
        bool restarted;
    } ways[] = {
        {"a layout cancelled at its question", cancelled, false},
        {"a layout cancelled at its question, then a restart", cancelled, true},
        {"a layout carried through", [this] { layOut(); }, false},
        {"a layout carried through, then a restart", [this] { layOut(); }, true},
    };
    for (const auto& [held, hold, restarted] : ways) {
        SCOPED_TRACE(held);
        launchWith();
        layOut();
        expectAssemblyRuns();
        anotherProgramHasRun();
        hold();
        if (restarted) {
            launch();
            notedByAnEarlierCopy();
            open(project.text());
        }
        if (std::string_view{held}.starts_with("a layout carried through")) {
            // A new layout of the open project, which the assembly takes as it is, and its drawings go on.
            EXPECT_FALSE(frame.enabled("Component"));
            expectAssemblyRuns();
            frame.choose("Q72");
            EXPECT_FALSE(hasMessage()) << answer().text;
            EXPECT_EQ(takeRuns().back(), "Acad.exe");
            continue;
        }
        // The bundle's and the shell's drawings, and the assembly, which goes on from the layout; after a
        // restart only the assembly is offered, and the note names no project of a good layout.
        const std::string note = bytesOf("run.last"), bundle = bytesOf("gs.in"), record = bytesOf("CLbjxx.Pub");
        for (const std::string& drawing : restarted ? Texts{"Asemble"} : Texts{"Q72", "Q91", "Asemble"}) {
            SCOPED_TRACE(drawing);
            frame.choose(drawing);
            EXPECT_EQ(hasMessage() ? answer().text : "", restarted              ? notLaidOut
                                                         : drawing == "Asemble" ? othersLayout
                                                                                : overwritten);
            EXPECT_EQ(takeRuns(), Texts{});
            EXPECT_FALSE(frame.checked(drawing));
            EXPECT_TRUE(bytesOf("run.last") == note && bytesOf("gs.in") == bundle &&
                        bytesOf("CLbjxx.Pub") == record);
            EXPECT_EQ(frame.enabled("Component"), !restarted);
            EXPECT_TRUE(frame.enabled("Asemble"));
        }
    }
}

TEST_F(FloatixTwoProjects, ACopysFirstHoldAfterAnotherProgramsRunJudgesTheNoteWhateverFailsAfterIt) {
    FtHrqRecord data = sampleProject();
    data.body.nozzles.entry[0].pairing = 2; // a flanged nozzle, which has connection parts
    launchWith(data);
    layOut();
    expectAssemblyRuns();
    anotherProgramHasRun();

    launch();
    open(project.text());
    // A fastener list that this copy keeps, and writes again under its next run's lock, where it cannot.
    frame.choose("joinPm");
    window("DPLink").type("Text(1)", "2.5").click("SSCommand1");
    remove("GPLink.txt");
    makeDirectory(installation.WorkDir / "GPLink.txt");
    frame.choose("createTubeMap");
    EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\GPLink.txt：该名称是一个目录。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_TRUE(frame.enabled("Drawing"));
    remove("GPLink.txt");

    // That hold replaced the other program's note: the note that it left is this copy's, and no earlier one's
    // layout to go on from.
    expectAssemblyRefused();
}

TEST_F(FloatixWorkingDirectory, TheFastenerListOfAnEditorAndTheRunsAfterItLeaveADesignersFileAtTheLocksName) {
    FtHrqRecord data = sampleProject();
    data.body.nozzles.entry[0].pairing = 2; // a flanged nozzle, which has connection parts
    launchWith(data);
    const std::string designers(777, 'd');
    remove("run.lock");
    putBytes("run.lock", designers);
    frame.choose("joinPm");
    window("DPLink").type("Text(1)", "2.5").click("SSCommand1");
    EXPECT_TRUE(linesOf("GPLink.txt").back().ends_with(",2.5"));
    EXPECT_TRUE(bytesOf("run.lock") == designers);

    frame.choose("Asemble");
    EXPECT_EQ(takeRuns().size(), 7U);
    EXPECT_TRUE(bytesOf("run.lock") == designers);
}

TEST_F(FloatixWorkingDirectory, TheLayoutInstructionsHoldTheWorkingDirectoryUntilAutoCadHasStartedOnItsScript) {
    const struct {
        const char* button;
        Texts runs;
        /// What follows, once the lock has gone.
        std::string message;
    } endings[] = {{"Command1", {"Acad.exe"}, ""}, {"Command2", {}, "找不到C:\\ZqTemp\\E1.pat文件!"}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.button);
        launchWith();
        frame.choose("createTubeMap");
        answer(Answer::No);
        const Shown instructions = window("BeforeSheet");
        takeRuns();
        FileLock other{Path{"C:\\ZqTemp\\run.lock"}};
        EXPECT_FALSE(other.tryLock()); // the script "tzq.scr" is this copy's while they wait
        instructions.click(ending.button);
        EXPECT_EQ(takeRuns(), ending.runs);
        EXPECT_TRUE(other.tryLock());
        if (!ending.message.empty()) {
            EXPECT_EQ(answer().text, ending.message);
        }
    }
}

TEST_F(FloatixWorkingDirectory, TheEndOfALayoutEditWaitsOutAnotherProgramsRunAndAFileInTheWayOfTheNote) {
    // The first is the edit with nothing in its way. Another program's run is waited out without a word, a
    // file of the designer's at the name of the note once it has been named. One at the lock's name is no
    // obstacle: the edit goes through at once, and the file keeps its bytes.
    std::string layout, project;
    for (const std::string way : {"", "another program's run", "RUN.LOCK", "run.last"}) {
        SCOPED_TRACE(way);
        launchWith();
        frame.choose("createTubeMap");
        answer(Answer::Yes);
        window("BeforeSheet").click("Command1");
        takeRuns();
        endEditInAcad();
        if (way == "RUN.LOCK") {
            remove("run.lock"); // the empty one of the runs so far
            putLines(way, {"a designer's"});
        } else if (!way.empty()) {
            expectWaitedOut(
                way, [&] { frame.tick("Timer1"); },
                [&] {
                    return frame.enabled("Timer1") && exists("etemphrq") && exists("number.txt") &&
                           !frame.enabled("Drawing");
                });
        }
        frame.tick("Timer1");
        EXPECT_EQ(answer().text, "布管图文件已经形成");
        EXPECT_EQ(answer().text, "当前换热管数为188根，拉杆数为2根。");
        EXPECT_EQ(takeRuns(), Texts{"FloatixLayoutPostProcessor.exe|C:\\ZqTemp\\E1.pat|f"});
        EXPECT_FALSE(hasMessage() || exists("etemphrq") || frame.enabled("Timer1"));
        EXPECT_TRUE(frame.enabled("Drawing"));
        if (way.empty()) {
            layout = bytesOf("E1.pat");
            project = bytesOf("E1.w07");
        } else {
            EXPECT_TRUE(bytesOf("E1.pat") == layout);
            EXPECT_TRUE(bytesOf("E1.w07") == project);
        }
        if (way == "RUN.LOCK") {
            EXPECT_EQ(linesOf(way), Texts{"a designer's"});
            remove(way);
        }
    }
}

} // namespace
} // namespace korvex::floating_head
