#include "sphere/snapshot.h"
#include "sphere_test.h"

namespace korvex::sphere {
namespace {

using SphereFiles = SphereTest;

TEST_F(SphereFiles, ANewProjectIsNamedSavedAndReopened) {
    EXPECT_EQ(window("Sphere").caption(), "球罐设备");
    EXPECT_FALSE(main.enabled("RunButton") || main.enabled("mnuFileItem(2)") || main.visible("Part_Menu"));

    main.click("FileButton(0)");
    EXPECT_EQ(main.caption(), "球罐设备: Untitled.10");
    EXPECT_FALSE(main.visible("Drawing_Menu") || main.enabled("SupItem"));
    edit("DwEarItem", "Dw_Ear").type("Text(0)", "200").press("Return");
    main.click("FileButton(2)");
    answerFileDialog(tank);
    EXPECT_EQ(bytesOf(tank).size(), 74936U);

    main.choose("mnuFileItem(0)");
    EXPECT_EQ(stored(23), "");
    main.choose("mnuFileItem(1)");
    answerFileDialog("C:\\ZqTemp\\TANK.10");
    EXPECT_EQ(answer(Answer::No).text, "当前文件还没存盘,是否存盘?");

    EXPECT_EQ(main.caption(), "球罐设备 c:\\zqtemp\\tank.10");
    EXPECT_EQ(main.text("mnuFileArray(1)"), tank);
    EXPECT_TRUE(main.enabled("SupItem"));
    EXPECT_EQ(edit("DwEarItem", "Dw_Ear").text("Text(0)"), "200");
    main.shoot("Sphere-open").choose("mnuFileItem(5)");
    EXPECT_TRUE(program.ended());
}

TEST_F(SphereFiles, ChangesAreNeverDroppedUnasked) {
    open();
    main.choose("VortexItem(0)").choose("mnuFileItem(1)");
    answerFileDialog(tank); // the open project, which stays changed
    main.choose("mnuFileItem(0)");
    EXPECT_EQ(answer(Answer::Yes).text, "当前文件还没存盘,是否存盘?");
    EXPECT_EQ(RecordFile{Path{tank}}.text({68, 20}), "0Cr13");

    main.closeBox();
    EXPECT_EQ(answer(Answer::Yes).text, "文件还没有保存,是否存盘?");
    answerFileDialog(tank);
    const Message overwrite = answer(Answer::No);
    EXPECT_EQ(overwrite.text, "是否覆盖已有的文件?");
    EXPECT_EQ(overwrite.defaultAnswer, Answer::No);
    EXPECT_FALSE(program.ended());
}

TEST_F(SphereFiles, AFailedSaveKeepsTheFileAndTheProgram) {
    open();
    main.choose("VortexItem(0)").click("CloseFileButton");
    withFileSizeLimit(40000, [] { answer(Answer::Yes); });
    EXPECT_EQ(answer().text, "Error occurred while trying to close file, please retry.");
    EXPECT_EQ(bytesOf(tank), RecordFile{68}.bytes());
    EXPECT_FALSE(program.ended());
}

TEST_F(SphereFiles, AFailedOpenLeavesTheOpenProject) {
    open(RecordFile{68}, "gone.10");
    main.choose("RodItem");
    open(complete());
    EXPECT_FALSE(isOpen("Rod12"));

    remove("gone.10");
    main.choose("mnuFileArray(1)");
    EXPECT_EQ(answer().text, "数据文件有错,请重试");

    open(RecordFile{68}, "tank.100");
    EXPECT_EQ(answer().text, "文件后缀必须是 .10 或 .zmv，请修改文件名");
    open(RecordFile{68}, "old.zmv");
    EXPECT_TRUE(contains(answer().text, "old.10"));
    EXPECT_EQ(takeRuns(), Texts{"SphereConvert.exe|c:\\zqtemp\\old.zmv|.10"});

    EXPECT_EQ(main.caption(), "球罐设备 c:\\zqtemp\\tank.10");
    EXPECT_EQ(workFile().bytes(), complete().bytes());
}

TEST_F(SphereFiles, TheVortexBreakerFollowsTheProject) {
    RecordFile records{68};
    records.set({68, 1}, "bolt");
    records.set({68, 19}, "1");
    open(records);
    EXPECT_TRUE(main.checked("VortexItem(0)"));
    EXPECT_EQ(main.text("Material(9)"), "0Cr18Ni12Mo3Ti");

    main.choose("Material(9)").choose("VortexItem(0)");
    EXPECT_EQ(stored(68), "bolt" + std::string(18, '|') + "0|0Cr18Ni12Mo3Ti");
    EXPECT_FALSE(main.checked("VortexItem(0)") || main.visible("VortexItem(1)"));
}

TEST_F(SphereFiles, ProgressIsKeptBesideTheProjectAndComesBack) {
    Texts values(94, "1");
    values[0] = "16MnR", values[1] = "\"12\"", values[2] = "", values[9] = "12.5", values[93] = "1.23456789";
    standIn("ZUVUZ", "AssemblyGen",
            {{"zmv.dat", values},
             {"jt.inf", {"97 column"}},
             {"weight", {"1,2,3,4", "5,6,7,8,9"}},
             {"curno", {"twelve chars"}},
             {"record1", {"longer than ten"}},
             {"record2", {}}});
    open(complete());
    edit("Assemble", "CheckForm").click("Command1");
    open(RecordFile{68}, "other.10");
    answer(Answer::Yes);

    const Texts kept = linesOf("tank.env");
    ASSERT_EQ(kept.size(), 16U);
    EXPECT_EQ(kept[0], "\"16MnR\",\"12\",,1,1,1,1,1,1,12,1,1,1,1,1,1,1,1,1,1");
    EXPECT_TRUE(kept[3].ends_with(",1.234568"));
    EXPECT_EQ(Texts(kept.begin() + 4, kept.end()),
              (Texts{"97 column", "9999", "1,2,3", "4,5,6", "7", "8", "9", "twelve chars", "9999",
                     "longer than ten", "9999", "9999"}));

    remove("weight");
    remove("jt.inf");
    putLines("record1", {"first     ", "second    "});
    Intermediates left{installation.WorkDir};
    left.keepWhatTheRunLeft();
    EXPECT_EQ(left.save(Path{"C:\\ZqTemp\\tank.env"}), "上次运行没有留下文件 C:\\ZqTemp\\weight。");
    EXPECT_EQ(linesOf("tank.env"), kept);

    open();
    EXPECT_EQ(linesOf("zmv.dat"), Texts(kept.begin(), kept.begin() + 4));
    EXPECT_EQ(linesOf("record1"), Texts{"longer tha"});
    EXPECT_TRUE(main.visible("Component") && main.visible("Q9700"));
}

TEST_F(SphereFiles, AProgressThatCannotBeSavedStopsTheOpenAndTheExit) {
    standIn("ZUVUZ", "AssemblyGen", generalRunOf("tank"));
    standIn("ZUVUZ", "PetalDivisionGen", {}, "rm zmv.dat");
    open(complete());
    edit("Assemble", "CheckForm").click("Command1");
    main.choose("Q1030"); // whose generator takes the tank's values away
    takeRuns();
    main.choose("VortexItem(0)");
    constexpr auto notSaved = "当前进度没有保存。\n上次运行没有留下文件 C:\\ZqTemp\\zmv.dat。";

    open(RecordFile{68}, "other.10");
    EXPECT_EQ(answer(Answer::Yes).text, "当前文件还没存盘,是否存盘?");
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_EQ(answer().text, notSaved);
    EXPECT_EQ(main.caption(), "球罐设备 c:\\zqtemp\\tank.10");
    EXPECT_TRUE(main.checked("VortexItem(0)"));

    main.choose("mnuFileItem(5)");
    EXPECT_EQ(answer(Answer::Yes).text, "是否保存当前进度?");
    EXPECT_EQ(answer().text, notSaved);
    EXPECT_FALSE(program.ended());
}

TEST(Snapshot, IsNamedAfterTheWholeFileNameWithoutItsFinalExtension) {
    const struct {
        const char* project;
        const char* snapshot;
    } cases[] = {
        {"c:\\old.set\\tank.10", "c:\\old.set\\tank.env"},
        {"C:\\p\\tank.b.10", "C:\\p\\tank.b.env"},
        {"C:\\P\\TANK.B.10", "C:\\P\\TANK.B.env"},
        {"C:\\ZqTemp\\Untitled.10", "C:\\ZqTemp\\Untitled.env"},
        // Names that the save dialog takes as typed.
        {"C:\\p\\tank", "C:\\p\\tank.env"},
        {"C:\\p\\tank.100", "C:\\p\\tank.env"},
        {"C:\\p\\tank.txt", "C:\\p\\tank.env"},
        {"C:\\p\\tank.env", "C:\\p\\tank.env.env"},
    };
    for (const auto& [project, snapshot] : cases) EXPECT_EQ(snapshotOf(Path{project}).text(), snapshot);
}

} // namespace
} // namespace korvex::sphere
