// Every command that is confirmed with OK: what is typed in a box must reach the field of that box.
#include "vessel_test.h"
#include "vessels/inputs/devarude_commands.h"
#include "vessels/inputs/erecta_commands.h"

namespace korvex::vessels {
namespace {

class Confirmed : public VesselTest {
protected:
    using Lines = std::vector<std::pair<int, std::string>>;

    struct Edit {
        Command command;
        const char *window, *ok;
        Lines before;
        std::vector<std::pair<std::string, std::string>> entries;
        /// Every other record must stay as it was.
        Lines after;
    };

    void expectStored(const Lines& body, const Edit& edit) {
        SCOPED_TRACE(edit.window);
        vessel.records = RecordFile{200};
        for (const Lines& given : {body, edit.before})
            for (const auto& [record, fields] : given) put(record, fields);
        Texts expected;
        for (int record = 1; record <= 200; ++record) expected.push_back(line(record));
        for (const auto& [record, fields] : edit.after) expected.at(record - 1) = fields;

        const auto entering = run(edit.command);
        ASSERT_NO_THROW(window(edit.window).fill(edit.entries).click(edit.ok));
        ASSERT_FALSE(hasMessage()) << answer(Answer::Ok).text;
        ASSERT_TRUE(entering.ended());
        for (int record = 1; record <= 200; ++record)
            EXPECT_EQ(line(record), expected.at(record - 1)) << record;
    }
};

const std::string joint = "16MnR|铝|JB/T4707-2000|35|GB/T3077-1999|25|JB/T4704-2000|石棉橡胶";
const std::string pipeFlange = "HG20594-97|50|.6|3|-3|6|p|q|r";
const std::string nozzle = "|1|10|300|5|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1";

TEST_F(Confirmed, AgitatedVesselCommandsWriteTheirOwnFields) {
    using namespace agitated;
    const std::string body = "1200|1500|8|20R|6|10|Ti|6|12|16MnR|1|1|1|1|1|1|0";
    const Edit edits[] = {
        {enterTitleBlock,
         "gtuqian_form",
         "Command1",
         {},
         {{"Text1", "a"},
          {"Text2", "b"},
          {"Text3", "c"},
          {"Text4", "d"},
          {"Text5", "e"},
          {"Text6", "3"},
          {"Combo1", "A1+1/4"},
          {"Combo2", "1:12.5"}},
         {{11, "a|b|c|d|e|3|6|12.5"}}},
        {enterSupports,
         "Jsupport_Form",
         "Command1",
         {{13, "4|45|600|-1|3|1|6|Ti"}},
         {{"Text1", "3"}, {"Text2", "22.5"}, {"Text3", "700"}, {"Combo1", "只画右面"}},
         {{13, "3|22.5|700|1|3|1|6|Ti"}}},
        {enterVesselFlange,
         "Flange_Form",
         "CmOk",
         {{14, "0.6|1|10|" + joint + "|5"}},
         {},
         {{14, ".6|1|10|" + joint + "|3"}}},
        {enterWeldDetails, "CDug", "Dug_Ok", {{21, "G28|8.0|6|4|a"}}, {}, {{21, "G28|8|6|4|a"}}},
        {enterJacket,
         "Jacket_Form",
         "Command1",
         {},
         {{"Text1", "1300"},
          {"Text2", "200"},
          {"Text3", "6"},
          {"Text4", "7"},
          {"Text6", "90"},
          {"Combo1", " a"},
          {"Combo2", "b"}},
         {{16, "1300|200|6|a|7|b|0|90"}}},
        {enterBaffles,
         "JBaffle_Form",
         "Command1",
         {},
         {{"Text1", "4"},
          {"Text2", "900"},
          {"Text3", "80"},
          {"Text4", "6"},
          {"Text5", "50"},
          {"Text6", "45"},
          {"Text7", "20"},
          {"Combo2", "只画左面"},
          {"Combo1", "a"},
          {"Text9", "3"},
          {"Text10", "40"},
          {"Text11", "5"},
          {"Text12", "99"}},
         {{113, "4|900|80|6|50|45|20|3|40|5|99|351|-1|a"}}},
        {enterFlatCover,
         "FlatCover_Form",
         "Command1",
         {{37, "|||||||1"}},
         {{"Combo1", "型式４"},
          {"Combo2", "14a"},
          {"Text1", "30"},
          {"Text2", "100"},
          {"Text3", "200"},
          {"Text4", "300"},
          {"Text5", "350"},
          {"Text6", "400"},
          {"Text7", "500"},
          {"Text8", "60"}},
         {{37, "4|14a|30|100|200|300|350|1|400|500|60"}}},
        {enterDevarude,
         "Devarude_Form",
         "CmOk",
         {{15, "M|DC250-20|HG21566-95B|300|OC|2|HG21571-92|2005|1.6|1|IC|2|60|2|3|400|a|b|c|d|e|1|1|1"},
          {17, "S|500|250"},
          {18, "T|400|300.5"},
          {30, "g|h|i|j|80|90"}},
         {{"DevarudeDist", "260"},
          {"BPMat", "A"},
          {"ShaftMat", "B"},
          {"ICMat", "C"},
          {"OCMat", "D"},
          {"FlangeMat", "E"},
          {"gasketm", "G"},
          {"fgasketm", "H"}},
         {{15, "M|DC250-20|HG21566-95B|300|OC|2|HG21571-92|2005|1.6|1|IC|2|60|2|3|400|A|B|C|D|E|1|1|1"},
          {17, "S|500|260"},
          {30, "G|H|j|j|80|90"}}},
        {enterManhole,
         "ymanhole_Form",
         "Command3",
         {{31, "|||1"}, {46, "m|10|300|20|JB577-79|450|0|1|0|90|760|6|20R|碳钢|2||||000|000|000|0"}},
         {{"Text3", "310"}, {"Text4", "250"}, {"Text5", "25"}, {"Text6", "15"}},
         {{46, "m|15|310|25|JB577-79|450|0|1|250|90|760|6|20R|碳钢|2||||000|000|000|0"}}},
        {enterHandholes,
         "ymanhole_Form",
         "Command3",
         {{31, "||||1"}, {48, "h|10|300|20|HG 21602-1999|150|10|1|0|90|320|6|20R|不锈钢|2||||000|000|000|0"}},
         {{"Cmb7", "画节点图"}},
         {{48, "h|10|300|20|HG 21602-1999|150|10|1|0|90|320|6|20R|不锈钢|3||||000|000|000|0"}}},
        {enterSightGlasses,
         "YMirror_Form",
         "Command3",
         {},
         {{"Text1", "s"},
          {"Cmb1", "JB595-64"},
          {"Cmb2", "10"},
          {"Cmb3", "100"},
          {"Cmb4", "不锈钢"},
          {"Text3", "400"},
          {"Text5", "5"},
          {"Text6", "30"},
          {"Cmb7", "封头右面"},
          {"Cmb8", "坡口形式C"},
          {"Cmb10", "20R"},
          {"Text11", "8"}},
         {{31, "|||||1"}, {50, "s|30|400|5|JB595-64|100|10|2|-3|8|20R|2|3"}}},
        {enterCombinedSightGlasses,
         "yzmirror_form",
         "Command3",
         {{31, "||||||1"}, {52, "z|45|300|1|114|6|150|HGJ47-91|100|1|3|-3|8|20R|20|TA2|2|3|3"}},
         {{"Text2", "250"}, {"Text8", "5"}, {"Text9", "30"}, {"Text7", "120"}},
         {{52, "z|30|250|5|114|6|120|HGJ47-91|100|1|3|-3|8|20R|20|TA2|2|3|3"}}},
        {enterNozzles,
         "Gpipe",
         "ARW(6)",
         {{34, "1"}, {35, "1"}, {77, "j" + nozzle + "|7"}, {81, "k" + nozzle + "|8"}},
         {{"GText(0)", "J"}},
         {{31, "|||||||0"}, {32, "|0"}, {33, "|0"}, {77, "J" + nozzle + "|7"}}},
        {enterFeedPipe,
         "Inlet_Form",
         "CmOk",
         {{44, "a|3|45|300|60|5|150|200|90|" + pipeFlange + "|进料口|89|80|4|2|4.0"}},
         {{"DisAngle", "30"}, {"Position", "310"}, {"OLength", "160"}, {"inlength", "210"}, {"Tthick", "4.5"}},
         {{31, "||1"}, {44, "a|3|30|310|60|5|160|210|90|" + pipeFlange + "|进料口|89|80|4.5|2|4"}}},
        {enterDischargePipe,
         "DisNozzle_Form",
         "CmOk",
         {{42, "a|3|45|300|60|5|150|90|" + pipeFlange + "|出料口|89|80|4|2"}},
         {{"NRadius", "95"}, {"Tdiameter", "90"}},
         {{31, "|1"}, {42, "a|3|45|300|60|5|150|95|" + pipeFlange + "|出料口|90|80|4|2|0"}}},
        {enterSteamInlets,
         "inpipe_Form",
         "Command1",
         {},
         {{"Text1", "s"},
          {"Text3", "90"},
          {"Text4", "400"},
          {"Text7", "150"},
          {"Text10", "2"},
          {"Combo2", "50"},
          {"Combo3", "0.6"},
          {"Combo4", "全平面"},
          {"Combo7", "f"},
          {"Text5", "57"},
          {"Text2", "4"},
          {"Combo8", "进口"},
          {"Combo6", "p"},
          {"Text8", "130"},
          {"Text9", "6"},
          {"Combo9", "坡口形式C"},
          {"Combo5", "r"}},
         {{34, "|1"}, {79, "s|0|90|400|57|4|150|HG20593|50|.6|6|130|6|r|p|f|进口|2|3"}}},
        {enterGasOutlet,
         "OutPipe_Form",
         "Command1",
         {},
         {{"Text1", "v"}, {"Combo2", "图 b"}, {"Text3", "30"}, {"Combo1", "Ti"}},
         {{34, "||1"}, {63, "v|2|30|Ti"}}},
    };
    for (const Edit& edit : edits) expectStored({{12, body}}, edit);
}

TEST_F(Confirmed, VerticalVesselCommandsWriteTheirOwnFields) {
    using namespace vertical;
    const std::string body = "1200|1500|8|20R|10|Ti|6|12|16MnR|1|1|1|1|2|0";
    const Edit edits[] = {
        {enterTitleBlock,
         "gtuqian_form",
         "Command1",
         {},
         {{"Combo1", "A1+1/4"}, {"Combo2", "1:10"}},
         {{10, "||||||3|10"}}},
        {enterSupports,
         "Jsupport_Form",
         "Command1",
         {{17, "4|45|600|-1|3|1|6|Ti"}},
         {{"Text3", "700"}},
         {{17, "4|45|700|-1|3|1|6|Ti"}}},
        {enterVesselFlange,
         "Flange_Form",
         "CmOk",
         {{16, "1.6|3|3|" + joint + "|3"}},
         {{"Text1", "4.5"}},
         {{16, "1.6|3|3|" + joint + "|4.5"}}},
        {enterWeldDetails, "CDug", "Dug_Ok", {{129, "G28|8.0|6|4|a"}}, {}, {{129, "G28|8|6|4|a"}}},
        {enterSightGlasses,
         "YMirror_Form",
         "Command3",
         {{12, "||||||1"}, {25, "s|30|400|5|JB595-64|100|10|2|-3|8|20R|2|3"}},
         {{"Cmb6", "筒体"}, {"Cmb7", "筒体右面"}, {"Text11", "6"}, {"Cmb10", "Ti"}},
         {{12, "||||||0"}, {13, "|||||1"}, {57, "s|30|400|5|JB595-64|100|10|2|-3|6|Ti|2|3"}}},
        {enterLevelGauges,
         "Yymj_Form",
         "ARW(6)",
         {{13, "|1"}, {49, "a|b|30|400|25|3|150|HG20593|20|1.6|5|20|20|HG21592|16|500|10|0|9|900|1"}},
         {{"Text0", "A"}, {"Text1", "B"}, {"Text6", "160"}, {"Text8", "9.5"}},
         {{49, "A|B|30|400|25|3|160|HG20593|20|1.6|5|20|20|HG21592|16|500|10|0|9.5|900|1"}}},
        {enterNozzles,
         "Gpipe",
         "ARW(6)",
         {{13, "|||||||||||1"}, {14, "1"}, {69, "m" + nozzle}, {99, "n" + nozzle}},
         {{"GText(0)", "M"}},
         {{12, "|||||||0"}, {69, "M" + nozzle}}},
        {enterFeedPipe,
         "Inlet_Form",
         "CmOk",
         {{33, "a|1|45|300|60|5|150|200|90|" + pipeFlange + "|进料口|0|0|0|1"}},
         {{"Sign", " b "}, {"NRadius", "95"}},
         {{12, "|||1"}, {33, "b|1|45|300|60|5|150|200|95|" + pipeFlange + "|进料口|0|0|0|1|0"}}},
        {enterOutletPipe,
         "Voutlet_Form",
         "CmOk",
         {{103, "o|45|300|200|150|60|5|" + pipeFlange + "|出料口|2|9"}},
         {{"beta", "30"}, {"Position", "310"}, {"ISb", "210"}, {"olength", "160"}},
         {{14, "|1"}, {103, "o|30|310|210|160|60|5|" + pipeFlange + "|出料口|2|9"}}},
        {enterCoil,
         "Snake2_Form",
         "Command1",
         {{109, "|||||||||||HG20594|32|.6|4||||||||2"}},
         {{"Text1", "abcdefghijk"},
          {"Text2", "b"},
          {"Text3", "30"},
          {"Text4", "400"},
          {"Text5", "38"},
          {"Text6", "3"},
          {"Text7", "150"},
          {"Text8", "900"},
          {"Text15", "800"},
          {"Text9", "6"},
          {"Text10", "80"},
          {"Text13", "130"},
          {"Text14", "5"},
          {"Combo3", "p"},
          {"Combo4", "t"},
          {"Combo5", "f"},
          {"Combo6", "进口"},
          {"Combo7", "出口"}},
         {{12, "|1"},
          {109, "abcdefghij|b|30|400|38|3|150|900|800|6|80|HG20594|32|.6|4|130|5|p|t|f|进口|出口|2"}}},
        {enterRings,
         "SsForm",
         "CmOk",
         {{13, "|||||||||||||1"}, {89, "5||700|2|8|60|Ti"}},
         {{"Position", "750"}, {"barThick", "9"}, {"barWidth", "65"}},
         {{89, "5||750|2|9|65|Ti"}}},
        {enterVortexBreaker,
         "gfwdb_form",
         "Command1",
         {{107, "30|-200|100|50|2|80|Ti"}},
         {{"Text1", "210"}, {"Text2", "35"}, {"Text5", "55"}},
         {{15, "1"}, {107, "35|-210|100|55|2|80|Ti"}}},
        {enterDemister,
         "CmqNew",
         "myOk(0)",
         {{113, "300|1|100|HG/T 21618|1200|SP|316|304"}},
         {{"HT", "350"}, {"H", "150"}},
         {{15, "|1"}, {113, "350|1|150|HG/T 21618|1200|SP|316|304"}}},
    };
    for (const Edit& edit : edits) expectStored({{11, body}}, edit);
}

TEST_F(Confirmed, ConnectionPartsReachTheFastenerListThroughTheirRecord) {
    const struct {
        Command enter;
        void (*write)(const Vessel&);
        int record;
    } programs[] = {{agitated::enterConnectionParts, agitated::writeFastenerList, 27},
                    {vertical::enterConnectionParts, vertical::writeFastenerList, 18}};
    for (const auto& program : programs) {
        program.write(vessel);
        EXPECT_EQ(bytesOf("GPLink.txt"), "0\r\n'','\xC1\xF9\xBD\xC7\xC2\xDD\xCB\xA8',''\r\n"
                                         "'','\xC2\xDD\xC4\xB8',''\r\n'','','','','01273000',\r\n");

        const auto entering = run(program.enter);
        window("DPLink")
            .pick("LCmd(4)", "自定义")
            .fill({{"LCmd(0)", "B"}, {"LCmd(1)", "N"}, {"LCmd(2)", "bm"}, {"LCmd(3)", "nm"}})
            .fill({{"Text1(0)", "T"}, {"Text1(1)", "2.5"}, {"Text1(2)", "name"}, {"Text1(3)", "gm"}})
            .click("Op1(1)")
            .click("SSCommand1");
        EXPECT_EQ(line(program.record), "B|N|自定义|bm|nm|gm|2.5|name|2|T|0");
        remove("GPLink.txt");
        program.write(vessel);
        EXPECT_EQ(bytesOf("GPLink.txt"), "0\r\n'B','\xCB\xAB\xCD\xB7\xC2\xDD\xCB\xA8','bm'\r\n"
                                         "'N','\xC2\xDD\xC4\xB8','nm'\r\n"
                                         "'\xD7\xD4\xB6\xA8\xD2\xE5','name','gm','T','01273000',2.5\r\n");
    }
}

} // namespace
} // namespace korvex::vessels
