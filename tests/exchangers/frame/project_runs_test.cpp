#include "platform/files.h"
#include "program_test.h"
#include "shared/suite/generators.h"
#include "shared/suite/pub_data.h"
#include "support/failing_calls.h"
#include "support/walk.h"

#include <fmt/core.h>
#include <map>

namespace korvex::exchangers {
namespace {

constexpr auto notRunYet = "当前项目还没有运行总图，请先运行总图。";
constexpr auto lastRunFailed = "当前项目上次运行总图没有成功，请先重新运行总图。";
constexpr auto anotherProgram = "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。";

/// One copy that has run the assembly of project A and then opens B: what the working directory holds is
/// A's until B's own assembly has succeeded.
class ProjectRuns : public ExchangerProgram {
protected:
    std::string project(const char* name) const {
        return fmt::format("C:\\ZqTemp\\{}{}", name, profile.files.extension);
    }
    std::string program(const char* key) const { return programSetting(installation, profile.name, key); }

    /// Every file of the working directory, with its bytes.
    std::map<std::string, std::string> workDirFiles() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : listFiles(installation.WorkDir)) files[name] = bytesOf(name);
        return files;
    }

    /// Starts the program with A (DN 600) and B (DN 800), each with its tube layout, and runs A's assembly,
    /// which lists `listed` and leaves a scale and an equipment flange for the shared component record.
    void assembleA(Profile (*make)(), const Texts& listed) {
        launch(make);
        put("A" + profile.files.extension, profile.data, [](Project& p) { p.params.NominalDiameter = 600; });
        put("B" + profile.files.extension, profile.data, [](Project& p) { p.params.NominalDiameter = 800; });
        open(project("B")); // so that B is second among the recent files
        open(project("A"));
        standIn(profile.name, "Assembly", {{"jt.inf", listed}, {"hh.dat", {"5"}}, {"sbfl.sj", {"1"}}});
        frame.choose("Asemble");
        ASSERT_EQ(takeRuns(), (Texts{program("Assembly") + "|C:\\ZqTemp\\A.pat", "Acad.exe"}));
        ASSERT_EQ(readPubData(installation.WorkDir).PubDN, 600);
    }

    /// Starts the program with its only project, A (Bundlook's own), with its tube layout, and runs its
    /// assembly, which lists `listed`.
    void assembleOnly(Profile (*make)(), const Texts& listed) {
        launch(make);
        const std::string file = isBundlook() ? "xupt$01.06" : "A" + profile.files.extension;
        put(file, profile.data);
        if (isBundlook())
            launch(make); // which opens it at start-up
        else
            open("C:\\ZqTemp\\" + file);
        standIn(profile.name, "Assembly", {{"jt.inf", listed}});
        frame.choose("Asemble");
        ASSERT_EQ(takeRuns().back(), "Acad.exe");
    }

    /// The tube layout's command, `modify` answering its question: Yes hands the layout to AutoCAD.
    void layOut(Answer modify = Answer::Yes) const {
        frame.choose("tube_pattern");
        answer(modify);
        if (modify == Answer::Yes) window("beforesheetZY").click("Command2");
    }

    /// The tube layout's command, made anew and handed to AutoCAD, whose edit then ends: its results are
    /// processed, and "布管图数据处理已完成" is told, unless the processor fails.
    void layOutToItsEnd() const {
        frame.choose("tube_pattern");
        answer(Answer::No);
        window("beforesheet").click("Command1");
        endEditInAcad();
        frame.tick("MarkerTimer");
    }

    /// Chooses a drawing that must be refused with `refusal`, runs nothing and changes no file; but the note,
    /// where the refusal follows the hold that judged it (`noteKept` false).
    void expectRefused(const std::string& item, std::string_view refusal, bool noteKept = true) const {
        SCOPED_TRACE(item);
        ASSERT_TRUE(frame.enabled(item));
        auto files = workDirFiles();
        frame.choose(item);
        EXPECT_EQ(hasMessage() ? answer().text : "", refusal);
        EXPECT_EQ(takeRuns(), Texts{});
        auto now = workDirFiles();
        if (!noteKept) files.erase("run.last"), now.erase("run.last");
        EXPECT_TRUE(now == files);
        EXPECT_TRUE(frame.enabled(item) && !frame.checked(item));
    }
};

TEST_F(ProjectRuns, AFailedAssemblyOfTheOpenProjectOffersNothingOfTheLastProjectsAndLetsNoDrawingGoOn) {
    const struct {
        Profile (*make)();
        /// A drawing that A's assembly alone lists, and one that every assembly lists, with what it runs.
        std::string onlyA, both, bothRun;
    } programs[] = {{plainlevProfile, "6102", "41", "ExchangerBaffle.exe"},
                    {plainupProfile, "6102", "41", "ExchangerBaffle.exe"},
                    {fixlevProfile, "3902", "41", "ExchangerBaffle.exe"},
                    {fixupProfile, "3902", "41", "ExchangerBaffle.exe"},
                    {bendlevProfile, "6801", "6701", "UTubeBaffle.exe|l"},
                    {bendupProfile, "6801", "6701", "UTubeBaffle.exe|l"}};
    enum class Kind { ErrorFile, Killed, NothingWritten };
    const struct {
        Kind kind;
        const char* name;
    } kinds[] = {{Kind::ErrorFile, "an error file"},
                 {Kind::Killed, "a generator killed"},
                 {Kind::NothingWritten, "a generator that writes nothing"}};

    for (const auto& [make, onlyA, both, bothRun] : programs)
        for (const auto& [kind, name] : kinds) {
            assembleA(make, {onlyA + " A 的", both + " 都有"});
            SCOPED_TRACE(profile.name + ", " + name);
            const std::string record = bytesOf("CLbjxx.Pub");
            open(project("B"));

            const std::string assembly = program("Assembly");
            if (kind == Kind::ErrorFile)
                standIn(profile.name, "Assembly", {{"error", {"B 的数据有错"}}, {"jt.inf", {both + " 都有"}}});
            if (kind == Kind::Killed)
                standIn(profile.name, "Assembly", {{"jt.inf", {both + " 都有"}}}, "kill -KILL $$");
            if (kind == Kind::NothingWritten) standIn(profile.name, "Assembly");
            frame.choose("Asemble");
            const bool failed = kind != Kind::NothingWritten;
            if (failed) {
                const Message told = answer();
                EXPECT_EQ(told.text, kind == Kind::ErrorFile
                                         ? "B 的数据有错\n"
                                         : fmt::format("程序 {} 异常终止，运行没有完成。", assembly));
                EXPECT_EQ(told.title, "错误信息");
                EXPECT_EQ(told.icon, Icon::Warning);
                EXPECT_EQ(takeRuns(), Texts{assembly + "|C:\\ZqTemp\\B.pat"}); // and no AutoCAD
                EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record);
            } else {
                EXPECT_FALSE(hasMessage());
                EXPECT_EQ(takeRuns(), (Texts{assembly + "|C:\\ZqTemp\\B.pat", "Acad.exe"}));
                // B's own, with the scale and the flag that a missing result gives.
                const PubDataRecord written = readPubData(installation.WorkDir);
                EXPECT_EQ(written.PubDN, 800);
                EXPECT_EQ(written.PubScale, 1.0F);
                EXPECT_EQ(written.PubFlangeSize, 0);
            }
            EXPECT_TRUE(frame.enabled("Component"));
            EXPECT_FALSE(frame.enabled("nam" + onlyA));
            // As the run has listed it; but no drawing goes on from a failed run.
            EXPECT_EQ(frame.enabled("nam" + both), failed);
            if (failed) expectRefused("nam" + both, lastRunFailed);
            if (failed && profile.hasUTubes()) expectRefused("nam4201", lastRunFailed);

            standIn(profile.name, "Assembly", {{"jt.inf", {both + " 都有"}}});
            frame.choose("Asemble");
            takeRuns();
            frame.choose("nam" + both);
            EXPECT_FALSE(hasMessage());
            EXPECT_EQ(takeRuns(), (Texts{bothRun, "Acad.exe"}));
            EXPECT_FALSE(frame.enabled("nam" + onlyA));
        }
}

TEST_F(ProjectRuns, ARerunOfTheOnlyProjectThatFailsGoesOnFromItsFilesUnlessASignalEndedItsGenerator) {
    // Every file in the working directory is the project's own: its first run's, and what the rerun got to.
    const struct {
        Profile (*make)();
        /// The rerun, and a drawing that the first run offered, with the generators that it runs.
        const char* rerun;
        std::string item;
        std::vector<std::pair<const char*, const char*>> runs;
    } rows[] = {{plainlevProfile, "Asemble", "6102", {{"SecondChannel1", ""}, {"SecondChannel2", ""}}},
                {plainlevProfile, "lbjsj", "6102", {{"SecondChannel1", ""}, {"SecondChannel2", ""}}},
                {plainupProfile, "Asemble", "41", {{"Baffle", ""}}},
                {fixlevProfile, "lbjsj", "3902", {{"SecondChannel1", ""}, {"SecondChannel2", ""}}},
                {fixupProfile, "Asemble", "3902", {{"SecondChannel1", ""}, {"SecondChannel2", ""}}},
                {bendlevProfile, "Asemble", "4201", {{"Gasket", "L"}}},
                {bendupProfile, "lbjsj", "4201", {{"Gasket", "L"}}},
                {bendupProfile, "Asemble", "6801", {{"Tubesheet", "u"}}},
                {bundlookProfile, "Asemble", "4201", {{"Gasket", "L"}}},
                {bundlookProfile, "lbjsj", "62", {{"Bundle1", ""}, {"Bundle2", ""}}}};
    // How the rerun fails, what it says, and whether a drawing then goes on: nothing ran where the generator
    // was not found, and one that a signal ended may have cut its files short.
    enum class Kind { ErrorFile, NotFound, Killed };
    const struct {
        Kind kind;
        const char* name;
    } kinds[] = {
        {Kind::ErrorFile, "with an error file"}, {Kind::NotFound, "not found"}, {Kind::Killed, "killed"}};
    for (const auto& [make, rerun, item, runs] : rows)
        for (const auto& [kind, name] : kinds) {
            assembleOnly(make, {item + " 第一次运行的"});
            SCOPED_TRACE(fmt::format("{}, {} {}", profile.name, rerun, name));
            const std::string assembly = program("Assembly");
            std::string told;
            if (kind == Kind::ErrorFile) {
                standIn(profile.name, "Assembly", {{"error", {"数据有错"}}});
                told = "数据有错\n";
            }
            if (kind == Kind::NotFound) {
                remove(assembly);
                told = fmt::format(
                    "找不到程序 {}。\n请安装该程序，或修改 C:\\Korvex\\Programs.ini 中 [{}] 的 Assembly。",
                    assembly, profile.name);
            }
            if (kind == Kind::Killed) {
                standIn(profile.name, "Assembly", {{"jt.inf", {item + " 被截断"}}}, "kill -KILL $$");
                told = fmt::format("程序 {} 异常终止，运行没有完成。", assembly);
            }
            frame.choose(rerun);
            EXPECT_EQ(answer().text, told);
            EXPECT_EQ(takeRuns().size(), kind == Kind::NotFound ? 0U : 1U); // and no AutoCAD

            if (kind == Kind::Killed) {
                expectRefused("nam" + item, lastRunFailed);
                continue;
            }
            Texts drawn;
            for (const auto& [key, argument] : runs)
                drawn.push_back(program(key) + (*argument != 0 ? std::string{"|"} + argument : ""));
            drawn.emplace_back("Acad.exe");
            frame.choose("nam" + item);
            EXPECT_FALSE(hasMessage()) << answer().text;
            EXPECT_EQ(takeRuns(), drawn);
            EXPECT_TRUE(frame.checked("nam" + item));
        }
}

TEST_F(ProjectRuns, BundlookStartedAgainGoesOnOnlyFromItsOwnLastRunThatSucceeded) {
    const auto rerun = [this](const Leaves& leaves, std::string_view script) {
        return [=, this] {
            standIn("Bundlook", "Assembly", leaves, script);
            frame.choose("Asemble");
        };
    };
    const auto failedRerun = rerun({{"error", {"数据有错"}}}, ""),
               killedRerun = rerun({{"jt.inf", {"62 管束"}}}, "kill -KILL $$");
    // The tube layout's run, whose note names the copy that has started again.
    const auto layout = [this] { layOut(); };
    const auto none = [] {};
    const auto layoutToItsEnd = [this] {
        layOutToItsEnd();
        EXPECT_EQ(answer().text, "布管图数据处理已完成");
    };
    const auto failedProcessing = [this] {
        standIn("Bundlook", "LayoutProcessor", {{"error", {"布管数据有错"}}});
        layOutToItsEnd();
        EXPECT_EQ(answer().text, "布管数据有错\n");
    };
    // What happened after the first copy's assembly; how the note then reads once that copy has ended; and
    // what the copy that has started again does before it draws.
    const struct {
        const char* done;
        std::function<void()> before;
        std::function<void(Texts&)> noted;
        std::function<void()> after;
        const char* refusal;
    } ways[] = {
        {"nothing", none, [](Texts&) {}, none, nullptr},
        {"nothing, then the tube layout", none, [](Texts&) {}, layout, nullptr},
        {"the tube layout, carried to its end", layoutToItsEnd, [](Texts&) {}, none, nullptr},
        {"the tube layout, whose processor fails", failedProcessing, [](Texts&) {}, none, nullptr},
        {"a rerun that left an error file", failedRerun, [](Texts&) {}, none, notRunYet},
        {"a rerun that a signal ended", killedRerun, [](Texts&) {}, none, notRunYet},
        {"a rerun that a signal ended, then the tube layout", killedRerun, [](Texts&) {}, layout, notRunYet},
        {"a later session on another project", none, [](Texts& note) { note.at(2) = "C:\\ZqTemp\\other.06"; },
         none, notRunYet},
        {"another program's run", none,
         [](Texts& note) {
             note = {"Trayla", "1", "C:\\ZqTemp\\T1.091"};
         },
         none, anotherProgram},
        {"nothing, then the tube layout and another program's run", none, [](Texts&) {},
         [&] {
             layout();
             putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"});
         },
         anotherProgram}};
    for (const auto& [done, before, noted, after, refusal] : ways) {
        SCOPED_TRACE(done);
        assembleOnly(bundlookProfile, {"62 管束"});
        before();
        dismissMessages(Answer::Ok);
        // Where the copy still holds its good run, the note names its project.
        if (refusal == nullptr) {
            EXPECT_EQ(lastRunNote().project, "xupt$01.06");
        }

        launch(bundlookProfile);
        // The first copy has ended: its process is no longer this one.
        Texts note = linesOf("run.last");
        note.resize(3);
        note.at(1) = "1";
        noted(note);
        putLines("run.last", note);
        after();
        takeRuns();
        if (refusal != nullptr) {
            expectRefused("nam4201", refusal);
            continue;
        }
        frame.choose("nam4201");
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(takeRuns(), (Texts{"ExchangerGasket.exe|L", "Acad.exe"}));
    }
}

TEST_F(ProjectRuns, BundlookStartedAgainUnderTheSameProcessNumberGoesOnOnlyFromAnEarlierCopysGoodRun) {
    // The note of the copy that ended names this process's number. An earlier build's note is this process's
    // own, as ever: it judges nothing, and the general drawing is asked for once.
    for (const bool earlierBuild : {false, true})
        for (const bool failed : {false, true}) {
            SCOPED_TRACE(fmt::format("{}'s note, after a general drawing that {}",
                                     earlierBuild ? "an earlier build" : "an earlier copy",
                                     failed ? "left an error file" : "succeeded"));
            const bool judged = !earlierBuild;
            assembleOnly(bundlookProfile, {"4201 垫片"});
            if (failed) {
                standIn("Bundlook", "Assembly", {{"error", {"数据有错"}}, {"jt.inf", {"4201 垫片"}}});
                frame.choose("Asemble");
                EXPECT_EQ(answer().text, "数据有错\n");
            }
            takeRuns();

            launch(bundlookProfile); // which opens the project at start-up
            noteAsAnEarlierCopysUnderThisProcessNumber(earlierBuild);
            if (!judged || failed) {
                expectRefused("nam4201", notRunYet, judged);
                if (failed) continue;
                frame.choose("Asemble");
                takeRuns();
            }
            frame.choose("nam4201");
            EXPECT_FALSE(hasMessage()) << answer().text;
            EXPECT_EQ(takeRuns(), (Texts{"ExchangerGasket.exe|L", "Acad.exe"}));
            EXPECT_TRUE(frame.checked("nam4201"));
        }
}

TEST_F(ProjectRuns, AnotherProgramsRunIsHeardByEveryCommandThatTakesTheLockSoThatNoneLetsAFollowOnGoOnFromIt) {
    const auto failing = [this](const char* item) {
        standIn(profile.name, "Assembly", {{"error", {"数据有错"}}});
        frame.choose(item);
        answer();
    };
    // What the designer does between another program's run and the follow-on drawing, and what it then says.
    const struct {
        const char* between;
        std::function<void(const std::string&)> act;
        const char* refusal;
    } ways[] = {
        {"nothing", [](const std::string&) {}, anotherProgram},
        {"the tube layout, cancelled at its question", [&](const std::string&) { layOut(Answer::Cancel); },
         anotherProgram},
        {"the tube layout, handed to AutoCAD", [&](const std::string&) { layOut(); }, anotherProgram},
        {"the tube layout, then a general run that leaves an error file",
         [&](const std::string&) {
             layOut(Answer::Cancel);
             failing("Asemble");
         },
         lastRunFailed},
        {"a component-data run that leaves an error file", [&](const std::string&) { failing("lbjsj"); },
         lastRunFailed},
        {"the follow-on itself, refused",
         [this](const std::string& item) {
             frame.choose(item);
             answer();
         },
         anotherProgram},
    };
    const std::pair<Profile (*)(), std::string> programs[] = {{plainupProfile, "nam41"},
                                                              {bundlookProfile, "nam4201"}};
    for (const auto& [make, item] : programs)
        for (const auto& [between, act, refusal] : ways) {
            assembleOnly(make, {"41 折流板", "4201 垫片"});
            SCOPED_TRACE(profile.name + ", " + between);
            // A tower's general run, which writes its own results under the same names.
            putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"});
            putLines("hh.dat", {"塔的"});
            act(item);
            dismissMessages(Answer::Ok);
            takeRuns();
            expectRefused(item, refusal);
        }
}

TEST_F(ProjectRuns,
       AGeneralRunThatCannotNoteItselfAfterAnotherProgramsRunLeavesNothingToGoOnFromHereOrAfterARestart) {
    // The general run or the component-data run; in the copy that ran before the other program, or in one
    // started after it, whose first hold that is (Bundlook alone offers its drawings at start-up).
    const std::pair<Profile (*)(), bool> copies[] = {
        {plainlevProfile, false}, {bundlookProfile, false}, {bundlookProfile, true}};
    for (const auto& [make, startedAfter] : copies)
        for (const char* run : {"Asemble", "lbjsj"}) {
            assembleOnly(make, {"4201 垫片", "6102 管箱"});
            const std::string item = isBundlook() ? "nam4201" : "nam6102";
            SCOPED_TRACE(
                fmt::format("{}, {}{}", profile.name, run, startedAfter ? ", a copy started after" : ""));
            putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"});
            putLines("hh.dat", {"塔的"});
            if (startedAfter) launch(make);
            expectRefused(item, anotherProgram);
            // It takes the note, and then cannot write it again as the run begins.
            withNoteUnwritableOnceRead([this, run] { frame.choose(run); });
            EXPECT_EQ(dismissMessages(Answer::Ok), Texts{"无法写入文件 C:\\ZqTemp\\run.last：没有写入权限。"});
            takeRuns();
            expectRefused(item, lastRunFailed);
            expectRefused(item, lastRunFailed); // the refusal has taken over nothing either

            if (!isBundlook()) continue;
            launch(make);
            Texts note = linesOf("run.last"); // as the first copy, now ended, left it
            note.resize(3);
            note.at(1) = "1";
            putLines("run.last", note);
            expectRefused(item, notRunYet);
        }
}

TEST_F(ProjectRuns, ATubeLayoutAfterAFailedRerunLeavesTheNoteNamingNoProjectForACopyStartedAgain) {
    const struct {
        const char* rerun;
        std::function<void()> fail;
    } reruns[] = {{"a rerun that a signal ended",
                   [this] {
                       standIn("Bundlook", "Assembly", {{"jt.inf", {"62 管束"}}}, "kill -KILL $$");
                   }},
                  {"a rerun that left an error file", [this] {
                       standIn("Bundlook", "Assembly", {{"error", {"数据有错"}}});
                   }}};
    for (const auto& [rerun, fail] : reruns)
        for (const Answer modify : {Answer::Cancel, Answer::Yes}) {
            SCOPED_TRACE(
                fmt::format("{}, the layout {}", rerun, modify == Answer::Yes ? "changed" : "cancelled"));
            assembleOnly(bundlookProfile, {"62 管束"});
            fail();
            frame.choose("Asemble");
            answer();
            layOut(modify);
            dismissMessages(Answer::Ok);
            EXPECT_EQ(lastRunNote().project, "");

            launch(bundlookProfile);
            Texts note = linesOf("run.last"); // as the first copy, now ended, left it
            note.resize(3);
            note.at(1) = "1";
            putLines("run.last", note);
            takeRuns();
            expectRefused("nam4201", notRunYet);
        }
}

TEST_F(ProjectRuns, ATubeLayoutWhoseEndCannotNoteItselfStillTakesTheEditIntoTheLayoutFile) {
    const Path note = installation.WorkDir / "run.last";
    // Where the note's write fails: as the hold at the edit's end takes the lock, which the look at the note
    // while the edit is awaited has read; or as it names the project again, at the last look at the note.
    const struct {
        const char* where;
        std::function<void(const std::function<void()>&)> failing;
        const char* told;
    } faults[] = {
        {"at the lock's taking", [this](const auto& end) { withNoteUnwritableOnceRead(end); }, "没有写入权限"},
        {"as the project is named again",
         [&note](const auto& end) { EXPECT_TRUE(withFailingStatus(EIO, note, 10, end)); }, "磁盘读写错误"}};
    for (const auto& [where, failing, told] : faults) {
        SCOPED_TRACE(where);
        assembleOnly(bundlookProfile, {"62 管束"});
        const std::string layout = bytesOf("xupt$01.pat");
        frame.choose("tube_pattern");
        answer(Answer::No);
        window("beforesheet").click("Command1");
        takeRuns();
        endEditInAcad();
        failing([this] { frame.tick("MarkerTimer"); });
        EXPECT_EQ(dismissMessages(Answer::Ok),
                  Texts{fmt::format("无法写入文件 C:\\ZqTemp\\run.last：{}。", told)});
        EXPECT_EQ(takeRuns(), Texts{}); // nor the processor
        EXPECT_FALSE(bytesOf("xupt$01.pat") == layout);
    }
}

TEST_F(ProjectRuns, AKilledComponentDrawingIsToldAndStartsNoAutoCad) {
    assembleA(bendupProfile, {"64 管箱"});
    standIn("Bendup", "Channel1", {}, "kill -KILL $$");
    frame.choose("nam64");
    const Message told = answer();
    EXPECT_EQ(told.text, fmt::format("程序 {} 异常终止，运行没有完成。", program("Channel1")));
    EXPECT_EQ(told.title, "错误信息");
    EXPECT_EQ(takeRuns(), Texts{program("Channel1")}); // not the second generator of the chain
    EXPECT_FALSE(frame.checked("nam64") || frame.visible("Label3") || frame.visible("Picture1"));
    EXPECT_TRUE(frame.enabled("nam64"));

    // What the assembly left is as it was: the drawing can be made again.
    standIn("Bendup", "Channel1");
    frame.choose("nam64");
    EXPECT_FALSE(hasMessage()) << answer().text;
    EXPECT_EQ(takeRuns(), (Texts{program("Channel1"), program("Channel2"), "Acad.exe"}));
}

TEST_F(ProjectRuns, BundlooksKilledRunsAreToldAndStartNoAutoCadAndItsMainViewStillEnds) {
    launch(bundlookProfile);
    put("xupt$01.06", profile.data);
    launch(bundlookProfile);
    const Texts killed{"程序 BundleViews.exe 异常终止，运行没有完成。"};
    standIn("Bundlook", "Assembly", {{"jt.inf", {"62 管束"}}}, "kill -KILL $$");
    frame.choose("Asemble");
    EXPECT_EQ(answer().title, "错误信息");
    EXPECT_EQ(takeRuns(), Texts{"BundleViews.exe|C:\\ZqTemp\\xupt$01.pat"}); // and no AutoCAD
    expectRefused("nam62", lastRunFailed);

    frame.choose("zhushitu");
    EXPECT_EQ(dismissMessages(Answer::Ok), killed);
    EXPECT_EQ(takeRuns(), Texts{"BundleViews.exe|C:\\ZqTemp\\xupt$01.pat|1"});
    EXPECT_TRUE(hasEnded()); // as after a failure that the generator reports itself
}

TEST_F(ProjectRuns, TheGasketsAndTheImpingementPlateOfAnotherProjectWaitForItsOwnAssembly) {
    // What the designer does after A's assembly: those that are refused, and those that go on.
    const struct {
        const char* done;
        std::function<void()> act;
        bool refused;
    } ways[] = {{"another project opened", [&] { open(project("B")); }, true},
                {"another opened from the recent files", [this] { frame.choose("appname(2)"); }, true},
                {"a new project made",
                 [&] {
                     putLines("N.pat", {"'TUBE_PATTERN' 2  500  25  32  3  0 "});
                     create(project("N"));
                 },
                 true},
                {"another project saved over A's name",
                 [&] {
                     open(project("B"));
                     frame.choose("SaveFileAs");
                     answerFileDialog(project("A"));
                     answer(Answer::Yes); // to replace it
                 },
                 true},
                {"another project converted into A's name",
                 [&] {
                     putBytes("A.olf", "old");
                     const std::string ext = profile.files.extension;
                     standIn(profile.name, "Converter", {}, "cp B" + ext + " A" + ext);
                     open("C:\\ZqTemp\\A.olf");
                     takeRuns();
                 },
                 true},
                {"the project saved as another",
                 [&] {
                     frame.choose("SaveFileAs");
                     answerFileDialog(project("S"));
                 },
                 false},
                {"another project opened, and then A again",
                 [&] {
                     open(project("B"));
                     open(project("A"));
                 },
                 false}};
    for (Profile (*make)() : {bendlevProfile, bendupProfile})
        for (const auto& [done, act, refused] : ways) {
            assembleA(make, {"62 管束"});
            SCOPED_TRACE(profile.name + ", " + done);
            act();
            if (refused) {
                for (const char* item : {"nam4201", "nam4202", "nam44"}) expectRefused(item, notRunYet);
                standIn(profile.name, "Assembly", {{"jt.inf", {"62 管束"}}});
                frame.choose("Asemble");
                if (isOpen("Hasaved")) window("Hasaved").click("No"); // the new project is not saved
                dismissMessages(Answer::No);
                takeRuns();
            }
            for (const auto& [item, run] : {std::pair{"nam4201", "ExchangerGasket.exe|L"},
                                            {"nam4202", "ExchangerGasket.exe|r"},
                                            {"nam44", "ExchangerImpingementPlate.exe"}}) {
                frame.choose(item);
                EXPECT_FALSE(hasMessage()) << answer().text;
                EXPECT_EQ(takeRuns(), (Texts{run, "Acad.exe"})) << item;
            }
            for (const char* name : {"B", "N", "S"}) remove(name + profile.files.extension);
        }
}

} // namespace
} // namespace korvex::exchangers
