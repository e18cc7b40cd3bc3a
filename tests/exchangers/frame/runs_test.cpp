#include "platform/files.h"
#include "program_test.h"
#include "shared/suite/pub_data.h"
#include "support/walk.h"

#include <algorithm>
#include <fmt/core.h>

namespace korvex::exchangers {
namespace {

using Runs = ExchangerProgram;

TEST_F(Runs, AnOpenRequirementsEditorIsConfirmedAndCountsAsAChange) {
    launchWithProject(plainlevProfile);
    const std::string caption = frame.caption();
    frame.choose("jishuyq");
    window("ghjishu_form").type("Text2", "BEM500");
    frame.choose("Asemble");
    const Shown question = window("Hasaved");
    question.type("Text1", " ").click("Yes");
    EXPECT_EQ(answer().text, "请先输入文件名");
    question.type("Text1", "c:\\zqtemp\\RUN.LOCK").click("Yes");
    EXPECT_EQ(answer().text, "c:\\zqtemp\\RUN.LOCK\n该文件名由本套程序留作运行锁，请另选文件名。");
    EXPECT_FALSE(exists("run.lock"));
    question.click("Cancel");
    EXPECT_FALSE(exists("shuru.da"));
    EXPECT_EQ(frame.caption(), caption);

    frame.choose("lbjsj");
    question.type("Text1", "C:\\ZqTemp\\E2.05").click("Yes");
    EXPECT_EQ(load("E2.05").requirements.ShellDesignTexts[9].text(), "BEM500");
    EXPECT_EQ(linesOf("lastname.txt"), Texts{"C:\\ZqTemp\\E2.05"});
    EXPECT_EQ(takeRuns(), Texts{"PlainAssembly.exe|C:\\ZqTemp\\E1.pat"});
}

TEST_F(Runs, AFailedAssemblyStillOffersTheComponents) {
    launchWithProject(fixlevProfile);
    standIn("Fixlev", "Assembly", {{"error", {"  a", "b  ", ""}}, {"jt.inf", {"  41 折流板", "6001 管板"}}});
    frame.choose("shell0");
    window("frm_shell").click("cmd_ok");
    frame.choose("Asemble");
    EXPECT_EQ(answer(Answer::No).text, "文件C:\\ZQTEMP\\E1.04未存盘！是否要存盘？");
    EXPECT_EQ(answer().text, "a\nb\n\n");
    EXPECT_EQ(takeRuns().size(), 1U);
    EXPECT_TRUE(exists("lastname.txt") && !exists("error") && !exists("CLbjxx.Pub"));
    EXPECT_EQ(frame.enabledItems("Component"), Texts{"nam41"});
}

TEST_F(Runs, AResultOfTheAssemblyThatHoldsNoFilesBytesStopsTheRunWithItsCauseAndOnlyOneMissingIsPassedOver) {
    for (const char* result : {"hh.dat", "jt.inf"}) {
        SCOPED_TRACE(result);
        const Path file = installation.WorkDir / result;
        const auto assemble = [&] {
            frame.choose("Asemble");
            return dismissMessages(Answer::No);
        };
        // The generator leaves the result as a link to the node, since what an earlier run left is removed.
        withNodesOfEachKind(
            {"C:\\ZqTemp\\node"},
            [&] {
                launchWithProject(plainlevProfile);
                standIn("Plainlev", "Assembly", {}, fmt::format("ln -s node {}", result));
            },
            [&] {
                remove("CLbjxx.Pub");
                EXPECT_EQ(assemble(), Texts{"无法读取文件 " + file.text() + "：该名称不是一个普通文件。"});
                EXPECT_EQ(takeRuns(), Texts{"PlainAssembly.exe|C:\\ZqTemp\\E1.pat"}); // and no AutoCAD
                EXPECT_FALSE(exists("CLbjxx.Pub"));
            });

        launchWithProject(plainlevProfile);
        EXPECT_EQ(assemble(), Texts{});
        EXPECT_EQ(takeRuns(), (Texts{"PlainAssembly.exe|C:\\ZqTemp\\E1.pat", "Acad.exe"}));
        EXPECT_EQ(readPubData(installation.WorkDir).PubScale, 1.0F);
    }
}

TEST_F(Runs, AChainStopsAtAFailureAndLeavesTheOldDrawing) {
    launchWithProject(plainupProfile);
    standIn("Plainup", "Assembly", {{"jt.inf", {"6101 管箱"}}});
    makeDirectory(installation.WorkDir / "dwg");
    putBytes("C:\\ZqTemp\\dwg\\E102.dwg", "old");
    frame.choose("lbjsj");
    EXPECT_FALSE(exists("lastname.txt"));
    takeRuns();

    standIn("Plainup", "FirstChannel1", {{"error", {"错"}}});
    frame.choose("nam6101");
    answer();
    EXPECT_EQ(takeRuns(), Texts{"ExchangerFirstChannel1.exe"});
    EXPECT_TRUE(exists("C:\\ZqTemp\\dwg\\E102.dwg") && !frame.checked("nam6101"));

    standIn("Plainup", "FirstChannel1", {{"jt.inf", {"2301 平盖"}}});
    frame.choose("nam6101");
    EXPECT_EQ(takeRuns(), (Texts{"ExchangerFirstChannel1.exe", "PlainFirstChannel2.exe", "Acad.exe"}));
    EXPECT_TRUE(!exists("C:\\ZqTemp\\dwg\\E102.dwg") && frame.enabled("nam2301"));
}

TEST_F(Runs, TheBundleDrawingIsFollowedByTheInputCheck) {
    launchWithProject(bendlevProfile);
    standIn("Bendlev", "Assembly", {{"jt.inf", {"62 管束"}}});
    frame.choose("lbjsj").choose("nam62");
    EXPECT_EQ(frame.enabledItems("Drawingss"), (Texts{"Asemble", "Component"}));

    putLines("E1.pat", {"'TUBE_PATTERN' 2  600  25  32  3  0 "});
    frame.choose("nam62");
    EXPECT_EQ(window("err_form").items("List1").at(0), "布管图数据与所输换热器数据不符");
}

TEST_F(Runs, AnExistingLayoutIsEditedAndTheWaitEndsWithItsProject) {
    for (const auto& [make, firstPoint] :
         {std::pair{&plainupProfile, "-250,0"}, {bendupProfile, "-223.257138743647,-112.5"}}) {
        launchWithProject(make);
        frame.choose("tube_pattern");
        answer(Answer::Yes);
        const Texts script = scriptLines();
        EXPECT_EQ(script.at(3), firstPoint);
        EXPECT_EQ(script.at(12), "text 300,5\r25 0 初始换热管数: 96\r  初始拉杆数: 2");
        window("beforesheetZY").click("Command1");
        create("C:\\ZqTemp\\E2" + profile.files.extension);
        EXPECT_FALSE(frame.enabled("MarkerTimer") || frame.visible("Label3") || frame.visible("Picture1"));
    }
}

TEST_F(Runs, AFailedLayoutStopsAndPutsTheSignsOfWorkAway) {
    for (const auto& [generator, file] : {std::pair{"LayoutInput", "error"},
                                          {"LayoutGenerator", "error"},
                                          {"LayoutGenerator", "information.txt"}}) {
        launchWithProject(fixupProfile);
        standIn("Fixup", generator, {{file, {"无法布管"}}});
        frame.choose("tube_pattern");
        answer(Answer::No);
        EXPECT_TRUE(answer().text.starts_with("无法布管"));
        EXPECT_FALSE(exists("tzq.scr") || frame.visible("Label3") || frame.visible("Picture1"));
    }

    launchWithProject(fixupProfile);
    standIn("Fixup", "LayoutGenerator", {}, "kill -KILL $$");
    takeRuns();
    frame.choose("tube_pattern");
    answer(Answer::No);
    const Message killed = answer();
    EXPECT_EQ(killed.text, "程序 ExchangerLayoutGenerator.exe 异常终止，运行没有完成。");
    EXPECT_EQ(killed.title, "错误信息");
    EXPECT_EQ(takeRuns(), (Texts{"ExchangerLayoutInput.exe", "ExchangerLayoutGenerator.exe|g"})); // no AutoCAD
    EXPECT_FALSE(exists("tzq.scr") || isOpen("beforesheet") || frame.visible("Label3") ||
                 frame.visible("Picture1"));

    launchWithProject(fixupProfile);
    standIn("Fixup", "LayoutProcessor", {{"error", {"错"}}});
    const std::string saved = bytesOf("E1.041");
    frame.choose("tube_pattern");
    answer(Answer::No);
    window("beforesheet").click("Command1");
    for (int i = 0; i < 30; ++i) frame.tick("Timer1");
    frame.shoot("waiting");
    endEditInAcad();
    frame.tick("MarkerTimer");
    EXPECT_EQ(answer().title, "错误信息");
    EXPECT_EQ(bytesOf("E1.041"), saved);
    EXPECT_FALSE(frame.visible("Label3"));
}

TEST_F(Runs, ALayoutThatHoldsNoFilesBytesIsRefusedBeforeTheQuestionAndReachesNoGenerator) {
    for (Profile (*make)() : {plainlevProfile, plainupProfile, fixlevProfile, fixupProfile, bendlevProfile,
                              bendupProfile, bundlookProfile}) {
        const Profile made = make();
        SCOPED_TRACE(made.name);
        const bool bundlook = made.name == "Bundlook";
        const std::string projectFile = bundlook ? "xupt$01.06" : "E1" + made.files.extension;
        const std::string layout = bundlook ? "C:\\ZqTemp\\xupt$01.pat" : "C:\\ZqTemp\\E1.pat";
        const std::string mode = made.hasUTubes() ? "u" : "g";
        const auto launchLaidOut = [&] {
            if (!bundlook) return launchWithProject(make);
            put(projectFile, made.data);
            launch(make);
        };

        std::string saved, caption;
        withNodesOfEachKind(
            {layout},
            [&] {
                launchLaidOut();
                takeRuns();
                remove("tzq.scr");
                saved = bytesOf(projectFile);
                caption = frame.caption();
            },
            [&] {
                frame.choose("tube_pattern");
                EXPECT_EQ(dismissMessages(Answer::Yes),
                          Texts{"无法读取文件 " + layout + "：该名称不是一个普通文件。"});
                EXPECT_EQ(takeRuns(), Texts{}); // not even the input program
                // Bundlook saves its project unasked first.
                EXPECT_TRUE(bundlook || bytesOf(projectFile) == saved);
                EXPECT_EQ(frame.caption(), caption);
                EXPECT_FALSE(isOpen("beforesheet") || isOpen("beforesheetZY") || exists("tzq.scr"));
            });

        // An ordinary layout is asked about and read, as is usual.
        launchLaidOut();
        takeRuns();
        frame.choose("tube_pattern");
        EXPECT_EQ(answer(Answer::Yes).text, "布管数据文件已生成，要修改吗？\n\n选‘是’修改，‘否’重新生成。");
        EXPECT_EQ(takeRuns(),
                  (Texts{"ExchangerLayoutInput.exe", "ExchangerLayoutReader.exe|" + layout + "|" + mode}));
        EXPECT_TRUE(isOpen("beforesheetZY"));

        // A missing one is made anew, unasked.
        launchLaidOut();
        remove(layout);
        takeRuns();
        frame.choose("tube_pattern");
        EXPECT_FALSE(hasMessage()) << answer().text;
        EXPECT_EQ(takeRuns(), (Texts{"ExchangerLayoutInput.exe", "ExchangerLayoutGenerator.exe|" + mode}));
        EXPECT_TRUE(isOpen("beforesheet"));
    }
}

TEST_F(Runs, BundlooksLayoutWithoutADriveThatHoldsNoFilesBytesReachesNoViewGenerator) {
    // A new fixed project names its layout without a drive.
    withNodesOfEachKind(
        {"xupt$01.pat"},
        [&] {
            putLines("xupt$01.pat", {"layout"});
            launch(bundlookProfile);
        },
        [&] {
            for (const char* command : {"lbjsj", "zhushitu"}) {
                frame.choose(command);
                EXPECT_EQ(dismissMessages(Answer::Yes),
                          Texts{"无法读取文件 xupt$01.pat：该名称不是一个普通文件。"});
                EXPECT_EQ(takeRuns(), Texts{});
            }
            EXPECT_FALSE(hasEnded());
        });
}

TEST_F(Runs, TheMainViewBorrowsTheScaleAndEndsBundlook) {
    launch(bundlookProfile);
    frame.closeBox();
    window("Hasaved").click("Cancel");
    EXPECT_EQ(frame.enabledItems("Drawingss"), (Texts{"tube_pattern", "Exit"}));

    putLines("xupt$01.pat", {"layout"});
    writePubData(installation.WorkDir, {.PubScale = 0.25, .PubTitleCode = 7});
    launch(bundlookProfile);
    EXPECT_EQ(frame.enabledItems("Component"), (Texts{"nam4201", "nam4202"}));
    frame.choose("lbjsj").choose("zhushitu");
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(takeRuns(), (Texts{"BundleViews.exe|xupt$01.pat", "BundleViews.exe|xupt$01.pat|1"}));
    EXPECT_TRUE(linesOf("btdat").at(0).ends_with(" 7  .25 "));
    EXPECT_EQ(load("xupt$01.06").title.SheetSizeCode, 2);
}

using DataInput = ExchangerProgram;

TEST_F(DataInput, CancelledSaddlesKeepTheirPadAndThePlateNeedsAShellNozzle) {
    launch(plainlevProfile);
    put("A.05", profile.data, [](Project& p) {
        p.params.SupportFlag = p.params.ImpingementPlateFlag = 1;
        p.saddles.SupportShellMaterial = "16MnR";
    });
    open("C:\\ZqTemp\\A.05");
    frame.choose("plate");
    EXPECT_EQ(answer().text, "请首先输入壳体接管数据");
    frame.choose("anshi");
    EXPECT_EQ(window("gsupport_form").text("Combo2"), "16MnR");
    window("gsupport_form").click("Command2");
    frame.choose("SaveFile");
    EXPECT_EQ(load("A.05").saddles.SupportShellMaterial.text(), "16MnR");
}

TEST_F(DataInput, ANewProjectsSaddlesStartWithTheLeftOneFixedAndReachTheGeneratorsSo) {
    for (Profile (*make)() : {plainlevProfile, bendlevProfile}) {
        launch(make);
        SCOPED_TRACE(profile.name);
        const std::string file = "A" + profile.files.extension;
        put(file, profile.data, [](Project& p) { p.params.SupportFlag = 1; });
        ASSERT_EQ(load(file).saddles.SaddleFixing, -1);
        open("C:\\ZqTemp\\" + file);
        frame.choose("anshi");
        const Shown dialog = window("gsupport_form");
        EXPECT_TRUE(dialog.checked("Op8"));
        EXPECT_FALSE(dialog.checked("Op9") || dialog.checked("Op13"));
        dialog.click("Command1");
        frame.choose("SaveFile");
        EXPECT_EQ(load(file).saddles.SaddleFixing, 1);

        // The saddles' line: height, positions, type, pad, then whether the left and the right one are fixed.
        frame.choose("tube_pattern");
        answer(Answer::No);
        const Texts input = split(fromGbk(bytesOf("shuru.da")), '\n');
        const auto line =
            std::ranges::find_if(input, [](const std::string& line) { return line.starts_with(" 200 "); });
        ASSERT_NE(line, input.end());
        Texts items = split(*line, ' ');
        std::erase(items, "");
        ASSERT_GE(items.size(), 8U) << *line;
        EXPECT_EQ(items[6] + items[7], "10") << *line;
    }
}

TEST_F(DataInput, BlankPartsThatTheFileCannotHoldAreRefused) {
    launchWithProject(fixupProfile);
    frame.choose("kjh");
    window("Empty_Form")
        .fill({{"comName", "铭牌"}, {"notice", "外购"}, {"material", std::string(400, 'x')}})
        .click("CmOk");
    EXPECT_TRUE(contains(answer().text, "太长"));

    frame.choose("tuqiansj");
    window("gtuqian_form").click("Command2");
    EXPECT_EQ(bytesOf("041"), std::string("\x08\0\x01\0 ", 5));
}

} // namespace
} // namespace korvex::exchangers
