#include "exchangers/frame/programs.h"
#include "platform/file_lock.h"
#include "platform/letters.h"
#include "program_test.h"
#include "support/failing_calls.h"

#include <fmt/core.h>

namespace korvex::exchangers {
namespace {

constexpr auto refusal = "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。";

/// The working directory, shared with other programs that are stood in for by the test.
class WorkingDirectory : public ExchangerProgram {
protected:
    /// As another program's run notes itself beside the lock.
    void anotherProgramHasRun() const { putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"}); }
    /// As a copy of this program that has ended noted its last run, on `project`.
    void anEndedCopyHasRun(std::string_view project) const {
        Texts last = linesOf("run.last");
        putLines("run.last", {last.at(0), "1", std::string{project}});
    }

    /// Hands the project's layout to AutoCAD, anew or to be edited, and has the SHEET command end the edit.
    void editLayoutInAcad(Answer modify) const {
        frame.choose("tube_pattern");
        answer(modify);
        window(modify == Answer::No ? "beforesheet" : "beforesheetZY").click("Command1");
        takeRuns();
        endEditInAcad();
    }

    /// The stand-in of this generator keeps copies of the files that it reads.
    void keepsWhatItReads(const char* generator) const {
        standIn(profile.name, generator, {}, "cp shuru.da seen.da; cp GPLink.Txt seen.txt");
    }
    /// A Plainlev project with connection parts, whose assembly lists the baffle.
    void launchPlainlev() {
        launch(plainlevProfile);
        put("E1.05", profile.data, [](Project& project) { project.params.ConnectionPartsFlag = 1; });
        open("C:\\ZqTemp\\E1.05");
        standIn("Plainlev", "Assembly", {{"jt.inf", {"41 折流板"}}});
    }
};

TEST_F(WorkingDirectory, AWorkingDirectoryThatCannotBeEnteredIsToldWithItsCauseAtStartUp) {
    const std::pair<const char*, std::function<void()>> programs[] = {
        {"Plainlev", [] { runExchangerProgram(plainlevProfile()); }},
        {"Fixup", [] { runExchangerProgram(fixupProfile()); }},
        {"Bendlev", [] { runExchangerProgram(bendlevProfile()); }},
        {"Bundlook", runBundlook}};
    for (const auto& [name, program] : programs)
        EXPECT_EQ(startUpFaultsOfTheWorkDir(program),
                  (Texts{"无法进入目录 C:\\ZqTemp\\：没有访问权限。",
                         "无法建立目录 C:\\ZqTemp\\：C:\\ZqTemp 是一个文件。",
                         "无法建立目录 C:\\ZqTemp\\：路径中的符号链接层数过多。"}))
            << name;
}

TEST_F(WorkingDirectory, EveryRunIsRefusedWhileAnotherProgramRunsThereAndChangesNothing) {
    const std::pair<Profile (*)(), const char*> runs[] = {{plainlevProfile, "Asemble"},
                                                          {plainupProfile, "lbjsj"},
                                                          {bendlevProfile, "tube_pattern"},
                                                          {fixupProfile, "nam41"},
                                                          {bundlookProfile, "zhushitu"}};
    for (const auto& [make, item] : runs) {
        SCOPED_TRACE(item);
        if (make == bundlookProfile) {
            launch(make);
            put("xupt$01.06", profile.data);
            launch(make);
        } else {
            launchWithProject(make);
        }
        standIn(profile.name, "Assembly", {{"jt.inf", {"41 折流板"}}});
        frame.choose("lbjsj");
        takeRuns();
        putBytes("shuru.da", "another program's");
        putBytes("lm.da", "another program's");

        const FileLock other = otherProgramsRun();
        frame.choose(item);
        EXPECT_EQ(answer().text, refusal);
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_EQ(bytesOf("shuru.da"), "another program's");
        EXPECT_EQ(bytesOf("lm.da"), "another program's");
        EXPECT_FALSE(frame.visible("Label3") || frame.visible("Picture1"));
        EXPECT_FALSE(isBundlook() && hasEnded());
    }
}

TEST_F(WorkingDirectory, AComponentDrawingAfterAnotherProgramsRunSaysSoAndDrawsNothing) {
    launchPlainlev();
    frame.choose("lbjsj").choose("nam41");
    EXPECT_EQ(takeRuns(), (Texts{"PlainAssembly.exe|C:\\ZqTemp\\E1.pat", "ExchangerBaffle.exe", "Acad.exe"}));

    anotherProgramHasRun();
    frame.choose("nam41");
    EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");
    EXPECT_EQ(takeRuns(), Texts{});
    frame.choose("nam41"); // still so: being refused is no run
    answer();

    frame.choose("lbjsj").choose("nam41");
    EXPECT_EQ(takeRuns().size(), 3U);
}

TEST_F(WorkingDirectory, AComponentDrawingNamesAFileAtTheNameOfTheNoteAndDrawsNothing) {
    launchPlainlev();
    standIn("Plainlev", "Assembly", {{"jt.inf", {"6102 管箱"}}});
    frame.choose("lbjsj");
    takeRuns();
    const std::string copy = bytesOf("E1.05"); // a project saved there, as an older installation let one be
    putBytes("run.last", copy);
    frame.choose("nam6102");
    EXPECT_EQ(answer().text, inTheWay("run.last"));
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_TRUE(bytesOf("run.last") == copy);
    EXPECT_FALSE(frame.checked("nam6102"));

    remove("run.last");
    frame.choose("nam6102");
    EXPECT_EQ(takeRuns(), (Texts{"ExchangerSecondChannel1.exe", "PlainSecondChannel2.exe", "Acad.exe"}));
}

TEST_F(WorkingDirectory, AComponentDrawingGoesOnFromTheRunOfAnEndedCopyOnTheSameProject) {
    launchPlainlev();
    frame.choose("lbjsj");
    takeRuns();

    anEndedCopyHasRun("C:\\ZqTemp\\E2.05");
    frame.choose("nam41");
    EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");

    anEndedCopyHasRun("C:\\ZqTemp\\E1.05"); // as when the program has been started again
    frame.choose("nam41");
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(takeRuns(), (Texts{"ExchangerBaffle.exe", "Acad.exe"}));
}

TEST_F(WorkingDirectory, AComponentDrawingHandsItsGeneratorThisCopysOwnInputs) {
    launchPlainlev();
    keepsWhatItReads("Baffle");
    frame.choose("lbjsj");
    const std::string inputs = bytesOf("shuru.da"), fasteners = bytesOf("GPLink.txt");

    // Written by another program outside a run, which notes nothing.
    putBytes("shuru.da", "another program's");
    putBytes("GPLink.txt", "another program's");
    frame.choose("nam41");
    EXPECT_EQ(bytesOf("seen.da"), inputs);
    EXPECT_EQ(bytesOf("seen.txt"), fasteners);
}

TEST_F(WorkingDirectory, TheComponentDataAndTheLayoutOfAProjectOpenedAfterAnothersAssemblyRunOnItsOwnInputs) {
    // Both write every input of their generators from the open project and need no assembly before them.
    const auto keepInputs = [this] {
        const std::string script = "cat shuru.da lm.da GPLink.?xt > inputs.seen";
        standIn("Plainlev", "Assembly", {{"jt.inf", {"41 折流板"}}}, script);
        standIn("Plainlev", "LayoutInput", {}, script);
    };
    launch(plainlevProfile);
    put("E2.05", profile.data, [](Project& project) {
        project.params.ConnectionPartsFlag = 1;
        project.params.NominalDiameter = 800;
    });
    keepInputs();
    open("C:\\ZqTemp\\E2.05");
    frame.choose("lbjsj");
    const std::string own = bytesOf("inputs.seen"); // as a copy that has run nothing else makes them

    launchPlainlev();
    keepInputs();
    frame.choose("Asemble");
    takeRuns();
    const std::string record = bytesOf("CLbjxx.Pub");
    open("C:\\ZqTemp\\E2.05");
    remove("inputs.seen");
    frame.choose("lbjsj");
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(takeRuns(), Texts{"PlainAssembly.exe|C:\\ZqTemp\\E2.pat"});
    EXPECT_TRUE(bytesOf("inputs.seen") == own);

    remove("inputs.seen");
    frame.choose("tube_pattern");
    EXPECT_EQ(answer(Answer::Yes).text, "布管数据文件已生成，要修改吗？\n\n选‘是’修改，‘否’重新生成。");
    EXPECT_EQ(takeRuns(),
              (Texts{"ExchangerLayoutInput.exe", "ExchangerLayoutReader.exe|C:\\ZqTemp\\E2.pat|g"}));
    EXPECT_TRUE(bytesOf("inputs.seen") == own);
    window("beforesheetZY").click("Command2");
    EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record); // for the single-component programs, as the assembly left it
}

TEST_F(WorkingDirectory, TheFastenerListOfAnEditorWaitsForTheNextRunWhileAnotherProgramRuns) {
    launchPlainlev();
    keepsWhatItReads("Baffle");
    frame.choose("lbjsj");
    {
        const FileLock other = otherProgramsRun();
        putBytes("GPLink.txt", "another program's");
        frame.choose("join");
        window("DPLink").type("Text(1)", "2.5").click("SSCommand1");
        EXPECT_EQ(bytesOf("GPLink.txt"), "another program's");
    }
    frame.choose("nam41");
    EXPECT_TRUE(linesOf("seen.txt").back().ends_with(",2.5"));
    EXPECT_EQ(bytesOf("GPLink.txt"), bytesOf("seen.txt"));

    frame.choose("join");
    window("DPLink").type("Text(1)", "3").click("SSCommand1");
    EXPECT_TRUE(linesOf("GPLink.txt").back().ends_with(",3")); // with no other run, at once
}

TEST_F(WorkingDirectory, ThatADiskFillsWhileTheFastenerListIsWrittenLeavesTheListThatWasThere) {
    launchPlainlev();
    keepsWhatItReads("Baffle");
    frame.choose("lbjsj");
    takeRuns();
    const std::string list = bytesOf("GPLink.txt");
    ASSERT_GT(list.size(), 10U);
    const auto onAFillingDisk = [this](const std::function<void()>& action) {
        withDiskFillingAt(installation.WorkDir / "GPLink.txt", 10, action);
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\GPLink.Txt：磁盘已满。");
        EXPECT_EQ(takeRuns(), Texts{});
    };
    // For a run, as this copy keeps it, and outside one, from the connection parts' OK.
    onAFillingDisk([this] { frame.choose("nam41"); });
    EXPECT_EQ(bytesOf("GPLink.txt"), list);
    frame.choose("join");
    onAFillingDisk([this] { window("DPLink").type("Text(1)", "2.5").click("SSCommand1"); });
    EXPECT_EQ(bytesOf("GPLink.txt"), list);
}

TEST_F(WorkingDirectory, TheFastenerListOfAnEditorAndTheRunsAfterItLeaveADesignersFileAtTheLocksName) {
    launchPlainlev();
    frame.choose("lbjsj");
    takeRuns();
    const std::string designers(777, 'd');
    remove("run.lock");
    putBytes("run.lock", designers);
    frame.choose("join");
    window("DPLink").type("Text(1)", "2.5").click("SSCommand1");
    EXPECT_TRUE(linesOf("GPLink.txt").back().ends_with(",2.5"));
    EXPECT_TRUE(bytesOf("run.lock") == designers);

    frame.choose("nam41");
    EXPECT_EQ(takeRuns(), (Texts{"ExchangerBaffle.exe", "Acad.exe"}));
    EXPECT_TRUE(bytesOf("run.lock") == designers);
}

TEST_F(WorkingDirectory, TheEndOfALayoutEditWaitsOutAnotherProgramsRunAndAFileInTheWayOfTheNote) {
    // The first is the edit with nothing in its way. Another program's run is waited out without a word, a
    // file of the designer's at the name of the note once it has been named. One at the lock's name is no
    // obstacle: the edit goes through at once, and the file keeps its bytes.
    std::string layout, project;
    for (const std::string way : {"", "another program's run", "RUN.LOCK", "run.last"}) {
        SCOPED_TRACE(way);
        launchWithProject(plainlevProfile);
        editLayoutInAcad(Answer::No);
        if (way == "RUN.LOCK") {
            remove("run.lock"); // the empty one of the runs so far
            putLines(way, {"a designer's"});
        } else if (!way.empty()) {
            expectWaitedOut(
                way, [&] { frame.tick("MarkerTimer"); },
                [&] { return frame.enabled("MarkerTimer") && exists("etemphrq") && exists("number.txt"); });
        }
        frame.tick("MarkerTimer");
        EXPECT_EQ(takeRuns(), Texts{"ExchangerLayoutProcessor.exe|C:\\ZqTemp\\E1.pat|g"});
        EXPECT_EQ(answer().text, "布管图数据处理已完成");
        EXPECT_FALSE(hasMessage() || exists("etemphrq") || frame.enabled("MarkerTimer"));
        if (way.empty()) {
            layout = bytesOf("E1.pat");
            project = bytesOf("E1.05");
        } else {
            EXPECT_TRUE(bytesOf("E1.pat") == layout);
            EXPECT_TRUE(bytesOf("E1.05") == project);
        }
        if (way == "RUN.LOCK") {
            EXPECT_EQ(linesOf(way), Texts{"a designer's"});
            remove(way);
        }
    }
}

TEST_F(WorkingDirectory, TheEndOfALayoutEditAfterAnotherProgramsRunKeepsTheEditAndAsksForTheCommandAgain) {
    launchWithProject(plainlevProfile);
    editLayoutInAcad(Answer::Yes);
    anotherProgramHasRun();
    remove("E1.pat");
    frame.tick("MarkerTimer");
    EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行布管图文件。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_TRUE(exists("E1.pat")); // the edit is in the layout file
    EXPECT_FALSE(exists("etemphrq") || exists("number.txt"));
    EXPECT_FALSE(frame.enabled("MarkerTimer") || frame.visible("Label3"));
}

TEST_F(WorkingDirectory, TheHandOffToAutoCadHoldsTheWorkingDirectoryUntilAutoCadHasStartedOnItsScript) {
    launchWithProject(plainlevProfile);
    const std::pair<const char*, std::function<void(const Shown&)>> endings[] = {
        {"取消", [](const Shown& handOff) { handOff.click("Command2"); }},
        {"close box", [](const Shown& handOff) { handOff.closeBox(); }},
        {"确认", [](const Shown& handOff) { handOff.click("Command1"); }}};
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        frame.choose("tube_pattern");
        answer(Answer::No);
        const Shown handOff = window("beforesheet");
        takeRuns();
        FileLock other{Path{"C:\\ZqTemp\\run.lock"}};
        EXPECT_FALSE(other.tryLock()); // the script "tzq.scr" is this copy's while it waits
        end(handOff);
        EXPECT_EQ(takeRuns(), std::string_view{ending} == "确认" ? Texts{"Acad.exe"} : Texts{});
        EXPECT_TRUE(other.tryLock());
    }
}

TEST_F(WorkingDirectory, AConversionWaitsForAnotherProgramsRunAndNotesNoRunOfItsOwn) {
    launchWithProject(plainlevProfile);
    putBytes("A.FIX", "old");
    const std::string caption = frame.caption();
    {
        const FileLock other = otherProgramsRun();
        open("C:\\ZqTemp\\A.FIX");
        EXPECT_EQ(answer().text, refusal);
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_EQ(frame.caption(), caption); // the open project stays
    }
    anotherProgramHasRun();
    open("C:\\ZqTemp\\A.FIX");
    answer(); // the stand-in converts nothing
    EXPECT_EQ(takeRuns(), Texts{"PlainConverter.exe|C:\\ZqTemp\\A.FIX|.05"});
    EXPECT_FALSE(RunLock::lastRunIsOurs(installation.WorkDir));
}

TEST_F(WorkingDirectory, AConversionGoesAheadOverADesignersFileAtTheLocksNameAndKeepsIt) {
    for (Profile (*make)() :
         {plainlevProfile, plainupProfile, fixlevProfile, fixupProfile, bendlevProfile, bendupProfile}) {
        launchWithProject(make);
        SCOPED_TRACE(profile.name);
        const std::string old = "OLD" + profile.files.oldExtension, converted = "OLD" + profile.files.extension;
        putBytes(old, "old");
        remove("run.lock");
        putLines("run.lock", {"a designer's"});
        open("C:\\ZqTemp\\" + old);
        EXPECT_EQ(answer().text,
                  fmt::format("文件 C:\\ZqTemp\\{} 没能转换为 C:\\ZqTemp\\{}。", old, converted));
        EXPECT_EQ(takeRuns().size(), 1U); // the converter, which the stand-in is
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(linesOf("run.lock"), Texts{"a designer's"});
    }
}

} // namespace
} // namespace korvex::exchangers
