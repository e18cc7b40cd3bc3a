#include "partek_test.h"
#include "parts/input/items.h"
#include "support/failing_calls.h"
#include "support/showing_failure.h"

#include <fmt/core.h>

namespace korvex::parts {
namespace {

using Partek = PartekTest;

TEST(PadText20, FillsAShortTextToTwentyBytesAndWritesALongerOneWholeUnlessADoubleBlankEndsItEarly) {
    const std::string A18(18, 'A'), tenChinese = "一二三四五六七八九十";
    const std::pair<std::string, std::string> cases[] = {
        // Trimmed, "$", and blanks up to 20 bytes; a double blank stays in a short text.
        {"", "$                   "},
        {" abc ", "abc$                "},
        {"碳钢  1", "碳钢  1$            "},
        {A18, A18 + "$ "},
        {"一二三四五六七八九A", "一二三四五六七八九A$"},
        // 20 bytes or more with "$": the text is written whole.
        {"1234567890123456789", "1234567890123456789$"},
        {std::string(20, 'A'), std::string(20, 'A') + '$'},
        {tenChinese, tenChinese + '$'},
        {"12345678901234567890  1", "12345678901234567890  1$"},
        // A double blank that starts among the first 20 characters ends the text there, the characters
        // before it kept as they were passed in.
        {"Q235-A  and a long remark", "Q235-A$             "},
        {"1234567890123456789  x", "1234567890123456789$"},
        {" abc  defghijklmnopqrstuvwxyz", " abc$               "},
        {"一二三四五六七八九十一二三四五六七八九  x", "一二三四五六七八九十一二三四五六七八九$"},
        // Texts that already end in "$", as the support grid and the hold-down plate pass them.
        {"$", "$$                  "},
        {"0Cr18Ni9$", "0Cr18Ni9$$          "},
        {A18 + "中$", A18 + "中$$"},
        {"HG/T20609-2009不锈钢$", "HG/T20609-2009不锈钢$$"},
        {"Q235-A  and a long remark$", "Q235-A$             "}};
    for (const auto& [text, item] : cases) EXPECT_EQ(PadText20(text), item) << text;
}

TEST_F(Partek, AnUnknownTypeOnlyLeavesTheHandOffFiles) {
    putLines("TZq.scr", {"Save old"});
    EXPECT_TRUE(request(17).ended());
    EXPECT_EQ(linesOf("Temp.Txt"), (Texts{"17", "T1", " "}));
    EXPECT_EQ(linesOf("CLbjxx.ok"), Texts{" 0             17 "});
    EXPECT_EQ(linesOf("ViewNo.Txt"), Texts(4, "0"));
    EXPECT_FALSE(exists("TZq.scr"));

    putBytes("Temp.Txt", "18");
    EXPECT_TRUE(start(runPartek).ended());
    EXPECT_EQ(outcome(), "018/0000");
}

TEST_F(Partek, AFaultNamesItsFileAndLeavesNoResult) {
    const auto expectStop = [&](std::string_view text) {
        putLines("CLbjxx.ok", {" 1             13 "});
        const auto running = start(showingFailure(runPartek));
        if (isOpen("CDug")) window("CDug").closeBox();
        const std::string message = answer().text;
        EXPECT_TRUE(contains(message, text)) << message;
        EXPECT_FALSE(exists("CLbjxx.ok") || exists("ViewNo.Txt")) << text;
    };
    expectStop("\n数据文件 Temp.Txt 不存在！\n\n程序无法运行。");
    putLines("Temp.Txt", {"skirt"});
    expectStop("Temp.Txt");
    putLines("Temp.Txt", {"12"});
    expectStop("\n数据文件 CLbjxx.Pub 不存在！\n\n程序无法运行。");
    putBytes("CLbjxx.Pub", "short");
    expectStop("CLbjxx.Pub");
    writePubData(installation.WorkDir, {.PubScale = 1e38F});
    expectStop("CLbjxx.Pub");
    writePubData(installation.WorkDir, shared);
    putLines("CLbjxx.12", {"DU1", "8"});
    expectStop("CLbjxx.12");
    putLines("CLbjxx.12", {"DU1", "8", "0", "0", ""});
    remove("WeldDetail.exe");
    expectStop("WeldDetail.exe");
}

TEST_F(Partek, RefusesATypeBeyondSixteenBitsAndLeavesNoOutcome) {
    writePubData(installation.WorkDir, shared);
    for (const char* type : {"32768", "65561", "99999", "-32769", "32767.5"}) {
        putLines("CLbjxx.ok", {" 1             13 "});
        putLines("Temp.Txt", {type, "T1"});
        const auto running = start(showingFailure(runPartek));
        EXPECT_EQ(answer().text,
                  fmt::format("文件 C:\\ZqTemp\\Temp.Txt 的零部件类型号 {} 超出范围（-32768～32767）。", type));
        EXPECT_FALSE(exists("CLbjxx.ok") || exists("ViewNo.Txt")) << type;
    }
    // The last numbers that fit name no component.
    for (const int type : {32767, -32768}) {
        EXPECT_TRUE(request(type).ended());
        EXPECT_EQ(outcome(), fmt::format("0{}/0000", type));
    }
}

TEST_F(Partek, AWorkingDirectoryThatCannotBeEnteredIsToldWithItsCause) {
    EXPECT_EQ(startUpFaultsOfTheWorkDir(runPartek),
              (Texts{"无法进入目录 C:\\ZqTemp\\：没有访问权限。",
                     "无法进入目录 C:\\ZqTemp\\：C:\\ZqTemp 是一个文件。",
                     "无法进入目录 C:\\ZqTemp\\：路径中的符号链接层数过多。"}));
}

TEST_F(Partek, ADiskThatFailsTheOutcomeLeavesNoSuchFile) {
    for (const EndOfWrite call : {EndOfWrite::Sync, EndOfWrite::Close}) {
        withFailingEnd(call, ENOSPC, installation.WorkDir / "CLbjxx.ok", [&] {
            writePubData(installation.WorkDir, shared);
            putLines("Temp.Txt", {"17", "T1"});
            const auto running = start(showingFailure(runPartek));
            EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\CLbjxx.ok：磁盘已满。");
        });
        EXPECT_FALSE(exists("CLbjxx.ok"));
    }
}

TEST_F(Partek, ADiskThatFailsTheViewNumbersLeavesNoOutcomeBesideThePreviousRunsNumbers) {
    const Texts previous{"1", "0", "0", "1"};
    putLines("CLbjxx.12", {"DU1", "8", "0", "0", ""});
    for (const EndOfWrite call : {EndOfWrite::Sync, EndOfWrite::Close}) {
        putLines("ViewNo.Txt", previous);
        putLines("CLbjxx.ok", {" 1             13 "});
        withFailingEnd(call, ENOSPC, installation.WorkDir / "ViewNo.Txt", [&] {
            writePubData(installation.WorkDir, shared);
            putLines("Temp.Txt", {"12", "T1"});
            const auto running = start(showingFailure(runPartek));
            window("CDug").closeBox();
            EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\ViewNo.Txt：磁盘已满。");
        });
        EXPECT_FALSE(exists("CLbjxx.ok"));
        EXPECT_EQ(linesOf("ViewNo.Txt"), previous);
    }
    const auto running = start(runPartek);
    window("CDug").closeBox();
    EXPECT_TRUE(running.ended());
    EXPECT_EQ(outcome(), "112/1000");
}

TEST_F(Partek, AProgramThatASignalEndsIsToldByNameAsAMissingOneIsAndLeavesNoOutcome) {
    const auto tryRun = [&](int type, const std::string& dialog) {
        putLines("Temp.Txt", {numberText(type), "T1"});
        writePubData(installation.WorkDir, shared);
        const auto running = start(showingFailure(runPartek));
        window(dialog).closeBox(); // the stored item stands, and is calculated again
        const Message said = answer();
        EXPECT_TRUE(running.ended());
        return said;
    };
    putLines("CLbjxx.12", {"DU1", "8", "0", "0", ""});
    remove("WeldDetail.exe");
    const Message missing = tryRun(12, "CDug");
    EXPECT_TRUE(contains(missing.text, "WeldDetail.exe")) << missing.text;

    const std::string tray = "0.600|3000|9|450|90|.1|3|4|5|6|7|8|30|50|40|250||TM|75|F1|10|21|22|23";
    const std::string sideCalculation =
        "SideCalculation.exe|SideCalculation1.In|SideCalculation1.Out|_SideCalculation1.Tdk";
    const struct {
        int type;
        std::string dialog, data, key, program;
        Texts runs;
    } cases[] = {
        {12, "CDug", "DU1|8|0|0|", "WeldDetailCalculation", "WeldDetail.exe", {"WeldDetail.exe"}},
        {47, "CLbj47", tray, "SideTrayFirstStage", "SideTray.exe", {"SideTray.exe"}},
        {47, "CLbj47", tray, "SideTrayCalculation", "SideCalculation.exe", {"SideTray.exe", sideCalculation}},
    };
    const Texts previousView{"1", "0", "0", "1"};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        installStandIns("Partek");
        standIn("Partek", row.key, {}, "kill -KILL $$");
        putLines(fmt::format("CLbjxx.{}", row.type), split(row.data, '|'));
        putLines("CLbjxx.ok", {" 1             13 "});
        putLines("ViewNo.Txt", previousView);
        (void)takeRuns();

        const Message said = tryRun(row.type, row.dialog);
        EXPECT_EQ(said.text, fmt::format("程序 {} 异常终止，运行没有完成。", row.program));
        EXPECT_EQ(said.title, missing.title);
        EXPECT_EQ(said.icon, missing.icon);
        EXPECT_EQ(takeRuns(), row.runs); // nothing after it
        EXPECT_FALSE(exists("CLbjxx.ok"));
        EXPECT_EQ(linesOf("ViewNo.Txt"), previousView);
        EXPECT_FALSE(runUnderWay());
        EXPECT_EQ(heldOpen(), Texts{});
    }

    // Once it ends by itself, the run goes through.
    installStandIns("Partek");
    const auto running = request(47);
    window("CLbj47").closeBox();
    EXPECT_TRUE(running.ended());
    EXPECT_EQ(outcome(), "147/0000");
}

TEST_F(Partek, AsksForTheConnectionPartsOfAFlangedComponentOnce) {
    remove("GPLink.Txt");
    shared.PubPipeSeries = 1;
    {
        const auto running = request(13);
        EXPECT_TRUE(window("DPLink").checked("MnORInOption(1)"));
        window("DPLink").closeBox();
        window("AWgPlq").closeBox();
        EXPECT_EQ(readPubData(installation.WorkDir), shared);
    }
    const auto running = request(13);
    window("DPLink")
        .pick("LCmd(4)", 5)
        .fill({{"LCmd(2)", "35"}, {"Text1(1)", "2.5"}, {"Text1(3)", "1234567890123456789012"}})
        .click("MnORInOption(0)")
        .click("SSCommand1");
    window("AWgPlq").closeBox();

    PubDataRecord expected = shared;
    expected.PubPipeSeries = 0;
    expected.PubTitleCode = expected.PubGasketThickness = 2;
    expected.PubHead2Thickness = 12;
    expected.PubBoltStd = "GB/T5782-2000";
    expected.PubNutStd = "GB/T6170-2000";
    expected.PubBoltMat = "35";
    expected.PubNutMat = "Q235-A";
    expected.PubGasketStd = "自定义";
    expected.PubGasketMat = "12345678901234567890";
    EXPECT_EQ(readPubData(installation.WorkDir), expected);

    const auto again = request(13);
    window("AWgPlq").closeBox();
}

TEST_F(Partek, ConnectionPartsThatCannotBeHandedOnLeaveNoFastenerListAndTheNextStartAsksAgain) {
    remove("GPLink.Txt");
    const Path record = pubDataFile(installation.WorkDir), list = installation.WorkDir / "GPLink.Txt";
    const auto choose = [&] {
        window("DPLink").fill({{"LCmd(2)", "35"}}).click("MnORInOption(0)").click("SSCommand1");
    };
    using Fault = std::function<void(const std::function<void()>&)>;
    const struct {
        Path file;
        std::string cause;
        Fault fault;
    } cases[] = {
        {record, "磁盘已满", [&](const auto& action) { withDiskFillingAt(record, 10, action); }},
        {record, "文件正被使用", [&](const auto& action) { withFailingRename(EBUSY, record, action); }},
        // The list is written after the record: the record keeps the choice, and the next start asks again.
        {list, "磁盘已满", [&](const auto& action) { withDiskFillingAt(list, 10, action); }}};
    for (const auto& [file, cause, fault] : cases) {
        SCOPED_TRACE(file.name() + cause);
        putLines("Temp.Txt", {"13", "T1"});
        writePubData(installation.WorkDir, shared); // another program's
        fault([&] {
            const auto running = start(showingFailure(runPartek));
            choose();
            EXPECT_EQ(answer().text, fmt::format("无法写入文件 {}：{}。", file.text(), cause));
            EXPECT_TRUE(running.ended());
        });
        if (file == record) {
            EXPECT_EQ(readPubData(installation.WorkDir), shared);
        }
        EXPECT_FALSE(exists("GPLink.Txt"));
        EXPECT_FALSE(exists("CLbjxx.ok")); // nothing for Partova

        // Started again, it asks again, and the record takes the choice.
        {
            const auto running = start(runPartek);
            choose();
            window("AWgPlq").closeBox();
            EXPECT_TRUE(running.ended());
        }
        const PubDataRecord written = readPubData(installation.WorkDir);
        EXPECT_EQ(written.PubBoltMat, "35");
        EXPECT_EQ(written.PubPipeSeries, 0);
        EXPECT_EQ(written.PubDN, shared.PubDN);
        EXPECT_TRUE(contains(bytesOf("GPLink.Txt"), "'35'"));

        // With its list there, the next start asks nothing.
        const auto again = start(runPartek);
        window("AWgPlq").closeBox();
        EXPECT_TRUE(again.ended());
        EXPECT_EQ(readPubData(installation.WorkDir), written);
        remove("GPLink.Txt");
    }
}

TEST_F(Partek, TheTeeChoiceDecidesTheType) {
    putLines("C:\\Korvex\\Bmp\\CLbj53.Bmp", {});
    const auto running = request(53, "\"A,1\"");
    const Shown choice = window("CTFpqxx");
    EXPECT_EQ(choice.index("SSTab1"), 2);
    EXPECT_EQ(choice.text("myHelp"), "本结构适用于双溢流塔盘(中间降液)的进料分配。");
    EXPECT_EQ(choice.picture("CBmp"), "CLbj53.Bmp");
    EXPECT_EQ(choice.turnTo("SSTab1", 4).shoot("tee5").picture("CBmp"), "");

    choice.closeBox();
    window("ATxf5Plq").closeBox();
    EXPECT_EQ(linesOf("Temp.Txt"), (Texts{"55", "\"A,1\""}));
    EXPECT_EQ(outcome(), "055/0001");
}

} // namespace
} // namespace korvex::parts
