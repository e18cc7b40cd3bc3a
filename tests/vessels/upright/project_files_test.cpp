#include "platform/drives.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "vessels/upright/vessel_test.h"

#include <filesystem>

namespace korvex::vessels {
namespace {

using VesselFiles = VesselProgramTest;

TEST_F(VesselFiles, ANewProjectIsOnlyAWorkingCopyUntilItIsSaved) {
    putBytes("C:\\V1.08\\Other.txt", "");
    launch(devarudeProfile());
    EXPECT_EQ(main.caption(), "带搅拌容器");
    EXPECT_EQ(main.enabledItems("File_Menu"), (Texts{"AddFile", "OpenFile", "Exit"}));
    EXPECT_EQ(main.enabledItems("Data_Input"), Texts{});
    EXPECT_FALSE(main.visible("RunAcad") || main.visible("JMainData") || main.enabled("SaveData"));

    main.click("NewData");
    EXPECT_EQ(answerFileDialog("C:\\V1.08\\a.b.08").title, "输入新建文件名");
    answer(Answer::Yes);
    EXPECT_EQ(main.caption(), "搅拌设备  [C:\\V1.08\\A.B.08]");
    EXPECT_EQ(bytesOf("sb8.08"), RecordFile{200}.bytes());
    EXPECT_EQ(linesOf("C:\\V1.08\\zqdrive"), Texts{"C:\\V1.08"});
    EXPECT_TRUE(exists("jbq2.in"));
    EXPECT_FALSE(exists("C:\\V1.08\\A.B.08"));

    main.click("SaveData");
    EXPECT_EQ(bytesOf("C:\\V1.08\\A.B.08").size(), 220'400U);
}

TEST_F(VesselFiles, AProjectInTheRootLeavesTheStartUpFileAlone) {
    const std::string before = bytesOf("C:\\ZqDrive");
    launch(erectaProfile());
    openWith("C:\\R", {});
    EXPECT_EQ(main.caption(), "立式容器  [C:\\R.02]");
    EXPECT_EQ(bytesOf("C:\\ZqDrive"), before);
}

TEST_F(VesselFiles, WhatIsRefusedOrCancelledLeavesTheProjectOpen) {
    launchWith(erectaProfile(), {{{11, 1}, "800"}});
    const std::string open = bytesOf("sb2.02");
    for (const char* name : {"X.02x", "X.txt", "X.02.02"}) {
        putBytes(name, "");
        main.choose("OpenFile");
        answerFileDialog(name);
        EXPECT_EQ(answer().text, "文件后缀必须是 .02 或 .dov，请修改文件名");
    }

    putBytes("V.dov", "");
    main.choose("AddFile");
    answerFileDialog("V.dov");
    EXPECT_EQ(answer(Answer::No).text, "文件 C:\\ZQTEMP\\V.02 已存在!\n是否要覆盖该文件?");
    EXPECT_TRUE(cancelFileDialog().filters.at(0).starts_with("立式容器数据文件(*.02)"));

    putBytes("Old.dov", "");
    standIn("Erecta", "Converter");
    main.choose("OpenFile");
    answerFileDialog("Old.dov");
    EXPECT_TRUE(contains(answer().text, "转换失败"));
    EXPECT_EQ(takeRuns(), Texts{"VesselConverter.exe|c:\\zqtemp\\old.dov|.02"});

    EXPECT_EQ(main.caption(), "立式容器  [C:\\ZQTEMP\\V.02]");
    EXPECT_EQ(bytesOf("sb2.02"), open);
}

TEST_F(VesselFiles, NewAndOpenJudgeTheProjectThatTheNameGivesAgainstTheRunLock) {
    launchWith(erectaProfile(), {{{11, 1}, "800"}});
    const std::string open = bytesOf("sb2.02");
    std::filesystem::create_symlink(hostPath(installation.WorkDir / "run.last"),
                                    hostPath(installation.WorkDir / "L.02"));
    putBytes("run.last", "");
    for (const char* item : {"AddFile", "OpenFile"}) {
        SCOPED_TRACE(item);
        main.choose(item);
        answerFileDialog("L.02");
        EXPECT_EQ(answer().text,
                  "C:\\ZQTEMP\\L.02\n它链接到的 C:\\ZqTemp\\run.last\n由本套程序留作运行记录，请另选文件名。");
        EXPECT_FALSE(hasMessage());
    }
    EXPECT_EQ(main.caption(), "立式容器  [C:\\ZQTEMP\\V.02]");
    EXPECT_EQ(bytesOf("sb2.02"), open);
}

TEST_F(VesselFiles, AFailedSaveKeepsTheOldFileAndStopsTheExit) {
    launchWith(devarudeProfile(), {});
    const std::string before = bytesOf("V.08");
    change();
    withFileSizeLimit(1000, [&] {
        main.closeBox();
        EXPECT_EQ(answer(Answer::Yes).text, "当前数据文件 C:\\ZQTEMP\\V.08 已打开!\n是否要保存?");
        EXPECT_TRUE(contains(answer().text, "V.08"));
    });
    EXPECT_EQ(bytesOf("V.08"), before);

    main.click("ExitProgram");
    answer(Answer::Cancel);
    EXPECT_FALSE(program->ended());
    main.choose("Exit");
    answer(Answer::Yes);
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(bytesOf("V.08"), bytesOf("sb8.08"));
}

TEST_F(VesselFiles, SaveAsAsksAgainAfterNoAndHeadsTheRecentFiles) {
    putLines("Reserved.txt", {"A", "B", "C", "D"});
    putBytes("W.08", "");
    launchWith(devarudeProfile(), {});
    main.choose("SaveFileAs");
    answerFileDialog("w");
    answer(Answer::No);
    answerFileDialog("w");
    answer(Answer::Yes);
    EXPECT_EQ(main.caption(), "搅拌设备  [C:\\ZQTEMP\\W.08]");
    EXPECT_EQ(linesOf("Reserved.txt"), (Texts{"C:\\ZQTEMP\\W.08", "A", "B", "C"}));

    putLines("Reserved.txt", {"A", "", "C"});
    main.choose("SaveFile");
    EXPECT_EQ(linesOf("Reserved.txt"), (Texts{"C:\\ZQTEMP\\W.08", "A"}));
}

TEST_F(VesselFiles, ASaveWhoseRecentListCannotBeWrittenSaysThatTheProjectIsSaved) {
    using std::filesystem::perms;
    for (const Profile& chosen : {devarudeProfile(), erectaProfile()}) {
        SCOPED_TRACE(chosen.program);
        const std::string file = "C:\\P\\V" + upper(chosen.extension);
        const std::string said = "数据文件 " + file +
                                 " 已存盘，只是最近文件列表没能更新：\n"
                                 "无法写入文件 C:\\ZqTemp\\Reserved.txt：没有写入权限。";
        putLines("Reserved.txt", {"C:\\P\\A.08"});
        launch(chosen);
        openWith("C:\\P\\V", {});
        withPermissions(installation.WorkDir, perms::owner_read | perms::owner_exec, [&] {
            change();
            main.choose("SaveFile");
            EXPECT_EQ(answer().text, said);
            EXPECT_EQ(bytesOf(file), bytesOf(profile.workingCopy));

            change();
            main.choose("Exit");
            answer(Answer::Yes);
            EXPECT_EQ(answer().text, said);
        });
        EXPECT_TRUE(program->ended());
        EXPECT_EQ(bytesOf(file), bytesOf(profile.workingCopy));
        EXPECT_EQ(linesOf("Reserved.txt"), Texts{"C:\\P\\A.08"});
    }
}

TEST_F(VesselFiles, ANameThatGbkLacksIsRefusedBeforeTheChangedProjectIsAskedAbout) {
    // A list that a program writing GB18030 has left: GBK reads "项目😀" with characters that it lacks.
    putBytes("Reserved.txt", toGbk("C:\\P\\项目") + "\x94\x39\xfc\x36.08\r\n");
    launchWith(devarudeProfile(), {});
    change();
    main.choose("AppName(1)");
    EXPECT_EQ(answer().text, "文件名 c:\\p\\" + fromGbk(toGbk("项目") + "\x94\x39\xfc\x36") +
                                 ".08 含有不能保存的字符，请换一个。");
    main.choose("SaveFileAs");
    answerFileDialog("C:\\P\\项目😀.08");
    EXPECT_EQ(answer().text, "文件名 C:\\P\\项目😀.08 含有不能保存的字符，请换一个。");
    cancelFileDialog();

    EXPECT_EQ(main.caption(), "搅拌设备  [C:\\ZQTEMP\\V.08]");
    main.choose("Exit");
    EXPECT_EQ(answer(Answer::No).text, "当前数据文件 C:\\ZQTEMP\\V.08 已打开!\n是否要保存?");
}

TEST_F(VesselFiles, RecentFilesAreEachProgramsOwnAndOpenEvenIfTheyAreGone) {
    for (const bool asksAgain : {false, true}) {
        putLines("Reserved.txt",
                 {"C:\\P\\A.08", "c:\\p\\a.08", "C:\\P\\B.dov", "C:\\Q\\A.02,C:\\P\\C.08", "", "C:\\D.08"});
        launchWith(asksAgain ? erectaProfile() : devarudeProfile(), {});
        EXPECT_EQ(main.text("AppName(1)"), asksAgain ? "c:\\q\\a.02" : "c:\\p\\a.08");
        EXPECT_EQ(main.enabledItems("File_Menu").back(), asksAgain ? "AppName(1)" : "AppName(2)");

        change();
        main.choose("AppName(1)");
        answer(Answer::No);
        EXPECT_EQ(main.caption(), asksAgain ? "立式容器  [C:\\Q\\A.02]" : "搅拌设备  [C:\\P\\A.08]");
        EXPECT_EQ(bytesOf(profile.workingCopy), RecordFile{200}.bytes());
        main.choose("Exit");
        if (asksAgain) answer(Answer::No);
        EXPECT_TRUE(program->ended());
    }
}

TEST_F(VesselFiles, ARecentFileThatIsNowADirectoryIsToldAndTheChangedProjectStays) {
    for (const Profile& chosen : {devarudeProfile(), erectaProfile()}) {
        SCOPED_TRACE(chosen.program);
        makeDirectory(Path{"C:\\P\\A" + chosen.extension});
        putLines("Reserved.txt", {"C:\\P\\A" + chosen.extension});
        launchWith(chosen, {});
        const std::string caption = main.caption();
        change();

        main.choose("AppName(1)");
        answer(Answer::No);
        EXPECT_EQ(answer().text, "无法读取文件 c:\\p\\a" + chosen.extension + "：该名称是一个目录。");
        EXPECT_EQ(main.caption(), caption);
        main.choose("Exit");
        EXPECT_EQ(answer(Answer::Cancel).text,
                  "当前数据文件 C:\\ZQTEMP\\V" + upper(chosen.extension) + " 已打开!\n是否要保存?");
        EXPECT_FALSE(program->ended());
        main.choose("Exit");
        answer(Answer::No);
        EXPECT_TRUE(program->ended());
    }
}

} // namespace
} // namespace korvex::vessels
