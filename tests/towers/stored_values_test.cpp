#include "towers/tower_test.h"

#include <fmt/core.h>

namespace korvex::towers {
namespace {

using StoredValues = TowerTest;
using Contents = std::vector<std::pair<FieldAt, std::string>>;

constexpr FieldAt diameter{7, 1};

/// The fields `first`, `first + 1`, ... of a record from "a|b|c".
Contents record(int number, std::string_view fields, int first = 1) {
    Contents contents;
    for (const std::string& text : split(fields, '|')) contents.push_back({{number, first++}, text});
    return contents;
}

Contents joined(std::initializer_list<Contents> parts) {
    Contents all;
    for (const Contents& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// A tower whose main parameters can be confirmed.
Contents towerOf(const char* shellDN) {
    return {{diameter, shellDN}, {{7, 3}, "1"}, {{7, 5}, "12"}, {{7, 7}, "12"}, {{221, 1}, "20000"}};
}

struct Step {
    std::string window, control;
    /// Of a list; a button is clicked.
    int pick = -1;

    void take() const {
        if (pick >= 0)
            Shown{window}.pick(control, pick);
        else
            Shown{window}.click(control);
    }
};

/// A stored state, the item that shows it, and the clicks that lead from there to the dialog that is left.
struct Stored {
    std::string name;
    Profile profile;
    Contents contents;
    std::string item;
    std::vector<Step> before;
    Step left;
    std::vector<Step> after{};
    /// The fields that the editor derives anew, or that the command writes back in its own form, with what
    /// it writes there.
    Contents derived{};

    Contents expected() const {
        Contents fields = contents;
        for (const auto& [place, text] : derived)
            for (auto& [at, stored] : fields)
                if (at.record == place.record && at.field == place.field) stored = text;
        return fields;
    }
};

constexpr auto manhole = "HG21517-95|450|1|1|0|-3|10|20R|VIII|270|2|RFVIII(A.O)B 450-1.0$|$|3";
constexpr auto gasket = "|石棉橡胶板垫片|耐油型|-|B型盖";
constexpr auto nozzle = "90|300|0|110|7.5|150|0|0|HG20594-97|100|0.6|2|-3|8|20R|10|16Mn|回流口|1|0";
constexpr auto bottomPipe = "|900|50|57|3.5|400|HG20594-97|50|1.6|1|0|0||20|16Mn|出料口|150";
constexpr auto distributor = "|9000|300|0.6|110|7|100|1.6|2|150|HG20594-97|16Mn|20|0|0||回流口";
constexpr auto ring = "2|5||Q235-A|60|8";
constexpr auto sealPan = "1|2500|0.600|1|100|4|Q235-A|1";
constexpr auto tee = "9000|300|0.600|110|7|100|1.6|2|150|HG20594-97|16Mn|20|300|8|Q235-A|回流口";
constexpr auto flangePair = ".6|1|8|20R|铝|JB/T4707-2000|35|GB/T3077-1999|25|JB/T4704-2000|石棉橡胶|3";

std::vector<Stored> cancelledStates() {
    const Contents tower = towerOf("2000"), smallTower = towerOf("1000");
    return {
        {"a manhole without part code keeps its place and its count",
         traylaProfile(),
         joined({tower,
                 {{{8, 2}, "3"}},
                 record(20, std::string{"M1|0|1000|0|"} + manhole + "|4" + gasket),
                 record(21, std::string{"M2|90|3000|0|"} + manhole + "|" + gasket),
                 record(22, std::string{"M3|180|5000|0|"} + manhole + "|4" + gasket)}),
         "Dttrk",
         {},
         {"YManHole_Form", "Command2"},
         {},
         {{{21, 19}, "0"}}},
        {"a shell nozzle without part code keeps its place and its count",
         valvin1Profile(),
         joined({tower,
                 {{{8, 5}, "3"}},
                 record(80, std::string{"N1|2|"} + nozzle + "|2"),
                 record(81, std::string{"N2|2|"} + nozzle + "|"),
                 record(82, std::string{"N3|2|"} + nozzle + "|2")}),
         "Dttjg",
         {},
         {"GPipe", "ARW(4)"},
         {},
         {{{81, 23}, "0"}}},
        {"a sight glass with part code 0 keeps its count",
         traylaProfile(),
         joined({tower, {{{8, 4}, "1"}}, record(60, "S1|90|1000|0|HGJ501-86|80|1.0|1||0|0||1|0|1")}),
         "Dttsj",
         {},
         {"YMirror_Form", "Command2"},
         {},
         {{{60, 7}, "1"}}},
        {"a second bottom pipe without outside diameter is counted as none after the first",
         traylaProfile(),
         joined({tower,
                 {{{8, 15}, "2"}},
                 record(108, std::string{"W1|90|1200|"} + bottomPipe),
                 record(109, "W2|180|1200|||3.5|400|HG20594-97|50|1.6|1|0|0||20|16Mn|出料口|150")}),
         "Dtdwg",
         {},
         {"Dtdwg_F", "Command2"},
         {},
         {{{8, 15}, "1"}}},
        {"a fourth T-type distributor without outside diameter keeps the valid one after it, uncounted",
         traylaProfile(),
         joined({tower,
                 {{{251, 7}, "2"}},
                 record(312, std::string{"T1|90|9000|300|0.6||7|100|1.6|2|150|HG20594-97|16Mn|20|0|0||回流口"}),
                 record(313, std::string{"T2|270"} + distributor)}),
         "Tfpq_4",
         {},
         {"ATxf4Plq", "Command2"},
         {},
         {{{251, 7}, "0"}}},
        {"a fifth T-type distributor without outside diameter is kept after the valid one, uncounted",
         valvin1Profile(),
         joined(
             {tower,
              {{{251, 8}, "2"}},
              record(322, std::string{"T1|90"} + distributor),
              record(323, std::string{"T2|270|9000|300|0.6||7|100|1.6|2|150|HG20594-97|16Mn|20|0|0||回流口"})}),
         "Tfpq_5",
         {},
         {"ATxf5Plq", "Command2"},
         {},
         {{{251, 8}, "1"}}},
        {"a demister without mesh thickness keeps its flag",
         traylaProfile(),
         joined({tower, {{{9, 10}, "1"}}, record(185, "9000|1||HG/T 21618|2000|SP|304|304")}),
         "DCmqNew",
         {},
         {"CmqNew", "myOk(1)"}},
        {"a vortex breaker without DN keeps its flag",
         traylaProfile(),
         joined({tower, {{{9, 6}, "1"}}, record(196, "300||1|100|Q235-A|80|90")}),
         "Dfwldb",
         {},
         {"GFwdb_Form", "Command2"},
         {},
         {{{196, 2}, "0"}}},
        {"a packed tower's vortex breaker without DN keeps its flag",
         packon1Profile(),
         joined({tower, {{{9, 12}, "1"}}, record(196, "300||1|100|Q235-A|80|90")}),
         "Dfwldb",
         {},
         {"GFwdb_Form", "Command2"},
         {},
         {{{196, 2}, "0"}}},
        {"a seal pan record that is not counted stays",
         traylaProfile(),
         joined({tower, {{{9, 5}, "0"}}, record(160, sealPan)}),
         "YLGMFP",
         {},
         {"Amfp_F", "Command2"}},
        {"the flange pairs keep their count over that of the last pair",
         traylaProfile(),
         joined({smallTower,
                 {{{7, 2}, "3"}},
                 record(10, std::string{"3000|"} + flangePair + "|3"),
                 record(11, std::string{"6000|"} + flangePair + "|3"),
                 record(12, std::string{"9000|"} + flangePair + "|2")}),
         "MainData",
         {{"Dztcs", "sbflfs"}},
         {"Flange_Form", "CmCancel"},
         {{"Dztcs", "ztcsok"}}},
    };
}

/// Each is left by an OK with nothing changed.
std::vector<Stored> confirmedStates() {
    const Contents tower = towerOf("2000"), smallTower = towerOf("1000");
    return {
        {"nozzle texts longer than a cell stay whole",
         traylaProfile(),
         joined({tower,
                 {{{8, 5}, "2"}},
                 record(80, std::string{"N1-N1-N1-N1-N1-N1-N1-N1|2|"} + nozzle + "|2"),
                 record(81, "N2|2|90|300|0|110|7.5|150|0|0|HG20594-97|100|0.6|2|-3|8|20R|10|16Mn|"
                            "回流口回流口回流口回流口回流口回流口回流口|1|0|2")}),
         "Dttjg",
         {{"GPipe", "ARW(2)"}, {"GPipe", "ARW(1)"}}, // so that both are shown and stored again
         {"GPipe", "ARW(6)"}},
        {"a ring without position is kept, not copied from the ring before",
         traylaProfile(),
         joined({tower,
                 {{{8, 1}, "3"}},
                 record(15, std::string{"1000|"} + ring),
                 record(16, "0|1|5||16Mn|80|10"),
                 record(17, std::string{"3000|"} + ring)}),
         "Jqq",
         {{"SsForm", "SpinButton1/up"}, {"SsForm", "SpinButton1/up"}},
         {"SsForm", "CmOk"}},
        {"a manhole without part code keeps its place",
         traylaProfile(),
         joined({tower,
                 {{{8, 2}, "3"}},
                 record(20, std::string{"M1|0|1000|0|"} + manhole + "|4" + gasket),
                 record(21, std::string{"M2|90|3000|0|"} + manhole + "|" + gasket),
                 record(22, std::string{"M3|180|5000|0|"} + manhole + "|4" + gasket)}),
         "Dttrk",
         {},
         {"YManHole_Form", "Command3"},
         {},
         {{{21, 19}, "0"}}},
        {"a sight glass with part code 0 keeps its place",
         valvin1Profile(),
         joined({tower,
                 {{{8, 4}, "2"}},
                 record(60, "S1|30|400|1|JB595-64|100|10|2||-3|8|20R|2|4|3"),
                 record(61, "S2|60|800|1|JB595-64|100|10|2||-3|8|20R|2|0|3")}),
         "Dttsj",
         {},
         {"YMirror_Form", "Command3"}},
        {"a manhole without number in the middle of the list keeps those after it",
         traylaProfile(),
         joined({tower,
                 {{{8, 2}, "3"}},
                 record(20, std::string{"M1|0|1000|0|"} + manhole + "|4" + gasket),
                 record(21, std::string{"|90|3000|0|"} + manhole + "|4" + gasket),
                 record(22, std::string{"M3|180|5000|0|"} + manhole + "|4" + gasket)}),
         "Dttrk",
         {},
         {"YManHole_Form", "Command3"}},
        {"a manhole without number at the end of the list is kept",
         packon1Profile(),
         joined({tower,
                 {{{8, 2}, "2"}},
                 record(20, std::string{"M1|0|1000|0|"} + manhole + "|4" + gasket),
                 record(21, std::string{"|90|3000|0|"} + manhole + "|4" + gasket)}),
         "Dttrk",
         {},
         {"YManHole_Form", "Command3"}},
        {"a seal pan record that is not counted stays",
         traylaProfile(),
         joined({tower, {{{9, 5}, "0"}}, record(160, sealPan)}),
         "YLGMFP",
         {},
         {"Amfp_F", "Command1"}},
        {"T-type distributor 1 keeps an inlet angle, groove type and facing that its lists lack",
         traylaProfile(),
         joined({tower, {{{251, 4}, "1"}}, record(282, std::string{"N1|90|75|"} + tee + "|坡口形式Z|凹凸面X")}),
         "Tfpq_1",
         {},
         {"CLbj51", "my_Ok"}},
        {"T-type distributor 2 keeps a flange standard, pressure and DN that the catalogue lacks",
         traylaProfile(),
         joined({tower,
                 {{{251, 5}, "1"}},
                 record(292, "N1|90|45|9000|300|0.600|110|7|105|1.7|2|150|HG99999|16Mn|20|0|0||回流口||凹面")}),
         "Tfpq_2",
         {},
         {"CLbj51", "my_Ok"}},
        {"T-type distributor 3 keeps a groove type and facing that its lists lack",
         valvin1Profile(),
         joined({tower, {{{251, 6}, "1"}}, record(302, std::string{"N1|90|"} + tee + "|坡口形式Z|凹凸面X")}),
         "Tfpq_3",
         {},
         {"CLbj53", "my_Ok"}},
        {"a packed tower's multi-pipe sprayer keeps its non-standard pad",
         packon1Profile(),
         joined(
             {tower,
              {{{9, 2}, "1"}},
              record(145, "N5|30|9000|150|HG20594-97|1.6|2|20|16Mn|4|264|5|40|100|110|7|50|57|5|300|8|Q235-A|"
                          "进料口|非标补强圈|凹面")}),
         "Ddgplq",
         {},
         {"CDgPlq", "my_Ok"}},
        {"a redistribution cone keeps a type that its list lacks",
         packon1Profile(),
         joined({tower, {{{9, 11}, "1"}}, record(186, "5000|7|300|45|800|20|12|Q235-A|20|4")}),
         "Dzfpz",
         {},
         {"Zfpza", "my_Ok"}},
        {"the flange pairs keep their count over that of the last pair",
         traylaProfile(),
         joined({smallTower,
                 {{{7, 2}, "3"}},
                 record(10, std::string{"3000|"} + flangePair),
                 record(11, std::string{"6000|"} + flangePair),
                 record(12, std::string{"9000|"} + flangePair + "|2")}),
         "MainData",
         {{"Dztcs", "sbflfs"}},
         {"Flange_Form", "CmOk"},
         {{"Dztcs", "ztcsok"}},
         {{{12, 14}, "3"}}},
        {"the demister keeps materials that its lists lack",
         traylaProfile(),
         joined({tower, {{{9, 10}, "1"}}, record(185, "9000|1|100|HG/T 21618|2000|SP|305|310")}),
         "DCmqNew",
         {},
         {"CmqNew", "myOk(0)"}},
    };
}

/// Every field of the stored state, as the file then holds it.
Texts differences(const RecordFile& file, const Contents& contents) {
    Texts changed;
    for (const auto& [place, text] : contents)
        if (file.text(place) != trim(text))
            changed.push_back(
                fmt::format("{}/{}: {} -> {}", place.record, place.field, text, file.text(place)));
    return changed;
}

TEST_F(StoredValues, CancelAndTheCloseBoxKeepEveryStoredValue) {
    for (const Stored& state : cancelledStates()) {
        for (const bool byCloseBox : {false, true}) {
            SCOPED_TRACE(state.name + (byCloseBox ? ", close box" : ", Cancel"));
            launchWith(state.contents, state.profile);
            main.choose(state.item);
            for (const Step& step : state.before) step.take();
            if (byCloseBox) {
                window(state.left.window).closeBox();
            } else {
                window(state.left.window).click(state.left.control);
            }
            if (hasMessage()) {
                EXPECT_EQ(answer(Answer::Yes).text, "您要取消这次数据输入吗？");
            }
            for (const Step& step : state.after) step.take();
            EXPECT_EQ(differences(saved(), state.expected()), Texts{});
        }
    }
}

TEST_F(StoredValues, ACancelledCommandOfANewProjectWritesBackItsCountsAsNought) {
    const struct {
        const char *item, *window;
        std::vector<FieldAt> counts;
    } commands[] = {
        {"Dttrk", "YManHole_Form", {{8, 2}, {8, 6}}},
        {"Dttsk", "YManHole_Form", {{8, 3}, {8, 7}}},
        {"Dttsj", "YMirror_Form", {{8, 4}, {8, 8}}},
        {"Dttjg", "GPipe", {{8, 5}, {8, 9}, {8, 14}}},
        {"Ymj", "Yymj_Form", {{8, 12}}},
        {"Jqq", "SsForm", {{8, 1}}},
        {"Dug", "CDug", {{8, 11}}},
        {"Dkjh", "Empty_Form", {{8, 13}}},
        {"DLTP", "CLbj49", {{9, 2}}},
        {"YLGMFP", "Amfp_F", {{9, 5}}},
        {"DCmqNew", "CmqNew", {{9, 10}}},
        {"Dfwldb", "GFwdb_Form", {{9, 6}}},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.item);
        launchWith(towerOf("2000"));
        main.choose(command.item);
        window(command.window).closeBox();
        if (hasMessage()) {
            EXPECT_EQ(answer(Answer::Yes).text, "您要取消这次数据输入吗？");
        }
        const RecordFile file = saved();
        for (const FieldAt count : command.counts) EXPECT_EQ(file.text(count), "0");
    }
}

TEST_F(StoredValues, ACancelledRingEditorWritesTheRingsBackInNumberTextForm) {
    launchWith(joined({towerOf("2000"), {{{8, 1}, "1"}}, record(15, std::string{"1500.0|"} + ring)}));
    main.choose("Jqq");
    window("SsForm").click("CmCancel");
    EXPECT_EQ(saved().text({15, 1}), "1500");
}

TEST_F(StoredValues, AnOkWithNothingChangedKeepsEveryStoredValue) {
    for (const Stored& state : confirmedStates()) {
        SCOPED_TRACE(state.name);
        launchWith(state.contents, state.profile);
        main.choose(state.item);
        for (const Step& step : state.before) step.take();
        window(state.left.window).click(state.left.control);
        if (hasMessage()) {
            ADD_FAILURE() << answer().text;
            continue;
        }
        for (const Step& step : state.after) step.take();
        EXPECT_EQ(differences(saved(), state.expected()), Texts{});
    }
}

/// A tee or a bottom pipe whose pipe has no outside diameter holds none: the command reads up to it and counts
/// one entry fewer, and writes each entry into its own record only.
TEST_F(StoredValues, AnEntryWithoutAPipeEndsItsListAndNoEntryIsWrittenIntoTheRecordOfAnother) {
    const auto tee = [](const std::string& number, const std::string& diameter) {
        return number + "|90|9000|300|0.6|" + diameter + "|7|100|1.6|2|150|HG20594-97|16Mn|20|0|0||回流口";
    };
    const auto bottomPipe = [](const std::string& number, const std::string& diameter) {
        return number + "|90|1200|900|" + diameter + "|3.5|400|HG20594-97|50|1.6|1|0|0||20|16Mn|出料口|150";
    };
    struct State {
        std::vector<std::string> diameters;
        int shown;
        const char* countAfterOk;
    };
    const std::vector<State> tees = {{{"0", "108"}, 1, "0"}, {{"108", "108", "0"}, 2, "2"}},
                             bottomPipes = {{{"0", "57"}, 1, "1"}, {{"57", "0"}, 1, "1"}};
    const struct {
        Profile profile;
        const char *item, *dialog;
        FieldAt count;
        int first;
        std::function<std::string(const std::string&, const std::string&)> entry;
        std::vector<State> states;
    } kinds[] = {
        {traylaProfile(), "Tfpq_4", "ATxf4Plq", {251, 7}, 312, tee, tees},
        {traylaProfile(), "Tfpq_5", "ATxf5Plq", {251, 8}, 322, tee, tees},
        {traylaProfile(), "Tfpq_6", "ATxf6Plq", {251, 9}, 332, tee, tees},
        {valvin1Profile(), "Tfpq_4", "ATxf4Plq", {251, 7}, 312, tee, tees},
        {valvin1Profile(), "Tfpq_5", "ATxf5Plq", {251, 8}, 322, tee, tees},
        {valvin1Profile(), "Tfpq_6", "ATxf6Plq", {251, 9}, 332, tee, tees},
        {traylaProfile(), "Dtdwg", "Dtdwg_F", {8, 15}, 108, bottomPipe, bottomPipes},
        {valvin1Profile(), "Dtdwg", "Dtdwg_F", {8, 15}, 108, bottomPipe, bottomPipes},
        {packon1Profile(), "Dtdwg", "Dtdwg_F", {8, 15}, 108, bottomPipe, bottomPipes},
    };
    for (const auto& kind : kinds) {
        const auto contentsOf = [&](const std::vector<std::string>& diameters) {
            Contents contents =
                joined({towerOf("2000"), {{kind.count, numberText(static_cast<int>(diameters.size()))}}});
            for (int i = 0; i < std::ssize(diameters); ++i)
                for (auto& field : record(kind.first + i, kind.entry(fmt::format("N{}", i + 1), diameters[i])))
                    contents.push_back(field);
            return contents;
        };
        for (const State& state : kind.states) {
            SCOPED_TRACE(fmt::format("{} {} {}", kind.profile.program, kind.item, join(state.diameters, ",")));
            Contents contents = contentsOf(state.diameters);
            launchWith(contents, kind.profile);
            main.choose(kind.item);
            const Shown dialog = window(kind.dialog);
            EXPECT_EQ(std::ssize(dialog.items("List1")), state.shown);
            EXPECT_EQ(dialog.text("Text1"), "N1");
            EXPECT_EQ(dialog.text("Text4"), state.diameters.front());
            dialog.click("Command3");
            if (hasMessage()) ADD_FAILURE() << answer().text;
            Contents counted = contents;
            for (auto& [place, text] : counted)
                if (place.record == kind.count.record && place.field == kind.count.field)
                    text = state.countAfterOk;
            EXPECT_EQ(differences(saved(), counted), Texts{});

            // Cancel writes the count as the reading left it, and the entries as they were.
            for (const std::string leaving : {"Command2", "close box"}) {
                SCOPED_TRACE(leaving);
                launchWith(contents, kind.profile);
                main.choose(kind.item);
                if (leaving == "close box")
                    window(kind.dialog).closeBox();
                else
                    window(kind.dialog).click(leaving);
                if (hasMessage()) answer(Answer::Yes);
                EXPECT_EQ(differences(saved(), counted), Texts{});
            }
        }

        // A pipe without any outside diameter cannot be confirmed as it stands; Cancel then leaves the entries
        // as stored and counts as a diameter of 0 does.
        SCOPED_TRACE(fmt::format("{} {} blank", kind.profile.program, kind.item));
        Contents contents = contentsOf({"", "108"});
        launchWith(contents, kind.profile);
        main.choose(kind.item);
        window(kind.dialog).click("Command3");
        EXPECT_EQ(answer().text, "请您正确输入接管外径");
        window(kind.dialog).click("Command2");
        if (hasMessage()) answer(Answer::Yes);
        for (auto& [place, text] : contents)
            if (place.record == kind.count.record && place.field == kind.count.field)
                text = kind.states.front().countAfterOk;
        EXPECT_EQ(differences(saved(), contents), Texts{});
    }
}

} // namespace
} // namespace korvex::towers
