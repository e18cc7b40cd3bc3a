#include "support/failing_calls.h"
#include "vessel_test.h"
#include "vessels/inputs/devarude_commands.h"

namespace korvex::vessels::agitated {
namespace {

class Agitated : public VesselTest {
protected:
    /// `rest` starts with the supports' field.
    void putBody(int upperHead, const std::string& rest) {
        put(12, "1200|1500|8|20R|" + numberText(upperHead) + "|10|Ti|6|12|16MnR|" + rest);
    }
    void toggle(const Texts& boxes) {
        const auto entering = run(enterMainData);
        for (const std::string& box : boxes) window("JMainData_Form").click(box);
        window("JMainData_Form").click("Command1");
    }
};

TEST_F(Agitated, MainDataAreCheckedInOrderAndStored) {
    const auto entering = run(enterMainData);
    const Shown dialog = window("JMainData_Form");
    EXPECT_EQ(dialog.text("Label9"), "按封头最小公称直径不小于150mm。");
    EXPECT_EQ(dialog.press("Up").focused(), "Text5");
    const struct {
        const char *box, *refused, *accepted, *message;
    } steps[] = {{"Text1", "142.5", "142.6", "筒体直径数据填错，请重新填写！"},
                 {"Text2", "299.9", "300", "筒体高度数据填错，请重新填写！"},
                 {"Text3", "0", "0.5", "筒体壁厚数据填错，请重新填写！"},
                 {"Text4", "x", "6", "上封头壁厚数据填错，请重新填写！"},
                 {"Text5", "-1", "7", "下封头壁厚数据填错，请重新填写！"}};
    for (const auto& step : steps) {
        dialog.type(step.box, step.refused).click("Command1");
        EXPECT_EQ(answer().text, step.message);
        dialog.type(step.box, step.accepted);
    }
    dialog.fill({{"Combo1", "A"}, {"Combo2", "B"}, {"Combo3", "C"}}).click("UpFlatCover_Opt");
    dialog.click("LowCHBZhuiFT_Opt").click("Check1").click("Check4").click("Check6").click("Command1");
    EXPECT_EQ(line(12), "143|300|.5|A|2|6|B|9|7|C|1|0|1|0|0|1|0");
}

TEST_F(Agitated, OldHeadCodesBecomeTheirSuccessors) {
    for (const auto& [stored, confirmed] : {std::pair{1, 8}, {2, 9}, {3, 6}, {10, 10}, {0, 0}}) {
        putBody(1, "0");
        vessel.records.set({12, 8}, stored);
        toggle({});
        EXPECT_EQ(vessel.records.integer({12, 8}), confirmed);
        EXPECT_EQ(vessel.records.integer({12, 5}), 6);
    }
}

TEST_F(Agitated, AnotherPipeSeriesClearsTheNozzlesButNotTheFeedPipe) {
    for (const auto& [upperHead, headCounts] : {std::pair{6, "1|1|1|1|1|1|1|0"}, {2, "1|1|0|1|1|1|1|0"}}) {
        putBody(upperHead, "0");
        put(31, "1|1|1|1|1|1|1|4");
        for (int counts = 32; counts <= 35; ++counts) put(counts, "2|2");
        const auto entering = run(enterMainData);
        window("JMainData_Form").click("Option7").click("Command1");
        answer(Answer::No);
        window("JMainData_Form").click("Command1");
        answer(Answer::Yes);
        EXPECT_EQ(lines({31, 32, 33, 34, 35}), (Texts{headCounts, "2|0", "2|0", "0|2", "0|2"}));
    }
}

TEST_F(Agitated, SupportKindAndWeldCountSurviveBeingSwitchedOff) {
    putBody(6, "3|0|0|0|4");
    toggle({"Check1", "Check3"});
    EXPECT_TRUE(line(12).ends_with("16MnR|0|0|0|0|0|0|0"));
    toggle({"Check1", "Check3"});
    EXPECT_TRUE(line(12).ends_with("16MnR|3|0|0|0|4|0|0"));
}

TEST_F(Agitated, LayersAndWeldDetailsNeverShareARecord) {
    putBody(6, "0|1");
    vessel.records.set({15, 12}, 5);
    put(21, "SB90-278|500|300");
    const auto details = run(enterWeldDetails);
    const std::string refusal = answer().text;
    EXPECT_TRUE(details.ended());
    const auto body = run(enterMainData);
    window("JMainData_Form").click("Check3").click("Command1");
    EXPECT_EQ(answer().text, refusal);
    window("JMainData_Form").click("Command2");
    EXPECT_EQ(line(21), "SB90-278|500|300");

    vessel.records.set({15, 12}, 4);
    toggle({"Check3"});
    EXPECT_EQ(line(21), "");
    const auto device = run(enterDevarude);
    window("Devarude_Form").type("DevarudeLayer", "5").click("CmOk");
    EXPECT_EQ(answer().text, "已有焊接节点图数据，搅拌器层数不能超过4层！");
}

TEST_F(Agitated, WritesTheGeneratorsInputsFromItsRecords) {
    putBody(2, "0|1|0|0|0|1|1");
    put(15, "M|R|F|200|OC|2|SS|ST|0|1|IC|1|60|2|3|300|a|45|b|c|d|1|1|1");
    put(17, "S|500|250.5");
    put(30, "g|h|i|j|80|90");
    put(37, "1|14a");
    put(27, "B|N|G|bm|nm|gm|3|name|2| T |1");
    writeStirrerInput(vessel);
    writeFastenerList(vessel);
    const Texts input = linesOf("jbq2.in");
    for (const char* expected :
         {" 60           '45$'", "'S$'           500           250.5 ", "'14a$'         80 "})
        EXPECT_GE(indexOf(input, expected), 0) << expected;
    EXPECT_EQ(linesOf("GPLink.txt"),
              (Texts{"1", "'B','双头螺栓','bm'", "'N','螺母','nm'", "'G','name','gm','T','01273000',3"}));
}

TEST_F(Agitated, ConnectionPartsChooseASeriesWithoutStoringIt) {
    putBody(6, "0|0|0|0|0|1|1");
    const auto entering = run(enterConnectionParts);
    EXPECT_TRUE(window("DPLink").checked("MnORInOption(1)"));
    window("DPLink").click("MnORInOption(0)").click("SSCommand1");
    const Texts confirmed = linesOf("GPLink.txt");
    writeFastenerList(vessel);
    EXPECT_EQ(linesOf("GPLink.txt"), confirmed);
    EXPECT_EQ(confirmed.at(0), "0");
    EXPECT_EQ(vessel.records.integer({12, 17}), 1);
}

TEST_F(Agitated, EveryEditorShowsItsFieldsAndCancelKeepsThem) {
    const StoredComponent cases[] = {
        {enterTitleBlock, 11, "a|b|c|d|e|2|7|12.5", "gtuqian_form", {"Text5", "Combo1"}, {"e", "A1+1/2"}},
        {enterSupports, 13, "4|45|600|-1|2|1|6|Ti", "Jsupport_Form", {"Text3", "Text4"}, {"600", "6"}},
        {enterJacket, 16, "1300|200|6|a|7|b|0|90", "Jacket_Form", {"Text4", "Combo2"}, {"7", "b"}},
        {enterBaffles, 113, "4|900|80|6|50|45|20|3|40|5|99|350|-1|a", "JBaffle_Form", {"Text7"}, {"20"}},
        {enterFlatCover, 37, "3|14a|30|100|200|300|0|1|400|500|60", "FlatCover_Form", {"Text6"}, {"400"}},
        {enterGasOutlet, 63, "v|2|30|Ti", "OutPipe_Form", {"Text3", "Combo2"}, {"30", "图 b"}},
        {enterFeedPipe,
         44,
         "a|2|45|300|60|5|150|200|90|HG20594-97|50|.6|6|-3|6|p|q|r|进料口|0|0|0|2|4",
         "Inlet_Form",
         {"inlength", "NRadius", "FMat"},
         {"200", "90", "r"}},
        {enterDischargePipe,
         42,
         "a|2|45|300|60|5|150|90|HG20594-97|50|.6|6|-3|6|p|q|r|出料口|0|0|0|2|4",
         "DisNozzle_Form",
         {"NRadius", "DisMat"},
         {"90", "q"}},
        {enterManhole,
         46,
         "m|10|300|20|HG21515-95|450|0|1|0|90|0|0||Q|2|||||||0",
         "ymanhole_Form",
         {"Text3", "Text5", "Text6"},
         {"300", "20", "10"}},
        {enterCombinedSightGlasses, 52, "s|10|300|20|57|4|150|HGJ45-91|50|1|6|0|0||20|20|1|2|0",
         "yzmirror_form"},
        {enterSteamInlets, 79, "s|1|90|400|57|4|150|HG20593|50|1|1|0|0||20|20|进口|1|0", "inpipe_Form"},
        {enterVesselFlange, 14, "1|1|1|a|b|c|d|e|f|g|h|3", "Flange_Form"},
        {enterWeldDetails, 21, "G1|8|6|0|a", "CDug"},
        {enterRequirements, 28, "20R|Ti", "Gjishu3_Form"},
        {enterDevarude, 30, "g|h|Ti|Ti|80|90", "Devarude_Form"},
    };
    putBody(6, "1|1|1|1|1|1|0");
    put(31, "0|1|1|1|0|0|1");
    put(34, "0|1|1");
    for (const StoredComponent& component : cases) expectShownAndKept(component);
    EXPECT_EQ(lines({31, 34}), (Texts{"0|1|1|1|0|0|1", "0|1|1"}));
}

TEST_F(Agitated, ASteamInletWithoutItsPressureIsStoredAsEnteredAfterTheWarning) {
    const auto entering = run(enterSteamInlets);
    window("inpipe_Form")
        .pick("Combo2", "50")
        .fill({{"Text1", "s"}, {"Text3", "90"}, {"Text4", "400"}, {"Text7", "150"}, {"Text2", "4"}})
        .click("Command1");
    EXPECT_EQ(answer().text, "所填数据不完整，请检查！");
    EXPECT_FALSE(hasMessage()) << answer().text;
    ASSERT_TRUE(entering.ended());
    EXPECT_EQ(lines({34, 79}), (Texts{"|1", "s|0|90|400|57|4|150|HG20593|50|0|0|130|0|||||0|0"}));
}

TEST_F(Agitated, TheManholeIsReadWhateverItsCountAndOkCountsWhatItHandsBack) {
    const std::string manhole = "m|10|300|20|JB577-79|450|0|1|0|90|760|6|20R|碳钢|2||||000|000|000|0";
    for (const std::string count : {"0", ""})
        for (const char* leave : {"Command2", "close box", "Command3"}) {
            SCOPED_TRACE("count \"" + count + "\", " + leave);
            put(31, "0|1|1|" + count + "|0|0|1");
            put(46, manhole);
            const auto entering = run(enterManhole);
            const Shown dialog = window("ymanhole_Form");
            EXPECT_EQ(dialog.texts({"Text1", "Text3", "Text5", "Text6"}), (Texts{"m", "300", "20", "10"}));
            EXPECT_EQ(dialog.items("List1").size(), 1U);
            if (leave == std::string_view{"close box"})
                dialog.closeBox();
            else
                dialog.click(leave);
            ASSERT_TRUE(entering.ended());
            const bool confirmed = leave == std::string_view{"Command3"};
            EXPECT_EQ(lines({31, 46}), (Texts{confirmed ? "0|1|1|1|0|0|1" : "0|1|1|0|0|0|1", manhole}));
        }

    // The handholes are read as far as their count goes.
    put(31, "0|1|1|0|0|0|1");
    put(48, "h|10|300|20|HG 21602-1999|150|10|1|0|90|320|6|20R|不锈钢|2||||000|000|000|0");
    const auto entering = run(enterHandholes);
    EXPECT_EQ(window("ymanhole_Form").text("Text1"), "");
    window("ymanhole_Form").closeBox();
    EXPECT_EQ(line(48), "h|10|300|20|HG 21602-1999|150|10|1|0|90|320|6|20R|不锈钢|2||||000|000|000|0");
}

TEST_F(Agitated, ADeletedPipeLeavesABlankRecord) {
    put(34, "1|2|1");
    put(63, "v|2|30|Ti");
    const auto entering = run(enterGasOutlet);
    window("OutPipe_Form").click("Command3");
    EXPECT_EQ(lines({34, 63}), (Texts{"1|2|0", ""}));

    // Also a pipe that was stored without its number: deleting it, or agreeing to have none, is a change.
    const std::string unnumbered = "|2|45|300|60|5|150|200|90|HG20594-97|50|.6|3|-3|6|p|q|r|进料口|0|0|0|2|4";
    for (const bool agreed : {false, true}) {
        put(31, "||1");
        put(44, unnumbered);
        const auto feedPipe = run(enterFeedPipe);
        if (agreed) {
            window("Inlet_Form").click("CmOk");
            EXPECT_EQ(answer(Answer::No).text,
                      "进料管编号没有填入将作为没有进料管处理。\n是否要重新填入进料管编号？");
        } else {
            window("Inlet_Form").click("Command1");
        }
        EXPECT_TRUE(feedPipe.ended());
        EXPECT_EQ(lines({31, 44}), (Texts{"||0", ""})) << agreed;
    }
}

TEST_F(Agitated, NozzlesOfAFlatCoverAreCountedInTheFeedPipesField) {
    putBody(2, "0");
    put(31, "||1|||||3");
    put(34, "2");
    put(54, "abcdefghijklmnopqrstuvwxyz|1|0|300.0|0|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1|7");
    const auto entering = run(enterNozzles);
    window("Gpipe").type("GText(0)", "N1").click("ARW(6)");
    EXPECT_EQ(
        lines({31, 34, 35, 54, 55}),
        (Texts{"||1|||||3", "0", "0", "N1|1|0|300|0|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1|7", ""}));
}

TEST_F(Agitated, ANozzleListThatTheDiskCannotTakeStaysOnScreenToBeStoredAgain) {
    putBody(2, "0");
    put(31, "||1|||||3");
    put(34, "2");
    const std::string nozzle = "a|1|0|300|0|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1|7";
    put(54, nozzle);
    const Path workingCopy = installation.WorkDir / "sb.08";
    vessel.records.keepWorkingCopy(workingCopy);
    const auto entering = run(enterNozzles);
    window("Gpipe").type("GText(0)", "N1");
    withFailingEnd(EndOfWrite::Sync, ENOSPC, workingCopy, [&] {
        window("Gpipe").click("ARW(6)");
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\sb.08：磁盘已满。");
    });
    EXPECT_EQ(line(54), nozzle);
    EXPECT_EQ(window("Gpipe").text("GText(0)"), "N1");
    window("Gpipe").click("ARW(6)");
    EXPECT_TRUE(entering.ended());
    EXPECT_EQ(line(54), "N1|1|0|300|0|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1|7");
}

TEST_F(Agitated, NozzleTextsLongerThanACellStayWholeWhileAnotherNozzleChanges) {
    const std::string first = "abcdefghijklmnopqrstuv|2|0|300|0|57|4|150|0|0|HG20593-97|50|1|9|0|0||20|20|"
                              "进料口进料口进料口进料口进料口进料口进料口|1|7";
    put(32, "|2");
    put(66, first);
    put(67, "N2|2|90|600|0|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1|0");
    const auto entering = run(enterNozzles);
    window("Gpipe").click("ARW(2)").type("GText(1)", "160").click("ARW(6)");
    EXPECT_EQ(lines({32, 66, 67}),
              (Texts{"|2", first, "N2|2|90|600|0|57|4|160|0|0|HG20593-97|50|1|1|0|0||20|20|a|1|0"}));
}

TEST_F(Agitated, ABlankNumberTakesItsPartsToAnotherZone) {
    put(32, "1");
    put(64, "2|100|20|2");
    put(93, "D1|板|20R|2|1.5|x");
    put(94, "D2|管|20|1|3|y");
    const auto entering = run(enterBlankNumbers);
    EXPECT_EQ(window("VEmpty_Form").text("layout"), "筒体右半部分");
    window("VEmpty_Form").pick("layout", "下封头左半部分").click("CmOk");
    EXPECT_EQ(lines({31, 32, 33, 71, 103, 104}),
              (Texts{"0", "0", "1", "1|100|20|2", "D1|板|20R|2|1.5|x", "D2|管|20|1|3|y"}));
}

TEST_F(Agitated, ABlankPartWithoutNameIsShownAndKeptUntilItsNameIsCleared) {
    put(32, "2");
    put(64, "1|100|20|2");
    put(65, "2|200|30|1");
    put(93, "D1||20R|2|1.5|x");
    put(94, "D2|管|20|1|3|y");
    put(98, "D3||20R|1|2|z");
    {
        const auto entering = run(enterBlankNumbers);
        const Shown dialog = window("VEmpty_Form");
        EXPECT_EQ(dialog.items("NameList"), (Texts{"", "管", ""}));
        EXPECT_EQ(dialog.texts({"comName", "drawNumber"}), (Texts{"", "D1"}));
        dialog.click("SpinMain/up").type("distc", "250").click("CmOk");
        EXPECT_EQ(lines({31, 32, 33, 64, 65, 93, 94, 98}),
                  (Texts{"0", "2", "0", "1|100|20|2", "2|250|30|1", "D1||20R|2|1.5|x", "D2|管|20|1|3|y",
                         "D3||20R|1|2|z"}));
    }
    const auto entering = run(enterBlankNumbers);
    const Shown dialog = window("VEmpty_Form");
    dialog.click("SpinButton2/up");
    EXPECT_EQ(dialog.texts({"ComNum", "comName"}), (Texts{"2", "管"}));
    dialog.type("comName", "").click("CmOk");
    EXPECT_EQ(lines({32, 64, 65, 93}), (Texts{"2", "1|100|20|1", "2|250|30|1", "D1||20R|2|1.5|x"}));
}

TEST_F(Agitated, ABlankNumbersSideCodeThatNamesNoHalfStaysUntilARegionIsChosen) {
    put(32, "2");
    put(64, "0|100|20|1");
    put(65, "2|200|30|1");
    put(93, "D1|板|20R|2|1.5|x");
    put(98, "D2|管|20|1|3|y");
    {
        const auto entering = run(enterBlankNumbers);
        const Shown dialog = window("VEmpty_Form");
        EXPECT_EQ(dialog.text("layout"), "");
        dialog.click("SpinMain/up").type("comName", "接管").click("SpinMain/down").click("CmOk");
        EXPECT_EQ(lines({32, 64, 65, 93, 98}),
                  (Texts{"2", "0|100|20|1", "2|200|30|1", "D1|板|20R|2|1.5|x", "D2|接管|20|1|3|y"}));
    }
    const auto entering = run(enterBlankNumbers);
    window("VEmpty_Form").pick("layout", "筒体右半部分").click("CmOk");
    EXPECT_EQ(lines({64, 65}), (Texts{"2|100|20|1", "2|200|30|1"}));
}

TEST_F(Agitated, AHeadsBlankNumberWithSideCode0ShowsTheRegionThatItsLayoutCodeNamesAndStays) {
    // The upper head's layout codes are its side codes plus 2: 0 names the shell's right half.
    put(31, "1");
    put(38, "0|100|20|1");
    put(83, "D1|板|20R|2|1.5|x");
    const auto entering = run(enterBlankNumbers);
    const Shown dialog = window("VEmpty_Form");
    EXPECT_EQ(dialog.text("layout"), "筒体右半部分");
    dialog.click("CmOk");
    EXPECT_EQ(lines({31, 32, 38, 64}), (Texts{"1", "0", "0|100|20|1", ""}));
    // Picked, even as shown, the region is the designer's: the number moves to the shell's right half.
    const auto again = run(enterBlankNumbers);
    window("VEmpty_Form").pick("layout", "筒体左半部分").pick("layout", "筒体右半部分").click("CmOk");
    EXPECT_EQ(lines({31, 32, 64}), (Texts{"0", "1", "2|100|20|1"}));
}

} // namespace
} // namespace korvex::vessels::agitated
