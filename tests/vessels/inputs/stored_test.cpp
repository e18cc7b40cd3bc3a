// What designers' files hold, left by Cancel, by the close box and by OK with nothing changed: each time the
// saved project must hold every field as it was.
#include "vessel_test.h"
#include "vessels/inputs/devarude_commands.h"
#include "vessels/inputs/erecta_commands.h"

namespace korvex::vessels {
namespace {

using Lines = std::vector<std::pair<int, std::string>>;

/// Whether a saved line holds what was stored, where a number may come back in the form that the commands
/// write: "1200.0" as "1200", a blank number as "0".
bool keeps(const std::string& before, const std::string& after) {
    const auto isNumber = [](const std::string& text) {
        return text.find_first_not_of("+-.0123456789") == std::string::npos;
    };
    Texts was = split(before, '|'), now = split(after, '|');
    was.resize(ProjRec::fieldCount);
    now.resize(ProjRec::fieldCount);
    for (int field = 0; field < ProjRec::fieldCount; ++field)
        if (was[field] != now[field] && !(isNumber(was[field]) && !now[field].empty() && isNumber(now[field]) &&
                                          sameValue(was[field], now[field])))
            return false;
    return true;
}

struct State {
    const char* what;
    void (*command)(Vessel&);
    /// Without `ok` where OK asks for what the state lacks, and stays open or asks a question.
    const char *window, *cancel, *ok;
    Lines stored;
};

class Stored : public VesselTest {
protected:
    /// The records as a save writes them and an open reads them back.
    Texts saved() {
        const Path file = installation.WorkDir / "V.sav";
        vessel.records.save(file);
        const RecordFile reopened{file, 200};
        Texts all;
        for (int record = 1; record <= 200; ++record) all.push_back(lineOf(reopened, record));
        return all;
    }

    void expectKept(const Lines& body, const State& state) {
        for (const char* leave : {state.cancel, "close box", state.ok}) {
            if (leave == nullptr) continue;
            SCOPED_TRACE(std::string(state.what) + ", " + leave);
            vessel.records = RecordFile{200};
            for (const Lines& given : {body, state.stored})
                for (const auto& [record, fields] : given) put(record, fields);
            const Texts before = saved();

            const auto entering = run(state.command);
            if (leave == std::string_view{"close box"})
                window(state.window).closeBox();
            else
                window(state.window).click(leave);
            ASSERT_FALSE(hasMessage()) << answer(Answer::Ok).text;
            ASSERT_TRUE(entering.ended());
            const Texts after = saved();
            for (int record = 1; record <= 200; ++record)
                EXPECT_TRUE(keeps(before.at(record - 1), after.at(record - 1)))
                    << "record " << record << ": " << before.at(record - 1) << " -> " << after.at(record - 1);
        }
    }
};

/// Fastener and gasket standards that the lists do not offer, and a pressure that the table lacks at DN 1600.
State flangeWithUnlistedChoices(void (*command)(Vessel&), int record) {
    return {"an equipment flange with choices that its lists lack",
            command,
            "Flange_Form",
            "CmCancel",
            "CmOk",
            {{record, "0.6|1|1|16MnR|铝|GB901|35|GB41|25|JB4704|石棉橡胶|3"}}};
}

const std::string pipeFlange = "HG20594-97|50|.6|3|-3|6|p|q|r";
const std::string nozzle = "|1|10|300|5|57|4|150|0|0|HG20593-97|50|1|1|0|0||20|20|a|1";

TEST_F(Stored, TheAgitatedVesselKeepsWhatItsCommandsRead) {
    using namespace agitated;
    const std::string withJacket = "1200|1500|8|20R|6|10|Ti|6|12|16MnR|1|1|1|1|1|1|0";
    const std::string withoutJacket = "1200|1500|8|20R|6|10|Ti|6|12|16MnR|1|1|0|1|1|1|0";
    const State states[] = {
        {"a manhole record while the count is 0",
         enterManhole,
         "ymanhole_Form",
         "Command2",
         nullptr,
         {{31, "|||0"}, {46, "m|10|300|20|HG21515-95|450|0|1|0|90|0|0||Q|2|||||||0"}}},
        {"a steam inlet while the count is 0",
         enterSteamInlets,
         "inpipe_Form",
         "Command2",
         "Command1",
         {{34, "|0"}, {79, "s|1|90|400|57|4|150|HG20593|50|1|1|0|0||20|20|进口|1|0"}}},
        {"a gas outlet without number",
         enterGasOutlet,
         "OutPipe_Form",
         "Command2",
         "Command1",
         {{34, "||1"}, {63, "|2|30|Ti"}}},
        {"a feed pipe without number",
         enterFeedPipe,
         "Inlet_Form",
         "CmCancel",
         nullptr,
         {{31, "||1"}, {44, "|2|45|300|60|5|150|200|90|" + pipeFlange + "|进料口|0|0|0|2|4"}}},
        {"a discharge pipe without number",
         enterDischargePipe,
         "DisNozzle_Form",
         "CmCancel",
         nullptr,
         {{31, "|1"}, {42, "|2|45|300|60|5|150|90|" + pipeFlange + "|出料口|0|0|0|2|4"}}},
        {"a side code 0 of a blank number",
         enterBlankNumbers,
         "VEmpty_Form",
         "CmCancel",
         "CmOk",
         {{32, "1"}, {64, "0|100|20|1"}, {93, "D1|板|20R|2|1.5|x"}}},
        {"a gas outlet type that the list lacks",
         enterGasOutlet,
         "OutPipe_Form",
         "Command2",
         "Command1",
         {{34, "||1"}, {63, "v|3|30|Ti"}}},
        {"a steam inlet's type and groove that the lists lack",
         enterSteamInlets,
         "inpipe_Form",
         "Command2",
         "Command1",
         {{34, "|1"}, {79, "s|5|90|400|57|4|150|HG20593|50|1|1|0|0||20|20|进口|1|9"}}},
        {"a flat cover's support type that the list lacks",
         enterFlatCover,
         "FlatCover_Form",
         "Command2",
         "Command1",
         {{37, "9|14a|30|100|200|300|350|1|400|500|60"}}},
        {"a stirring device's materials and bottom cover that the lists lack",
         enterDevarude,
         "Devarude_Form",
         "CmCancel",
         "CmOk",
         {{15, "M|DC250-20|HG21566-95B|300|OC|2|HG21571-92|2005|1.6|1|IC|2|60|3|9|400|a|b|c|d|e|3|1|1"},
          {17, "S|500|250"},
          {18, "T|400|300.5"},
          {30, "g|h|i|i|80|90"}}},
        {"a nozzle without mark before another",
         enterNozzles,
         "Gpipe",
         "ARW(4)",
         "ARW(6)",
         {{32, "|2"}, {66, nozzle}, {67, "b" + nozzle.substr(0, nozzle.size() - 1) + "2"}}},
        {"a sight glass without number before another",
         enterSightGlasses,
         "YMirror_Form",
         "Command2",
         nullptr,
         {{31, "|||||2"},
          {50, "|30|400|5|JB595-64|100|10|2|-3|8|20R|2|3"},
          {51, "s|30|400|5|JB595-64|100|10|2|-3|8|20R|1|3"}}},
        {"a view code that the baffles' list lacks",
         enterBaffles,
         "JBaffle_Form",
         "Command2",
         "Command1",
         {{113, "4|900|80|6|50|45|20|3|40|5|99|350|2|a"}}},
    };
    for (const State& state : states) expectKept({{12, withJacket}}, state);

    const State jacketNozzles{
        "jacket nozzles of a vessel without a jacket",
        enterNozzles,
        "Gpipe",
        "ARW(4)",
        "ARW(6)",
        {{32, "|1"}, {66, "a" + nozzle}, {34, "1"}, {35, "1"}, {77, "j" + nozzle}, {81, "k" + nozzle}}};
    expectKept({{12, withoutJacket}}, jacketNozzles);
    // The cover's gasket box is empty and disabled under a flat cover, which the stored text outlives.
    const State underFlatCover{
        "a stirring device's cover gasket under a flat cover",
        enterDevarude,
        "Devarude_Form",
        "CmCancel",
        "CmOk",
        {{15, "M|DC250-20|HG21566-95B|300|OC|2|HG21571-92|2005|1.6|1|IC|0|60|1|1|400|a|b|"
              "c|d|e|1|1|1"},
         {30, "g|橡胶|||80|90"}}};
    expectKept({{12, "1200|1500|8|20R|2|10|Ti|6|12|16MnR|1|1|1|1|1|1|0"}}, underFlatCover);
    expectKept({{12, "1600" + withJacket.substr(4)}}, flangeWithUnlistedChoices(enterVesselFlange, 14));
}

TEST_F(Stored, ACancelledCommandWritesBackWhatItReadWithItsNumbersNormalised) {
    using namespace agitated;
    const struct {
        State state;
        /// The record that holds a number with a redundant zero, as the command writes it back.
        std::pair<int, std::string> written;
    } cancelled[] = {
        {{"main data",
          enterMainData,
          "JMainData_Form",
          "Command2",
          nullptr,
          {{12, "1200.0|1500|8|20R|6|10|Ti|6|12|16MnR|1|1|1|1|1|1|0"}}},
         {12, "1200|1500|8|20R|6|10|Ti|6|12|16MnR|1|1|1|1|1|1|0"}},
        {{"nozzles",
          enterNozzles,
          "Gpipe",
          "ARW(4)",
          nullptr,
          {{32, "|1"}, {66, "a|1|10|300.0" + nozzle.substr(7)}}},
         {66, "a" + nozzle + "|0"}},
        {{"a flat cover",
          enterFlatCover,
          "FlatCover_Form",
          "Command2",
          nullptr,
          {{37, "1|14a|30|100.0|200|300|350|1|400|500|60"}}},
         {37, "1|14a|30|100|200|300|350|1|400|500|60"}},
        {{"steam inlets",
          enterSteamInlets,
          "inpipe_Form",
          "Command2",
          nullptr,
          {{34, "|1"}, {79, "s|1|90|400.0|57|4|150|HG20593|50|1|1|0|0||20|20|进口|1|0"}}},
         {79, "s|1|90|400|57|4|150|HG20593|50|1|1|0|0||20|20|进口|1|0"}},
    };
    for (const auto& [state, written] : cancelled) {
        SCOPED_TRACE(state.what);
        vessel.records = RecordFile{200};
        put(12, "1200|1500|8|20R|6|10|Ti|6|12|16MnR|1|1|1|1|1|1|0");
        for (const auto& [record, fields] : state.stored) put(record, fields);
        const auto entering = run(state.command);
        window(state.window).click(state.cancel);
        ASSERT_TRUE(entering.ended());
        EXPECT_EQ(line(written.first), written.second);
    }
}

TEST_F(Stored, TheVerticalVesselKeepsWhatItsCommandsRead) {
    using namespace vertical;
    const std::string body = "1200|1500|8|20R|10|Ti|6|12|16MnR|1|1|1|1|2|0";
    const State states[] = {
        {"a feed pipe without number",
         enterFeedPipe,
         "Inlet_Form",
         "CmCancel",
         nullptr,
         {{12, "|||1"}, {33, "|1|45|300|60|5|150|200|90|" + pipeFlange + "|进料口|0|0|0|1|0"}}},
        {"a discharge pipe without number",
         enterDischargePipe,
         "DisNozzle_Form",
         "CmCancel",
         nullptr,
         {{12, "||1"}, {29, "|2|45|300|60|5|150|90|" + pipeFlange + "|出料口|0|0|0|2"}}},
        {"an outlet pipe without number",
         enterOutletPipe,
         "Voutlet_Form",
         "CmCancel",
         nullptr,
         {{14, "|1"}, {103, "|45|300|200|150|60|5|" + pipeFlange + "|出料口|2|9"}}},
        {"a coil without number",
         enterCoil,
         "Snake2_Form",
         "Command2",
         "Command1",
         {{12, "|1"}, {109, "|b|30|400|38|3|150|900|800|6|80|HG20594|32|.6|4|130|5|p|t|f|进口|出口|2"}}},
        {"a coil's facing and groove that the lists lack",
         enterCoil,
         "Snake2_Form",
         "Command2",
         "Command1",
         {{12, "|1"}, {109, "c1|b|30|400|38|3|150|900|800|6|80|HG20594|32|.6|8|130|5|p|t|f|进口|出口|9"}}},
        {"a level gauge without number before another",
         enterLevelGauges,
         "Yymj_Form",
         "ARW(4)",
         nullptr,
         {{13, "|2"},
          {49, "|b|30|400|25|3|150|HG20593|20|1.6|5|20|20|HG21592|16|500|10|0|9|900|1"},
          {50, "c|d|60|400|25|3|150|HG20593|20|1.6|5|20|20|HG21592|16|500|10|0|9|900|2"}}},
        // OK gives the demister the shell's diameter.
        {"a demister without diameter",
         enterDemister,
         "CmqNew",
         "myOk(1)",
         nullptr,
         {{15, "|1"}, {113, "300|1|100|HG/T 21618||SP|316|304"}}},
        {"a vortex breaker without DN",
         enterVortexBreaker,
         "gfwdb_form",
         "Command2",
         nullptr,
         {{15, "1"}, {107, "35|-210|0|55|2|80|Ti"}}},
    };
    for (const State& state : states) expectKept({{11, body}}, state);
    expectKept({{11, "1600" + body.substr(4)}}, flangeWithUnlistedChoices(enterVesselFlange, 16));
}

TEST_F(Stored, AComponentThatWasNeverEnteredIsWrittenBlankAndCountedAsNoneWhenLeft) {
    const struct {
        const char* what;
        void (*command)(Vessel&);
        const char *window, *cancel;
        int record;
        FieldAt presence;
    } components[] = {
        {"Erecta's feed pipe", vertical::enterFeedPipe, "Inlet_Form", "CmCancel", 33, {12, 4}},
        {"Erecta's outlet pipe", vertical::enterOutletPipe, "Voutlet_Form", "CmCancel", 103, {14, 2}},
        {"Erecta's coil", vertical::enterCoil, "Snake2_Form", "Command2", 109, {12, 2}},
        {"Erecta's vortex breaker", vertical::enterVortexBreaker, "gfwdb_form", "Command2", 107, {15, 1}},
        {"Erecta's demister", vertical::enterDemister, "CmqNew", "myOk(1)", 113, {15, 2}},
        {"Erecta's discharge pipe", vertical::enterDischargePipe, "DisNozzle_Form", "CmCancel", 29, {12, 3}},
        {"Devarude's feed pipe", agitated::enterFeedPipe, "Inlet_Form", "CmCancel", 44, {31, 3}},
        {"Devarude's discharge pipe", agitated::enterDischargePipe, "DisNozzle_Form", "CmCancel", 42, {31, 2}},
        {"Devarude's gas outlet", agitated::enterGasOutlet, "OutPipe_Form", "Command2", 63, {34, 3}},
    };
    for (const auto& component : components)
        for (const char* leave : {component.cancel, "close box"}) {
            SCOPED_TRACE(std::string(component.what) + ", " + leave);
            vessel.records = RecordFile{200};
            // The main data of each vessel, whose record the other holds counts in.
            if (component.presence.record == 31 || component.presence.record == 34)
                put(12, "1200|1500|8|20R|6|10|Ti|6|12|16MnR|1|1|1|1|1|1|0");
            else
                put(11, "1200|1500|8|20R|10|Ti|6|12|16MnR|1|1|1|1|2|0");
            const auto entering = run(component.command);
            if (leave == std::string_view{"close box"})
                window(component.window).closeBox();
            else
                window(component.window).click(leave);
            ASSERT_TRUE(entering.ended());
            EXPECT_EQ(vessel.records.read(component.presence.record).padded(component.presence.field),
                      "0" + std::string(ProjRec::fieldWidth - 1, ' '));
            EXPECT_EQ(vessel.records.read(component.record), ProjRec{});
        }
}

} // namespace
} // namespace korvex::vessels
