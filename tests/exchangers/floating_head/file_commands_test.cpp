#include "exchangers/floating_head/dialogs/list_files.h"
#include "forms/window.h"
#include "program_fixture.h"
#include "support/failing_calls.h"

namespace korvex::floating_head {
namespace {

using FloatixFiles = FloatixTest;
constexpr auto noLayout = "没找到布管图数据文件,请别忘了输入布管图数据!";

TEST_F(FloatixFiles, ANewProjectIsWrittenWhenItIsLeft) {
    putLines("N.pat", {"stale"});
    launch();
    EXPECT_EQ(frame.enabledItems("File_Menu"), (Texts{"AddFile", "OpenFile", "Exit"}));
    EXPECT_FALSE(frame.enabled("Drawing") || frame.enabled("mainData") || frame.enabled("part"));
    frame.choose("KorvexHelpContents");
    EXPECT_TRUE(contains(answer().text, "FHELP.HLP"));

    create("C:\\ZqTemp\\N");
    EXPECT_EQ(frame.caption(), "浮头式换热器 - C:\\ZqTemp\\N.w07");
    EXPECT_EQ(frame.enabledItems("Drawing"), Texts{"createTubeMap"});
    EXPECT_FALSE(exists("N.w07") || exists("N.pat"));

    frame.closeBox();
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(readProject(Path{"C:\\ZqTemp\\N.w07"}).patFileName.text(), "C:\\ZqTemp\\N.pat");
    EXPECT_EQ(linesOf("memfile.nam"), Texts{"C:\\ZqTemp\\N.w07"});
}

TEST_F(FloatixFiles, NewOnTheOpenProjectKeepsIt) {
    launchWith();
    create(project.text());
    const Message question = answer(Answer::No);
    EXPECT_EQ(question.text, "C:\\ZqTemp\\E1.w07文件已存在，要覆盖它吗？");
    EXPECT_EQ(question.defaultAnswer, Answer::No);
    answerFileDialog(project.text());
    answer(Answer::Yes);

    frame.choose("SaveFile");
    EXPECT_EQ(readProject(project).body.nozzles.count, 4);
    EXPECT_TRUE(exists("E1.pat"));
}

TEST_F(FloatixFiles, AFailedOpenLeavesTheProjectOpenAndSaved) {
    putLines("memfile.nam", {"C:\\Gone.w07", "", "C:\\ZqTemp\\E1.w07", "4", "5", "6"});
    putBytes("Short.w07", "x");
    launchWith();
    EXPECT_EQ(frame.text("MenuFile(3)"), "&3 C:\\ZqTemp\\E1.w07");

    remove("E1.w07");
    frame.choose("MenuFile(1)");
    EXPECT_EQ(answer().text, "文件C:\\Gone.w07 打开错误!");
    EXPECT_TRUE(exists("E1.w07"));

    open("C:\\ZqTemp\\Short.w07");
    EXPECT_TRUE(contains(answer().text, "Short.w07"));
    create("C:\\ZqTemp\\" + std::string(90, 'n'));
    EXPECT_TRUE(contains(answer().text, "太长"));
    EXPECT_EQ(frame.caption(), "浮头式换热器 - C:\\ZqTemp\\E1.w07");

    frame.choose("Exit");
    EXPECT_FALSE(exists("C:\\Gone.w07"));
    EXPECT_EQ(bytesOf("Short.w07"), "x");
    EXPECT_EQ(linesOf("memfile.nam"), (Texts{"C:\\ZqTemp\\E1.w07", "C:\\Gone.w07", "4", "5"}));
}

TEST_F(FloatixFiles, ASaveWhoseRecentListCannotBeWrittenKeepsTheListAndSaysThatTheProjectIsSaved) {
    using std::filesystem::perms;
    const Path list{"C:\\ZqTemp\\memfile.nam"};
    const std::vector<std::pair<std::string, std::function<void(const std::function<void()>&)>>> faults{
        {"文件只读", [&](const auto& action) { withPermissions(list, perms::owner_read, action); }},
        {"磁盘已满", [&](const auto& action) { withFailingEnd(EndOfWrite::Sync, ENOSPC, list, action); }}};
    const Texts others{"C:\\A.w07", "C:\\B.w07", "C:\\C.w07", "C:\\D.w07"};
    for (const auto& [cause, fault] : faults) {
        SCOPED_TRACE(cause);
        putLines("memfile.nam", others);
        launchWith();
        remove("E1.w07");
        const std::string said = "数据文件 C:\\ZqTemp\\E1.w07 已存盘，只是最近文件列表没能更新：\n"
                                 "无法写入文件 C:\\ZqTemp\\memfile.nam：" +
                                 cause + "。";
        fault([&] {
            frame.choose("SaveFile");
            EXPECT_EQ(answer().text, said);
            EXPECT_TRUE(exists("E1.w07"));
            frame.choose("Exit");
            EXPECT_EQ(answer().text, said);
        });
        EXPECT_TRUE(hasEnded());
        EXPECT_EQ(linesOf("memfile.nam"), others);
    }
}

TEST_F(FloatixFiles, AnExportIsConvertedFirst) {
    putLines("C:\\A.B\\C.VTZ", {});
    putLines("B.w07.vtz", {});
    writeProject(Path{"C:\\ZqTemp\\B.w07"}, sampleProject());
    launch();

    open("C:\\A.B\\C.VTZ");
    EXPECT_EQ(answer().text, "文件C:\\A.B\\C.W07 打开错误!");
    EXPECT_EQ(takeRuns(), Texts{"FloatixExportConverter.exe|c:\\a.b\\c.vtz"});

    open("C:\\ZqTemp\\B.w07.vtz");
    EXPECT_EQ(answer().text, noLayout);
    EXPECT_EQ(frame.caption(), "浮头式换热器 - C:\\ZQTEMP\\B.W07");
    EXPECT_FALSE(frame.enabled("Asemble"));
}

TEST_F(FloatixFiles, SaveAsTakesTheLayoutAlong) {
    launchWith();
    frame.choose("SaveFileAs");
    EXPECT_EQ(answerFileDialog("C:\\ZqTemp\\E2").title, "C:\\ZqTemp\\E1.w07另存为");
    EXPECT_EQ(bytesOf("E2.pat"), bytesOf("E1.pat"));
    EXPECT_EQ(readProject(Path{"C:\\ZqTemp\\E2.w07"}).patFileName.text(), "C:\\ZqTemp\\E2.pat");
    EXPECT_TRUE(frame.enabled("Asemble"));

    // A layout that is there but holds no file's bytes stops the save before anything is written.
    withNodesOfEachKind(
        {"E2.pat"}, [] {},
        [&] {
            frame.choose("SaveFileAs");
            answerFileDialog("C:\\ZqTemp\\E4");
            EXPECT_EQ(answer().text, "无法读取文件 C:\\ZqTemp\\E2.pat：该名称不是一个普通文件。");
            EXPECT_FALSE(exists("E4.w07") || exists("E4.pat"));
            EXPECT_EQ(frame.caption(), "浮头式换热器 - C:\\ZqTemp\\E2.w07");
        });

    remove("E2.pat");
    frame.choose("SaveFileAs");
    answerFileDialog("C:\\ZqTemp\\E3");
    EXPECT_EQ(answer().text, noLayout);
    EXPECT_TRUE(exists("E3.w07"));
    EXPECT_FALSE(frame.enabled("Asemble"));
}

TEST_F(FloatixFiles, AFailedSaveKeepsTheProgramAndTheName) {
    launchWith();
    const std::string before = bytesOf("E1.w07");
    withFileSizeLimit(4000, [&] {
        frame.choose("Exit");
        EXPECT_TRUE(contains(answer().text, "E1.w07"));
        frame.choose("SaveFileAs");
        answerFileDialog("C:\\ZqTemp\\E2");
        EXPECT_TRUE(contains(answer().text, "E2.w07"));
    });
    EXPECT_EQ(frame.caption(), "浮头式换热器 - C:\\ZqTemp\\E1.w07");
    EXPECT_EQ(bytesOf("E1.w07"), before);
}

TEST_F(FloatixFiles, TheDataInputMenuFollowsTheProject) {
    FtHrqRecord data = sampleProject();
    data.body.bundle.acc.select.slideRails = 1;
    data.body.nozzles.entry[3].pairing = 3;
    data.body.shell.base.length = 499;
    launchWith(data);
    frame.choose("part");
    EXPECT_EQ(frame.enabledItems("part"), (Texts{"tubeBox", "shell", "outCap", "bundle", "other"}));
    EXPECT_EQ(frame.enabledItems("tubeBox"), (Texts{"baseParaTB", "flangeTB", "capTB", "joinTBm", "dugTBm"}));
    EXPECT_EQ(frame.enabledItems("additionB"), (Texts{"selectAB", "stripAB"}));
    EXPECT_TRUE(frame.enabled("joinPm") && frame.enabled("lugOC") && frame.enabled("tubeBungOC"));
    EXPECT_FALSE(frame.enabled("supportS") || frame.enabled("dqlsOC"));

    data = sampleProject();
    data.mainPara.tubeDiam = 8;
    writeProject(Path{"C:\\ZqTemp\\E2.w07"}, data);
    open("C:\\ZqTemp\\E2.w07");
    answer();
    frame.choose("part");
    EXPECT_EQ(frame.enabledItems("part"), Texts{"pipe"});
}

using ListFiles = WindowTest;

TEST_F(ListFiles, FillAListAndShowTheStoredValue) {
    const auto shown = [this](const char* value) {
        return start([this, value] {
            Window owner{"Owner", ""};
            ComboBox combo{&owner, "Combo"};
            fillCombo(combo, value, Path{"C:\\ZqTemp\\List"}, installation);
            return std::pair{combo.text(), combo.index()};
        });
    };
    EXPECT_EQ(shown("20").result().first, "20");
    EXPECT_EQ(takeTableFaults(), Texts{"找不到C:\\ZqTemp\\List文件!"});
    // One that is there but holds no file's bytes is told with that cause, and the list is filled as well.
    withNodesOfEachKind(
        {"List"}, [] {},
        [&] {
            EXPECT_EQ(shown("20").result().first, "20");
            EXPECT_EQ(takeTableFaults(), Texts{"无法读取文件 C:\\ZqTemp\\List：该名称不是一个普通文件。"});
        });

    putLines("List", {"Q235-A", "", "  16Mn  低合金钢"});
    using Shows = std::pair<std::string, int>;
    EXPECT_EQ(shown("Q235-A").result(), Shows("Q235-A", -1));
    EXPECT_EQ(shown("16Mn  x").result(), Shows("16Mn", 2));
    EXPECT_EQ(shown("20R").result(), Shows("20R", -1));
    EXPECT_EQ(shown("").result(), Shows("Q235-A", 0));
}

} // namespace
} // namespace korvex::floating_head
