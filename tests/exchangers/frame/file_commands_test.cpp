#include "exchangers/frame/file_commands.h"
#include "exchangers/frame/recent_files.h"
#include "formats/numbers.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "program_test.h"
#include "support/failing_calls.h"

namespace korvex::exchangers {
namespace {

using FileCommands = ExchangerProgram;

constexpr auto noLayout = "没找到布管图数据文件,请别忘了输入布管图数据!";

TEST_F(FileCommands, ARefusedCommandLeavesTheProjectAndAsksAgainNextTime) {
    launch(plainlevProfile);
    EXPECT_FALSE(frame.enabled("Compo") || frame.enabled("Drawingss"));
    put("OLD.05", profile.data);
    putBytes("SHORT.05", "abc");
    create("C:\\ZqTemp\\e1.05");

    for (const auto& [item, name, message, reply] :
         {std::tuple{"AddFile", "e2", "文件后缀必须是 .05 ，请修改文件名", Answer::Ok},
          {"AddFile", "old.fix", "文件C:\\ZQTEMP\\OLD.05已存在！\n是否要覆盖该文件？", Answer::No},
          {"OpenFile", "SHORT.05", "文件 C:\\ZqTemp\\SHORT.05 的数据不完整。", Answer::Ok}}) {
        frame.choose(item);
        EXPECT_EQ(answer(Answer::No).text, "文件C:\\ZQTEMP\\E1.05已打开！是否要存盘？");
        answerFileDialog(std::string{"C:\\ZqTemp\\"} + name);
        EXPECT_EQ(answer(reply).text, message);
        EXPECT_EQ(frame.caption(), "卧式固定管板不兼作法兰换热器  [C:\\ZQTEMP\\E1.05]");
    }
    EXPECT_EQ(takeRuns(), Texts{});

    withFileSizeLimit(1000, [&] {
        frame.closeBox();
        answer(Answer::Yes);
        EXPECT_TRUE(contains(answer().text, "E1.05"));
    });
    frame.choose("Exit");
    answer(Answer::Yes);
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(bytesOf("E1.05").size(), 9106U);
}

TEST_F(FileCommands, OnlyAFileJustConvertedIsReadWithTheShift) {
    launch(plainlevProfile);
    put("A.05", profile.data, [](Project& p) { p.title.SheetSizeCode = 7; });
    const std::string normal = bytesOf("A.05");
    putBytes("A.FIX", "old");
    open("C:\\ZqTemp\\A.FIX");
    EXPECT_TRUE(contains(answer().text, "没能转换"));
    EXPECT_EQ(bytesOf("A.05"), normal);
    EXPECT_EQ(takeRuns(), Texts{"PlainConverter.exe|C:\\ZqTemp\\A.FIX|.05"});

    putBytes("converted", std::string{normal}.insert(1524, "four"));
    standIn("Plainlev", "Converter", {}, "cp converted A.05");
    open("C:\\ZqTemp\\A.FIX");
    EXPECT_TRUE(frame.enabled("Asemble"));
    EXPECT_EQ(load("A.05").title.SheetSizeCode, 7);
}

TEST_F(FileCommands, AnotherProjectClosesTheEditorsAndKeepsOnlyThePipeSeries) {
    launch(fixlevProfile);
    put("A.04", profile.data, [](Project& p) {
        p.nozzles.resize(2);
        p.pipeSeries = PipeSeries::Imperial;
    });
    open("C:\\ZqTemp\\A.04");
    EXPECT_FALSE(frame.choose("lagan").enabled("lagan"));
    create("C:\\ZqTemp\\b.04");
    EXPECT_FALSE(isOpen("efrm_lg"));
    EXPECT_TRUE(frame.choose("SaveFile").enabled("lagan"));
    const Project project = load("b.04");
    EXPECT_EQ(std::tuple(project.nozzles.size(), project.pipeSeries), std::tuple(0U, PipeSeries::Imperial));
}

TEST_F(FileCommands, SaveAsTakesTheTubeLayoutAlong) {
    launchWithProject(bendupProfile);
    frame.choose("SaveFileAs");
    EXPECT_EQ(answerFileDialog("C:\\ZqTemp\\b").title, "以新文件名存盘");
    EXPECT_EQ(bytesOf("b.pat"), bytesOf("E1.pat"));
    EXPECT_EQ(patFile(load("b.061")).text(), "C:\\ZqTemp\\b.pat");

    // A layout that is there but holds no file's bytes stops the save before anything is written.
    const std::string caption = frame.caption();
    withNodesOfEachKind(
        {"b.pat"}, [] {},
        [&] {
            frame.choose("SaveFileAs");
            answerFileDialog("C:\\ZqTemp\\d.061");
            EXPECT_EQ(answer().text, "无法读取文件 C:\\ZqTemp\\b.pat：该名称不是一个普通文件。");
            EXPECT_FALSE(exists("d.061") || exists("d.pat"));
            EXPECT_EQ(frame.caption(), caption);
        });

    remove("b.pat");
    frame.choose("SaveFileAs");
    answerFileDialog("C:\\ZqTemp\\c.061");
    EXPECT_EQ(answer().text, noLayout);
    EXPECT_EQ(frame.enabledItems("Drawingss"), Texts{"tube_pattern"});
}

TEST_F(FileCommands, BendlevsNewAsksBeforeItTakesTheNameOfAProject) {
    launch(bendlevProfile);
    put("A.06", profile.data, [](Project& p) { p.params.NominalDiameter = 800; });
    create("C:\\ZqTemp\\B.06");
    const auto renew = [&](std::string_view name, Answer reply) {
        frame.choose("AddFile");
        answer(Answer::No);
        answerFileDialog(name);
        EXPECT_EQ(answer(reply).text, "文件C:\\ZQTEMP\\A.06已存在！\n是否要覆盖该文件？");
    };

    for (const char* name : {"C:\\ZqTemp\\A.06", "C:\\ZqTemp\\a.OLF"}) {
        renew(name, Answer::No);
        EXPECT_EQ(frame.caption(), "卧式U形管换热器  [C:\\ZQTEMP\\B.06]");
    }
    EXPECT_EQ(takeRuns(), Texts{});

    renew("C:\\ZqTemp\\A.06", Answer::Yes);
    EXPECT_EQ(frame.caption(), "卧式U形管换热器  [C:\\ZQTEMP\\A.06]");
    frame.choose("Exit");
    answer(Answer::Yes);
    EXPECT_NE(load("A.06").params.NominalDiameter, 800); // a new project, saved over the old one
}

TEST_F(FileCommands, AWorkingDirectoryThatCannotBeMadeIsToldWithItsCause) {
    using fs = std::filesystem::perms;
    launch(plainlevProfile);
    create("C:\\ZqTemp\\e1.05");
    makeDirectory(Path{"C:\\Work"});
    std::filesystem::remove_all(hostPath(installation.WorkDir));
    const auto renew = [&] {
        frame.choose("AddFile");
        answer(Answer::No);
        answerFileDialog("C:\\Work\\e2.05");
        return answer().text;
    };

    withPermissions(Path{"C:\\"}, fs::owner_read | fs::owner_exec,
                    [&] { EXPECT_EQ(renew(), "无法建立目录 C:\\ZqTemp\\：没有写入权限。"); });
    putBytes("C:\\ZqTemp", "");
    EXPECT_EQ(renew(), "无法建立目录 C:\\ZqTemp\\：C:\\ZqTemp 是一个文件。");
    EXPECT_EQ(frame.caption(), "卧式固定管板不兼作法兰换热器  [C:\\ZQTEMP\\E1.05]");
}

TEST_F(FileCommands, RecentFilesShareTheListAndDropWhatHasVanished) {
    Texts lines(24);
    lines[0] = " D:\\other.04 ";
    lines[8] = "C:\\ZqTemp\\gone.05";
    lines[9] = "C:\\ZqTemp\\a,&b.05";
    putLines("HRQ.ini", lines);
    put("a,&b.05", plainlevData);
    launch(plainlevProfile);
    create("C:\\ZqTemp\\new.05");

    frame.choose("appname(2)");
    EXPECT_EQ(answer().text, "文件 不存在");
    frame.choose("appname(2)");
    answer(Answer::Yes);
    EXPECT_TRUE(exists("NEW.05") && frame.enabled("Asemble") && !frame.visible("appname(3)"));
    lines[0] = "D:\\other.04";
    lines[8] = "C:\\ZqTemp\\a,&b.05";
    lines[9] = "C:\\ZQTEMP\\NEW.05";
    EXPECT_EQ(linesOf("HRQ.ini"), lines);
}

TEST_F(FileCommands, AListThatTheDiskCannotTakeStaysWholeAndIsToldAndTheProjectOpens) {
    Texts lines(24);
    lines[0] = "D:\\other.04";
    lines[8] = "C:\\ZqTemp\\b.05";
    lines[20] = "D:\\u.06";
    putLines("HRQ.ini", lines);
    put("A.05", plainlevData);
    putLines("A.pat", {});
    launch(plainlevProfile);
    withFailingEnd(EndOfWrite::Sync, ENOSPC, installation.WorkDir / "HRQ.ini", [&] {
        open("C:\\ZqTemp\\A.05");
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\HRQ.ini：磁盘已满。");
        EXPECT_FALSE(hasMessage());
    });
    EXPECT_EQ(frame.caption(), "卧式固定管板不兼作法兰换热器  [C:\\ZQTEMP\\A.05]");
    EXPECT_TRUE(frame.enabled("Asemble"));
    EXPECT_EQ(linesOf("HRQ.ini"), lines);
}

TEST_F(FileCommands, BundlookHasAListOfItsOwn) {
    const RecentFiles recent{installation, bundlookProfile().recent};
    EXPECT_EQ(recent.UpdateRecentFiles(Path{"a"}), Texts(4));
    for (const char* name : {"a", "b", "c", "d", "e", "c"}) recent.UpdateRecentFiles(Path{name});
    const Texts lines = linesOf("C:\\Korvex\\hq\\hrq.ini");
    EXPECT_EQ(Texts(lines.begin() + 16, lines.begin() + 21), (Texts{"c", "e", "d", "b", ""}));
}

using HelpMenu = ExchangerProgram;

TEST_F(HelpMenu, WorksWithoutAProject) {
    for (const auto& [make, file] : {std::pair{&fixlevProfile, "固定管板.HLP"}, {bendupProfile, "UHELP.HLP"}}) {
        launch(make);
        frame.choose("HELP1");
        EXPECT_TRUE(contains(answer().text, file));
        frame.choose("AboutKorvex");
        window("About_Korvex").closeBox();
    }
}

class NameDialog : public ExchangerProgram {
protected:
    /// Gives the project's name, the prefix of its drawings and its diameter.
    auto name(Profile (*make)(), const std::string& caption) {
        profile = make();
        installStandIns(profile.name);
        return start([this, caption] {
            MainWindow main{installation, profile};
            nameProject(main, caption);
            return Texts{main.ProjectFileName.text(), main.DwgPrefix.text(),
                         numberText(main.project.params.NominalDiameter)};
        });
    }
};

TEST_F(NameDialog, CutsTheNameAndOpensOrStartsTheProject) {
    for (const auto& [make, caption, types, named] :
         {std::tuple{&plainlevProfile, "打开文件", Texts{"*.05;*.fix"}, "C:\\ZqTemp\\exchan.05"},
          {plainupProfile, "输入文件名", {"*.051"}, "C:\\ZqTemp\\exchan.051"},
          {fixlevProfile, "打开文件", {"*.04", "*.04"}, "C:\\ZqTemp\\exchan.04"},
          {fixupProfile, "输入文件名", {"*.041"}, "C:\\ZQTEMP\\EXCHAN.041"},
          {bendupProfile, "打开文件", {"*.061"}, "C:\\ZqTemp\\exchan.061"},
          {bundlookProfile, "输入新建文件名", {"*.06"}, "C:\\ZqTemp\\exchan.06"}}) {
        const FileOptions files = make().files;
        put("exchan" + files.extension, make().data, [](Project& p) { p.params.NominalDiameter = 800; });
        const auto naming = name(make, caption);
        const Shown dialog = window("file_Form");
        EXPECT_EQ(dialog.items("FileType"), types);
        dialog.click("CmOk").type("filename", "x" + upper(files.oldExtension)).click("CmOk");
        EXPECT_EQ(answer().text, "文件后缀必须是 " + files.extension + " ，请修改文件名");
        dialog.type("filename", "exchanger" + files.extension).click("CmOk");
        EXPECT_EQ(naming.result(), (Texts{named, "C:\\ZqTemp\\dwg\\exchan", "800"}));
    }
}

TEST_F(NameDialog, TakesAFileOfTheChosenDirectory) {
    makeDirectory(installation.WorkDir / "job");
    put("job\\P1.05", plainlevData, [](Project& p) { p.params.NominalDiameter = 800; });
    putBytes("old.fix", "");
    putBytes("C:\\ZqTemp\\job\\older.fix", "");
    const auto naming = name(plainlevProfile, "输入文件名");
    const Shown dialog = window("file_Form");
    EXPECT_EQ(dialog.items("FileList"), Texts{"old.fix"});
    dialog.pick("DirList", static_cast<int>(dialog.items("DirList").size()) - 1).doubleClick("DirList");
    EXPECT_EQ(dialog.items("FileList"), Texts{"P1.05"});
    dialog.pick("FileList", 0).doubleClick("FileList");
    EXPECT_EQ(naming.result(), (Texts{"C:\\ZqTemp\\job\\P1.05", "C:\\ZqTemp\\job\\dwg\\P1", "800"}));
}

TEST_F(NameDialog, RefusesAListedFileWhoseNameGbkLacksAndStaysOpen) {
    put("项目😀.05", plainlevData, [](Project&) {});
    const auto naming = name(plainlevProfile, "打开文件");
    const Shown dialog = window("file_Form");
    dialog.pick("FileList", "项目😀.05").click("CmOk");
    EXPECT_EQ(answer().text, "文件名 C:\\ZqTemp\\项目😀.05 含有不能保存的字符，请换一个。");
    dialog.click("Cancel");
    EXPECT_EQ(naming.result().front(), "");
}

TEST_F(NameDialog, BendlevAsksInTheNewModeAndConvertsNothing) {
    put("OLD.06", bendlevData, [](Project& p) { p.params.NominalDiameter = 800; });
    const auto naming = name(bendlevProfile, "输入新建文件名");
    window("file_Form").type("filename", "OLD.olf").click("CmOk");
    EXPECT_EQ(answer(Answer::Yes).text, "文件C:\\ZqTemp\\OLD.06已存在, \n是否要覆盖该文件?");
    EXPECT_EQ(naming.result().back(), "500");
    EXPECT_EQ(takeRuns(), Texts{});
}

} // namespace
} // namespace korvex::exchangers
