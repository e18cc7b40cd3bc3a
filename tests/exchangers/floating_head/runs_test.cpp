#include "program_fixture.h"
#include "shared/suite/pub_data.h"

namespace korvex::floating_head {
namespace {

constexpr auto converter = "FloatixLayoutConverter.exe|C:\\ZqTemp\\E1.pat|f";
constexpr auto postProcessor = "FloatixLayoutPostProcessor.exe|C:\\ZqTemp\\E1.pat|f";

class FloatixRuns : public FloatixTest {
protected:
    FloatixRuns() {
        standIn("Floatix", "AssemblyDrawing",
                {{"sbfl1.sj", {"46, 3"}},
                 {"fbjl.tmp", {"1", "2", "7.5 9"}},
                 {"jt.inf", {"none", "80  1", "67021", "85  1"}}});
    }

    static Texts progress() { return window("FMsg_Form").items("List1"); }

    void leaveEditedLayout() const {
        putLines("bjied.txt", {"(0 0 0)", "(9 0 0)", "(9 0 0)", "(0 9 0)", "(0 9 0)", "(0 0 0)"});
        putLines("number.txt", {"lines", "0"});
        putLines("buguiz.txt", {});
        putLines("lagansj.txt", {"(96 -55.5 0)"});
        putLines("etemphrq", {});
    }
};

TEST_F(FloatixRuns, TheAssemblyRunsItsChainAndOffersTheListedDrawings) {
    putLines("error", {"stale"});
    putLines("x.dwg", {});
    launchWith();
    frame.choose("Asemble");

    EXPECT_EQ(takeRuns(), (Texts{converter, "FloatixAssemblyPreprocessor.exe", "FloatixAssemblyProcessor.exe",
                                 "FloatixBundle.exe", "FloatixAssemblyProcessor.exe",
                                 "FloatixAssemblyDrawing.exe", "Acad.exe"}));
    EXPECT_EQ(
        join(progress(), "|"),
        "||正在运行总图程序||预处理总图数据...||处理总图数据...||处理管束数据...||预处理总图模块...||处理总图模块...");
    EXPECT_FALSE(exists("x.dwg"));
    EXPECT_EQ(readPubData(installation.WorkDir),
              (PubDataRecord{1, 600, 12, 5800, 50, 2, 10, 1, 46, 0, 7.5, 0, "", "GB6170-86", "4.8级", "4级",
                             "JB/T4704-2000", "石棉橡胶板", 3}));

    frame.choose("Component");
    EXPECT_EQ(frame.enabledItems("Q72000"), (Texts{"Q72", "Q6702", "q85"}));

    window("FMsg_Form").click("bClose");
    putLines("error", {"not looked at"});
    frame.choose("Q6702");
    EXPECT_EQ(takeRuns(), (Texts{"FloatixBaffle.exe|r", "Acad.exe"}));
    EXPECT_EQ(progress(), (Texts{"", "处理折流板模块..."}));
    EXPECT_TRUE(frame.checked("Q6702"));

    frame.choose("Asemble");
    EXPECT_FALSE(frame.checked("Q6702"));
}

TEST_F(FloatixRuns, TheAssemblyStopsAtTheFirstFailure) {
    standIn("Floatix", "AssemblyPreprocessor", {{"error", {"甲", "乙"}}});
    launchWith();
    frame.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{converter, "FloatixAssemblyPreprocessor.exe"}));
    EXPECT_TRUE(join(progress(), "|")
                    .ends_with("|程序运行发现错误(最下一条是精确位置)|" + std::string(36, '-') + "||甲|乙"));
    EXPECT_EQ(window("FMsg_Form").text("List1"), "乙");

    remove("FloatixAssemblyPreprocessor.exe");
    frame.choose("Asemble");
    EXPECT_TRUE(contains(answer().text, "FloatixAssemblyPreprocessor.exe"));
    EXPECT_EQ(frame.enabledItems("Drawing"), (Texts{"Asemble", "createTubeMap"}));

    remove("E1.pat");
    frame.choose("Asemble");
    const Message fault = answer();
    EXPECT_EQ(fault.text, "请先输入布管图数据!");
    EXPECT_EQ(fault.icon, Icon::Critical);
    EXPECT_EQ(frame.enabledItems("Drawing"), Texts{"createTubeMap"});
    EXPECT_FALSE(exists("CLbjxx.Pub"));
}

TEST_F(FloatixRuns, TheLargeComponentsReportTheirErrors) {
    standIn("Floatix", "Shell", {{"error", {"a", "  b ", std::string(80, 'c')}}});
    standIn("Floatix", "Channel", {{"error", {"坏"}}});
    launchWith();
    frame.choose("Asemble");
    takeRuns();

    frame.choose("Q91");
    EXPECT_EQ(progress(), Texts{"ab" + std::string(68, 'c')});
    frame.choose("Q72");
    EXPECT_EQ(progress(), (Texts{"", "处理管束数据..."}));
    frame.choose("Q73");
    EXPECT_EQ(progress().back(), "坏");
    EXPECT_FALSE(frame.enabled("Component"));
    EXPECT_EQ(takeRuns(), (Texts{"FloatixShell.exe", "FloatixBundle.exe", "Acad.exe", "FloatixChannel.exe"}));
}

TEST_F(FloatixRuns, AGeneratorThatASignalEndsIsToldInTheMessageWindowAndAutoCadDoesNotStart) {
    const Texts heading{"程序运行发现错误(最下一条是精确位置)", std::string(36, '-'), ""};
    const auto killed = [](const std::string& program) {
        return "程序 " + program + " 异常终止，运行没有完成。";
    };
    launchWith();
    frame.choose("Asemble");
    takeRuns();
    // Each drawing tells it as it tells its own failures; only those whose failure takes the component
    // drawings away do so here too.
    const struct {
        const char *item, *key, *program;
        Texts listed;
        bool offered;
    } drawings[] = {
        {"Q91", "Shell", "FloatixShell.exe", {killed("FloatixShell.exe")}, true},
        {"Q75", "FloatCover", "FloatixFloatCover.exe", {"", "处理浮头盖模块..."}, true},
        {"Q73", "Channel", "FloatixChannel.exe", {"", "处理管箱模块..."}, false},
    };
    for (const auto& drawing : drawings) {
        SCOPED_TRACE(drawing.item);
        standIn("Floatix", drawing.key, {}, "kill -KILL $$");
        frame.choose(drawing.item);
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(takeRuns(), Texts{drawing.program});
        Texts listed = drawing.listed;
        if (listed.size() > 1) {
            listed.insert(listed.end(), heading.begin(), heading.end());
            listed.push_back(killed(drawing.program));
        }
        EXPECT_EQ(progress(), listed);
        EXPECT_EQ(frame.enabled("Component"), drawing.offered);
    }

    // The conversion of an export: nothing opens.
    standIn("Floatix", "ExportConverter", {{"B.w07", {"part of a project"}}}, "kill -KILL $$");
    putLines("B.vtz", {});
    open("C:\\ZqTemp\\B.vtz");
    EXPECT_FALSE(hasMessage()) << answer().text;
    EXPECT_EQ(takeRuns(), Texts{"FloatixExportConverter.exe|c:\\zqtemp\\b.vtz"});
    Texts listed = heading;
    listed.push_back(killed("FloatixExportConverter.exe"));
    EXPECT_EQ(progress(), listed);
    EXPECT_EQ(frame.caption(), "浮头式换热器 - C:\\ZqTemp\\E1.w07");
    window("FMsg_Form").shoot("Floatix-killed-generator");
}

TEST_F(FloatixRuns, TheLayoutGoesToAcadAndBack) {
    FtHrqRecord data = sampleProject();
    data.mainPara.tubePasses = 6;
    standIn("Floatix", "LayoutPostProcessor",
            {{"gbwz1.da", {"110.9"}}, {"zlhb1.da", {"125"}}, {"lgshj.da", {"1 96 -55.5 170"}}});
    for (const char* stale : {"etemphrq", "E1.dwg", "information.txt"}) putLines(stale, {"stale"});
    launchWith(data);

    frame.choose("createTubeMap");
    EXPECT_EQ(frame.text("createTubeMap"), "修改布管图");
    answer(Answer::No);
    EXPECT_TRUE(window("BeforeSheet").text("Label5").ends_with("(d=16,画圆时r=8)"));
    window("BeforeSheet").press("Return");
    EXPECT_EQ(takeRuns(), (Texts{converter, "FloatixLayoutGenerator.exe|f", "Acad.exe"}));
    EXPECT_FALSE(exists("E1.pat") || exists("E1.dwg") || exists("etemphrq"));
    EXPECT_EQ(linesOf("tzq.scr").at(6), "text  初始拉杆数量: 2");

    frame.tick("Timer1");
    EXPECT_FALSE(frame.enabled("Drawing") || window("FMsg_Form").enabled("bClose"));

    leaveEditedLayout();
    frame.choose("SaveFileAs").tick("Timer1");
    cancelFileDialog();
    EXPECT_FALSE(exists("E1.pat")) << "read back in the middle of another command";

    frame.tick("Timer1");
    EXPECT_EQ(answer().text, "布管图文件已经形成");
    EXPECT_EQ(answer().text, "当前换热管数为170根，拉杆数为1根。");
    EXPECT_EQ(takeRuns(), Texts{postProcessor});
    EXPECT_EQ(progress().back(), "布管处理已全部完成。");
    EXPECT_EQ(linesOf("E1.pat").at(6), " 1 ");
    EXPECT_EQ(linesOf("E1.pat").at(7), " 96           -55.5          0 ");
    EXPECT_FALSE(exists("etemphrq"));

    const BundleBlock saved = readProject(project).body.bundle;
    EXPECT_EQ(saved.tubesheet.groovePos, 110);
    EXPECT_EQ(saved.baffles.cutDist, 125);
    EXPECT_EQ(saved.tieRods.pos[0].y, -55.5);
    EXPECT_TRUE(frame.enabled("Drawing") && window("FMsg_Form").enabled("bClose"));

    frame.choose("Asemble");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
}

TEST_F(FloatixRuns, CancellingTheEditProcessesTheLayoutAsItStands) {
    Texts counts(38, "1,2");
    counts.front() = "36";
    counts.back() = "99";
    standIn("Floatix", "LayoutPostProcessor", {{"lgshj.da", counts}});
    launchWith();

    frame.choose("createTubeMap");
    answer(Answer::Yes);
    window("BeforeSheet").press("Esc");
    EXPECT_EQ(answer().text, "拉杆数量超限，请修改布管图。\n\n程序最多允许35根，当前拉杆数为36根。");
    EXPECT_EQ(answer().text, "当前换热管数为99根，拉杆数为35根。");
    EXPECT_EQ(takeRuns(), (Texts{converter, "FloatixLayoutReader.exe|C:\\ZqTemp\\E1.pat|f", postProcessor}));

    EXPECT_EQ(progress().back(), "布管处理已全部完成。");
    EXPECT_EQ(frame.enabledItems("Drawing"), (Texts{"Asemble", "createTubeMap"}));
}

TEST_F(FloatixRuns, ALayoutThatHoldsNoFilesBytesIsRefusedBeforeItIsProcessed) {
    withNodesOfEachKind(
        {"E1.pat"},
        [&] {
            launchWith();
            frame.choose("createTubeMap");
            answer(Answer::No);
            takeRuns();
        },
        [&] {
            window("BeforeSheet").click("Command2");
            EXPECT_EQ(answer().text, "无法读取文件 C:\\ZqTemp\\E1.pat：该名称不是一个普通文件。");
            EXPECT_FALSE(hasMessage()) << answer().text;
            EXPECT_EQ(takeRuns(), Texts{}); // the post-processor is not started on it
        });
}

TEST_F(FloatixRuns, ALayoutThatHoldsNoFilesBytesReachesNoGeneratorOfTheLayoutOrOfTheAssembly) {
    for (const char* command : {"createTubeMap", "Asemble"}) {
        SCOPED_TRACE(command);
        std::string saved;
        Texts offered;
        withNodesOfEachKind(
            {"E1.pat"},
            [&] {
                launchWith();
                saved = bytesOf("E1.w07");
                offered = frame.enabledItems("Drawing");
            },
            [&] {
                frame.choose(command);
                EXPECT_EQ(answer().text, "无法读取文件 C:\\ZqTemp\\E1.pat：该名称不是一个普通文件。");
                EXPECT_FALSE(hasMessage()) << answer().text;
                EXPECT_EQ(takeRuns(), Texts{}); // not even the converter
                EXPECT_EQ(bytesOf("E1.w07"), saved);
                EXPECT_EQ(frame.caption(), "浮头式换热器 - C:\\ZqTemp\\E1.w07");
                EXPECT_EQ(frame.enabledItems("Drawing"), offered);
                EXPECT_TRUE(exists("E1.pat"));
            });
    }
}

TEST_F(FloatixRuns, CancellingTheEditOfANewLayoutSaysThatThereIsNoneToProcess) {
    launchWith();
    frame.choose("Asemble");
    takeRuns();
    const std::string saved = bytesOf("E1.w07");

    frame.choose("createTubeMap");
    answer(Answer::No);
    window("BeforeSheet").click("Command2");
    const Message said = answer();
    EXPECT_EQ(said.text, "找不到C:\\ZqTemp\\E1.pat文件!");
    EXPECT_EQ(said.icon, Icon::Critical);
    EXPECT_FALSE(hasMessage()) << answer().text;
    EXPECT_EQ(takeRuns(), (Texts{converter, "FloatixLayoutGenerator.exe|f"}));
    EXPECT_EQ(progress().back(), "这可能改变管板数据中的[隔板槽位置]数据。");
    EXPECT_TRUE(bytesOf("E1.w07") == saved);
    EXPECT_EQ(frame.enabledItems("Drawing"), Texts{"createTubeMap"});
    EXPECT_TRUE(window("FMsg_Form").enabled("bClose"));
}

TEST_F(FloatixRuns, AResultThatThePostProcessorDidNotLeaveIsNamedAndNothingIsSaved) {
    standIn("Floatix", "LayoutPostProcessor", {{"gbwz1.da", {"110.9"}}});
    launchWith();
    remove("lgshj.da");
    const std::string saved = bytesOf("E1.w07");

    frame.choose("createTubeMap");
    answer(Answer::Yes);
    window("BeforeSheet").click("Command2");
    EXPECT_TRUE(contains(answer().text, "lgshj.da"));
    EXPECT_FALSE(hasMessage()) << answer().text;
    EXPECT_EQ(takeRuns().back(), postProcessor);
    EXPECT_TRUE(bytesOf("E1.w07") == saved);
    EXPECT_TRUE(frame.enabled("Drawing") && window("FMsg_Form").enabled("bClose"));
}

TEST_F(FloatixRuns, AFailedLayoutKeepsTheOldOne) {
    standIn("Floatix", "LayoutGenerator", {{"information.txt", {"管间距太小,请修改"}}});
    launchWith();
    const std::string before = bytesOf("E1.pat");

    frame.choose("createTubeMap");
    answer(Answer::No);
    EXPECT_EQ(answer().text, "管间距太小");

    frame.choose("createTubeMap");
    answer(Answer::Yes);
    window("BeforeSheet").click("Command1");
    leaveEditedLayout();
    remove("lagansj.txt");
    frame.tick("Timer1");
    EXPECT_TRUE(contains(answer().text, "lagansj.txt"));
    EXPECT_EQ(bytesOf("E1.pat"), before);
    EXPECT_TRUE(frame.enabled("Drawing") && window("FMsg_Form").enabled("bClose"));
}

TEST_F(FloatixRuns, AWaitingLayoutDoesNotReachAnotherProject) {
    launchWith();
    frame.choose("createTubeMap");
    answer(Answer::Yes);
    window("BeforeSheet").click("Command1");

    create("C:\\ZqTemp\\N");
    EXPECT_FALSE(frame.enabled("Timer1"));
    EXPECT_TRUE(frame.enabled("Drawing") && window("FMsg_Form").enabled("bClose"));
}

} // namespace
} // namespace korvex::floating_head
