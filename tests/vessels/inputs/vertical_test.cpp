#include "vessel_test.h"
#include "vessels/inputs/erecta_commands.h"

namespace korvex::vessels::vertical {
namespace {

class Vertical : public VesselTest {
protected:
    void putBody(int lowerHead, int diameter = 1200) {
        put(11, numberText(diameter) + "|1500|8|20R|10|Ti|" + numberText(lowerHead) + "|12|16MnR|1|1|1|1|2|0");
    }
};

TEST_F(Vertical, MainDataNoteHeadsThatNoStandardHas) {
    const std::string cone = "在该筒体直径下，将采用非标锥形封头！",
                      ellipse = "在该筒体直径下，将采用非标椭圆形封头！";
    const struct {
        int head, diameter;
        std::string note;
        int confirmed;
    } cases[] = {{8, 300, "", 8}, {8, 299, cone, 8},    {4, 325, cone, 4}, {4, 299, ellipse, 4},
                 {7, 511, "", 7}, {7, 525, ellipse, 7}, {1, 350, "", 9},   {2, 350, "", 8},
                 {3, 350, "", 6}, {10, 350, "", 10}};
    for (const auto& entry : cases) {
        putBody(entry.head, entry.diameter);
        const auto entering = run(enterMainData);
        window("JMainData_Form").click("Command1");
        EXPECT_EQ(hasMessage() ? answer().text : "", entry.note) << entry.head << ' ' << entry.diameter;
        EXPECT_EQ(line(11), numberText(entry.diameter) + "|1500|8|20R|10|Ti|" + numberText(entry.confirmed) +
                                "|12|16MnR|1|1|1|1|2|0");
    }
}

TEST_F(Vertical, NozzlesAreClearedOnlyWhenOkCompletes) {
    putBody(0);
    put(12, "|||||||3");
    put(104, "2");
    for (const bool completes : {false, true}) {
        const auto entering = run(enterMainData);
        const Shown dialog = window("JMainData_Form");
        dialog.click("Option8").click("Command1");
        answer(Answer::Yes);
        EXPECT_EQ(answer().text, "下封头类型未选，请选则下封头类型！");
        dialog.click("LowEHATuoFT_Opt").click(completes ? "Command1" : "Command2");
        if (completes) answer(Answer::Yes);
        EXPECT_EQ(lines({12, 104}), completes ? (Texts{"|||||||0", "0"}) : (Texts{"|||||||3", "2"}));
    }
}

TEST_F(Vertical, EveryEditorShowsItsFieldsAndCancelKeepsThem) {
    const StoredComponent cases[] = {
        {enterTitleBlock, 10, "a|b|c|d|e|2|4|12.5", "gtuqian_form", {"Combo1"}, {"A1+1/2"}},
        {enterSupports, 17, "4|45|600|-1|2|1|6|Ti", "Jsupport_Form", {"Text2"}, {"45"}},
        {enterOutletPipe,
         103,
         "o|45|300|200|150|60|5|HG20594-97|50|.6|6|-3|6|p|q|r|出料口|2|9",
         "Voutlet_Form",
         {"beta", "Position", "ISb", "olength"},
         {"45", "300", "200", "150"}},
        {enterCoil,
         109,
         "a|b|30|400|38|3|150|900|800|6|80|HG20593|32|1|1|0|0||20|20|进口|出口|0",
         "Snake2_Form",
         {"Text4", "Text8", "Text15", "Text9"},
         {"400", "900", "800", "6"}},
        {enterVortexBreaker,
         107,
         "30|200|100|50|2|250|Ti",
         "gfwdb_form",
         {"Text1", "Text2", "Text5"},
         {"200", "30", "50"}},
        {enterDemister, 113, "300|1|100|HG/T 21618|1200|SP|a|b", "CmqNew", {"HT", "H"}, {"300", "100"}},
        {enterRings,
         89,
         "5|a|700|1|8|60|Ti",
         "SsForm",
         {"Position", "barThick", "barWidth"},
         {"700", "8", "60"}},
        {enterFeedPipe, 33, "a|2|45|300|60|5|150|200|90|HG20594-97|50|.6|6|-3|6|p|q|r|进料口|0|0|0|2|0",
         "Inlet_Form"},
        {enterLevelGauges, 49, "a|b|30|400|25|3|150|HG20593|20|1.6|5|20|20|HG21592|16|500|10|0|9|900|1",
         "Yymj_Form"},
        {enterManholes, 53, "h|10|300|20|HG21528-95|150|0|1|0|90|0|0||Q|6|||||||0", "ymanhole_Form"},
        {enterSightGlasses, 25, "s|10|300|20|HGJ501-86|50|10|1|0|0||3|0", "YMirror_Form"},
        {enterNozzles, 99, "n|1|0|300|0|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1", "Gpipe"},
        {enterVesselFlange, 16, "1|1|1|a|b|c|d|e|f|g|h|3", "Flange_Form"},
        {enterWeldDetails, 129, "G1|8|6|0|a", "CDug"},
        {enterConnectionParts, 18, "B|N|G|bm|nm|gm|3|name|2|T|0", "DPLink"},
        {enterBlankNumbers, 148, "2|100|20|0", "VEmpty_Form"},
    };
    putBody(6);
    const Texts counts{"0|1|0|1|0||1|0", "|1||1||0||||||0|0|1", "1|1|1", "1|1"};
    for (int i = 0; i < 4; ++i) put(12 + i, counts[i]);
    for (const StoredComponent& component : cases) expectShownAndKept(component);
    EXPECT_EQ(lines({12, 13, 14, 15}), counts);
}

TEST_F(Vertical, StoredCountsAreReadToTheNearestWholeNumber) {
    put(13, "|||||||||||||1.5");
    put(89, "5|a|700|1|8|60|Ti");
    put(90, "5|a|800|1|8|60|Ti");
    const auto ringsShown = run(enterRings);
    EXPECT_EQ(window("SsForm").text("Number"), " 2");
    window("SsForm").type("Position", "750").click("CmOk");
    EXPECT_EQ(vessel.records.text({13, 14}), "2");

    put(11, "1200|1500|8|20R|10|Ti|6|12|16MnR|0|0|1.5");
    const auto mainDataShown = run(enterMainData);
    window("JMainData_Form").type("Text2", "1600").click("Command1");
    EXPECT_EQ(vessel.records.text({11, 12}), "2") << "the number of weld details";
}

TEST_F(Vertical, RequirementsGoToTheirGroupsAndWeldTable) {
    put(1, "1.6");
    put(4, "20R|Ti");
    put(6, "J427|TA2");
    const auto entering = run(enterRequirements);
    window("Gjishu1_Form").click("Command1");
    EXPECT_TRUE(entering.ended());
    EXPECT_EQ(vessel.records.text({1, 1}), "1.6");
    EXPECT_EQ(lines({4, 6}), (Texts{"20R|Ti", "J427|TA2"}));
}

TEST_F(Vertical, RequirementsKeepEveryStoredStateThroughCancelTheCloseBoxAndAnUnchangedOk) {
    const std::string long44(44, 'x');
    for (const char* leaving : {"Command2", "close box", "Command1"}) {
        SCOPED_TRACE(leaving);
        put(1, long44);
        put(2, "|||||||,红丹");
        put(4, "20R||Ti");
        put(6, "J427|TA2");
        const Texts stored = lines({1, 2, 4, 6});
        const auto entering = run(enterRequirements);
        if (leaving == std::string{"close box"})
            window("Gjishu1_Form").closeBox();
        else
            window("Gjishu1_Form").click(leaving);
        EXPECT_TRUE(entering.ended());
        EXPECT_EQ(lines({1, 2, 4, 6}), stored);
    }
}

TEST_F(Vertical, AHandholeMovesFromTheHeadToTheShell) {
    put(12, "|||||1");
    put(23, "m|10|300|20|HG 21602-1999|150|10|1|0|90|320|6|20R|不锈钢|2||||000|000|000|0");
    const auto entering = run(enterHandholes);
    const Shown dialog = window("ymanhole_Form");
    EXPECT_EQ(dialog.text("Cmb7"), "封头右面");
    dialog.pick("Cmb6", "筒体").pick("Cmb7", "画节点图").click("Command3");
    EXPECT_EQ(lines({12, 13}), (Texts{"|||||0", "||||1"}));
    EXPECT_EQ(vessel.records.text({55, 1}), "m");
    EXPECT_EQ(vessel.records.text({55, 15}), "6");
}

TEST_F(Vertical, TheDischargePipesRecordFollowsItsStructure) {
    put(29, "a|2|45|300|60|5|150|90|HG20594-97|50|.6|6|-3|6|p|q|r|出料口|0|0|0|2");
    const auto toShell = run(enterDischargePipe);
    window("DisNozzle_Form").click("Option1").click("CmOk");
    EXPECT_EQ(lines({12, 13, 61}),
              (Texts{"||0", "||||||1", "a|1|45|300|60|5|150|90|HG20594-97|50|.6|6|-3|6|p|q|r|出料口|2|0|0|2"}));
    const auto deleting = run(enterDischargePipe);
    window("DisNozzle_Form").click("CutDis");
    EXPECT_EQ(lines({12, 13, 29, 61}), (Texts{"||0", "||||||0", "", ""}));
}

TEST_F(Vertical, AConeCountsInARecordOfItsOwn) {
    putBody(8);
    put(104, "1|1");
    put(99, "n|1|10|300|5|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1");
    put(148, "1|100|20|1");
    put(176, "D1|板|20R|2|1.5|x");
    const auto nozzles = run(enterNozzles);
    window("Gpipe").type("GText(0)", "N").click("ARW(6)");
    const auto numbers = run(enterBlankNumbers);
    EXPECT_EQ(window("VEmpty_Form").text("layout"), "下封头左半部分");
    window("VEmpty_Form").pick("layout", "下封头右半部分").click("CmOk");
    EXPECT_EQ(lines({14, 104, 99, 148}),
              (Texts{"", "1|1", "N|1|10|300|5|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1", "2|100|20|1"}));
}

TEST_F(Vertical, ADeletedDemisterIsGoneThoughItKeepsTheShellsDiameter) {
    putBody(6);
    put(113, "300|1|100|HG/T 21618|1200");
    const auto entering = run(enterDemister);
    window("CmqNew").click("myOk(2)").click("myOk(0)");
    EXPECT_EQ(lines({15, 113}), (Texts{"|0", ""}));
}

} // namespace
} // namespace korvex::vessels::vertical
