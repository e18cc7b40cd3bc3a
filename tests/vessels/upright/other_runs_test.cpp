#include "support/failing_calls.h"
#include "support/walk.h"
#include "vessels/upright/vessel_test.h"

#include <algorithm>
#include <cerrno>

namespace korvex::vessels {
namespace {

constexpr auto overwritten = "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。";

/// A project's general drawing has succeeded, and another program has run in the working directory since.
class VesselOtherRuns : public VesselProgramTest {
protected:
    /// What a command of this copy does between the other program's run and the follow-on drawing.
    struct Step {
        const char* done;
        std::function<void()> act;
        /// A general drawing, which fails.
        bool rerun = false;
    };
    using Steps = std::vector<Step>;

    /// The general drawing of a new copy's project, with the generators as installed.
    void drawnBy(Profile chosen, const Contents& contents) {
        installStandIns(chosen.program);
        standIn(chosen.program, "Assembly3", {{"hh.dat", {"10"}}});
        launchWith(std::move(chosen), contents);
        main.choose("Asemble");
        EXPECT_EQ(takeRuns().back(), "Acad.exe");
    }

    void anotherProgramHasRun() const { putLines("run.last", {"Trayla", "1", "C:\\ZqTemp\\T1.091"}); }

    /// A general drawing that its second generator fails by the error file.
    Step failedRerun() const {
        return {"a general drawing that fails by the error file",
                [this] {
                    standIn(profile.program, "Assembly2", {{"error", {"坏"}}});
                    main.choose("Asemble");
                    EXPECT_EQ(main.items("ErrorList"), Texts{"坏"});
                    EXPECT_NE(takeRuns().back(), "Acad.exe");
                    standIn(profile.program, "Assembly2");
                },
                true};
    }
    /// A general drawing that takes the note, replacing the other program's, and then cannot write it again as
    /// it begins.
    Step unnotedRerun() const {
        return {"a general drawing whose run cannot be noted as it begins",
                [this] {
                    withNoteUnwritableOnceRead([this] { main.choose("Asemble"); });
                    EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\run.last：没有写入权限。");
                    EXPECT_EQ(takeRuns(), Texts{});
                    EXPECT_NE(linesOf("run.last").at(0), "Trayla");
                },
                true};
    }
    /// The follow-on drawing `item`, refused.
    Step refused(const std::string& item) const {
        return {"a refused follow-on", [this, item] {
                    main.choose(item);
                    EXPECT_EQ(hasMessage() ? answer().text : "", overwritten);
                    EXPECT_EQ(takeRuns(), Texts{});
                }};
    }

    /// The general drawing of `contents`, the other program's run, then `steps`: the follow-on `drawing`, an
    /// item with the key of its generator, is refused, and goes on once a general drawing has succeeded.
    void walk(Profile chosen, const Contents& contents, const Steps& steps,
              const std::pair<std::string, std::string>& drawing) {
        SCOPED_TRACE(named(steps));
        const std::string program = chosen.program;
        drawnBy(std::move(chosen), contents);
        anotherProgramHasRun();
        for (const Step& step : steps) step.act();
        const std::string lastRunFailed = "当前项目上次运行总图没有成功，请先重新运行总图。";
        // After a step that ran no general drawing, only the other program's run is to blame; after a failed
        // one, that the last run did not succeed is as true.
        expectRefused(drawing.first, [&](const std::string& told) {
            return told == overwritten || (reruns(steps) && told == lastRunFailed);
        });

        main.choose("Asemble").choose(drawing.first);
        EXPECT_EQ(takeRuns(),
                  (Texts{program + "Assembly1.exe", program + "Assembly2.exe", program + "Assembly3.exe",
                         "Acad.exe", program + drawing.second + ".exe", "Acad.exe"}));
    }

    /// The follow-on drawing `item` is refused, in words that `said` accepts, with nothing run or written and
    /// the menu as it was.
    void expectRefused(const std::string& item, const std::function<bool(const std::string&)>& said) const {
        const Texts before = files(), offered = commandsBelow(main, "Component");
        main.choose(item);
        const std::string told = hasMessage() ? answer().text : "";
        EXPECT_TRUE(said(told)) << told;
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_EQ(files(), before);
        EXPECT_EQ(commandsBelow(main, "Component"), offered);
    }

    static std::string named(const Steps& steps) {
        std::string name = "the other program's run";
        for (const Step& step : steps) name += std::string{", "} + step.done;
        return name;
    }
    static bool reruns(const Steps& steps) { return std::ranges::any_of(steps, &Step::rerun); }

    /// What a run would write or leave in the working directory.
    Texts files() const {
        Texts bytes;
        for (const char* file :
             {"sb2.02", "sb8.08", "jbq2.in", "GPLink.txt", "CLbjxx.Pub", "run.last", "hh.dat"})
            bytes.push_back(exists(file) ? bytesOf(file) : "(none)");
        return bytes;
    }
};

TEST_F(VesselOtherRuns, ErectasFeedPipeAfterAnotherProgramsRunWaitsForAGeneralDrawingWhateverRanBetween) {
    const Contents withFeedPipe{{{10, 7}, "2"}, {{11, 1}, "800"}, {{12, 4}, "1"}};
    const Steps ways[] = {
        {},
        {refused("InletNozl_Exe")},
        {failedRerun()},
        {refused("InletNozl_Exe"), failedRerun()},
        {unnotedRerun()},
    };
    for (const Steps& steps : ways) walk(erectaProfile(), withFeedPipe, steps, {"InletNozl_Exe", "FeedPipe"});
}

TEST_F(VesselOtherRuns, DevarudesSteamInletAfterAnotherProgramsRunWaitsForAGeneralDrawingWhateverRanBetween) {
    const Contents jacketedWithStirrer{{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 12}, "1"}, {{12, 13}, "1"},
                                       {{31, 2}, "1"}, {{31, 3}, "1"},    {{34, 2}, "2"},  {{34, 3}, "1"}};
    // It runs without a general drawing, from the open project alone.
    const Step stirrer{
        "the stirrer's drawing", [this] {
            main.choose("Devarude_Exe");
            EXPECT_FALSE(hasMessage()) << answer().text;
            EXPECT_EQ(takeRuns(), (Texts{"DevarudeStirrer1.exe", "DevarudeStirrer2.exe", "DevarudeStirrer3.exe",
                                         "DevarudeStirrer4.exe", "DevarudeStirrer5.exe", "Acad.exe"}));
        }};
    const Steps ways[] = {
        {stirrer},
        {refused("SteamInlet_Exe")},
        {failedRerun()},
        {stirrer, failedRerun()},
        {failedRerun(), stirrer},
        {refused("SteamInlet_Exe"), stirrer},
        {unnotedRerun()},
        {stirrer, unnotedRerun()},
    };
    for (const Steps& steps : ways)
        walk(devarudeProfile(), jacketedWithStirrer, steps, {"SteamInlet_Exe", "SteamInlet"});
}

TEST_F(VesselOtherRuns, AFollowOnAfterACommandWhoseNoteCouldNotBeWrittenNamesThatFault) {
    const std::string fault = "无法写入文件 C:\\ZqTemp\\run.last：磁盘读写错误。";
    // The command goes through the lock, but the last look at the note, once its project has been written
    // there, fails, and so it is emptied: a note that names no run. After the general drawing's success,
    // that is told by nobody; as it begins, or after a follow-on's hold, by the command, which then runs
    // nothing.
    const struct {
        const char* command;
        std::string item;
        int lastLook;
        std::string told;
    } commands[] = {{"the general drawing", "Asemble", 12, ""},
                    {"the general drawing, as it begins", "Asemble", 8, fault},
                    {"a follow-on", "InletNozl_Exe", 8, fault}};
    for (const auto& [command, item, lastLook, told] : commands) {
        SCOPED_TRACE(command);
        drawnBy(erectaProfile(), {{{10, 7}, "2"}, {{11, 1}, "800"}, {{12, 4}, "1"}});
        EXPECT_TRUE(withFailingStatus(EIO, installation.WorkDir / "run.last", lastLook,
                                      [this, &item] { main.choose(item); }));
        EXPECT_EQ(hasMessage() ? answer().text : "", told);
        const Texts runs = takeRuns();
        EXPECT_EQ(runs.empty() ? "" : runs.back(), told.empty() ? "Acad.exe" : "");
        ASSERT_EQ(bytesOf("run.last"), "");

        // No other program has run, but nothing tells so.
        expectRefused("InletNozl_Exe", [&fault](const std::string& refusal) {
            return refusal == fault + "\n上次运行总图后没有记下运行记录，"
                                      "无法确定工作目录中的中间文件没有被另一个程序改写，请先重新运行总图。";
        });
        main.choose("Asemble").choose("InletNozl_Exe");
        EXPECT_EQ(takeRuns(), (Texts{"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaAssembly3.exe",
                                     "Acad.exe", "ErectaFeedPipe.exe", "Acad.exe"}));
    }
}

} // namespace
} // namespace korvex::vessels
