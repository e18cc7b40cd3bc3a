#include "towers/tower_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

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

/// The contents with these fields in place of theirs, or beside them.
Contents overridden(Contents contents, const Contents& changes) {
    for (const auto& [place, text] : changes) {
        const auto at = std::ranges::find_if(contents, [&](const auto& field) {
            return field.first.record == place.record && field.first.field == place.field;
        });
        if (at == contents.end())
            contents.push_back({place, text});
        else
            at->second = text;
    }
    return contents;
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
constexpr auto handhole = "HG 21602-1999|150|10|1|0|320|6|20R|组合件|0|2|||0";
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
        {"a fourth T-type distributor without outside diameter keeps the valid one after it, counted",
         traylaProfile(),
         joined({tower,
                 {{{251, 7}, "2"}},
                 record(312, std::string{"T1|90|9000|300|0.6||7|100|1.6|2|150|HG20594-97|16Mn|20|0|0||回流口"}),
                 record(313, std::string{"T2|270"} + distributor)}),
         "Tfpq_4",
         {},
         {"ATxf4Plq", "Command2"}},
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

/// A list of tees, bottom pipes, manholes or handholes as stored, and what each way of leaving its editor
/// writes of it.
struct StoredList {
    std::string name;
    Profile profile;
    const char *item, *dialog;
    FieldAt count;
    Contents contents;
    Texts listed;
    /// After Cancel and the close box, which leave the entries as stored.
    std::string countLeft;
    /// After an unchanged OK. Where it is refused instead, the warning and the number of the entry then shown.
    std::string countAtOk, refusal = "", refusedNumber = "";

    Contents counted(const std::string& written) const { return overridden(contents, {{count, written}}); }
};

/// Pipes numbered N1, N2, ... with these outside diameters between the fields `before` and `after`.
Contents pipesOf(FieldAt count, int first, const Texts& diameters, std::string_view before,
                 std::string_view after) {
    Contents contents = joined({towerOf("2000"), {{count, numberText(static_cast<int>(diameters.size()))}}});
    for (int i = 0; i < std::ssize(diameters); ++i)
        for (auto& field : record(first + i, fmt::format("N{}|{}{}{}", i + 1, before, diameters[i], after)))
            contents.push_back(field);
    return contents;
}

Contents teesOf(FieldAt count, int first, const Texts& diameters) {
    return pipesOf(count, first, diameters, "90|9000|300|0.6|",
                   "|7|100|1.6|2|150|HG20594-97|16Mn|20|0|0||回流口");
}

Contents bottomPipesOf(const Texts& diameters) {
    return pipesOf({8, 15}, 108, diameters, "90|1200|900|",
                   "|3.5|400|HG20594-97|50|1.6|1|0|0||20|16Mn|出料口|150");
}

/// The second opening lies on the shell with the part code 0, and without the gasket texts that the editor
/// writes for it.
Contents openingsOf(FieldAt count, int first, const std::string& standard, const std::string& gasketTexts) {
    return joined({towerOf("2000"),
                   {{count, "2"}},
                   record(first, "M1|0|1000|0|" + standard + "|4" + gasketTexts),
                   record(first + 1, "M2|90|3000|0|" + standard + "|0")});
}

std::vector<StoredList> storedLists() {
    constexpr auto noPipe = "请您正确输入接管外径";
    struct Kind {
        Profile profile;
        const char *item, *dialog;
        FieldAt count;
    };
    std::vector<StoredList> lists;
    const auto add = [&](const Kind& kind, const std::string& name, Contents contents, Texts listed,
                         std::string left, std::string atOk, std::string refusal = "",
                         std::string refused = "") {
        lists.push_back({fmt::format("{} {} {}", kind.profile.program, kind.item, name), kind.profile,
                         kind.item, kind.dialog, kind.count, std::move(contents), std::move(listed),
                         std::move(left), std::move(atOk), std::move(refusal), std::move(refused)});
    };
    const std::pair<Kind, int> tees[] = {
        {{traylaProfile(), "Tfpq_4", "ATxf4Plq", {251, 7}}, 312},
        {{traylaProfile(), "Tfpq_5", "ATxf5Plq", {251, 8}}, 322},
        {{traylaProfile(), "Tfpq_6", "ATxf6Plq", {251, 9}}, 332},
        {{valvin1Profile(), "Tfpq_4", "ATxf4Plq", {251, 7}}, 312},
        {{valvin1Profile(), "Tfpq_5", "ATxf5Plq", {251, 8}}, 322},
        {{valvin1Profile(), "Tfpq_6", "ATxf6Plq", {251, 9}}, 332},
    };
    for (const auto& [kind, first] : tees) {
        const auto of = [&](const Texts& diameters) { return teesOf(kind.count, first, diameters); };
        add(kind, "0,108", of({"0", "108"}), {"N1", "N2"}, "2", "", noPipe, "N1");
        add(kind, "57,0,108", of({"57", "0", "108"}), {"N1", "N2", "N3"}, "3", "", noPipe, "N2");
        add(kind, "blank,108", of({"", "108"}), {"N1", "N2"}, "2", "", noPipe, "N1");
        add(kind, "abc,108", of({"abc", "108"}), {"N1", "N2"}, "2", "", noPipe, "N1");
        add(kind, "0,-5", of({"0", "-5"}), {"N1", "N2"}, "2", "", noPipe, "N1");
        // A tee is without a pipe only where its outside diameter is 0.
        add(kind, "-5,108", of({"-5", "108"}), {"N1", "N2"}, "2", "2");
        // Where no entry with a pipe comes after it, the entry without one ends the list, one fewer.
        add(kind, "108,108,0", of({"108", "108", "0"}), {"N1", "N2"}, "2", "2");
        add(kind, "108,0,0", of({"108", "0", "0"}), {"N1", "N2"}, "1", "1");
        add(kind, "0", of({"0"}), {}, "0", "0");
    }
    for (const Profile& profile : {traylaProfile(), valvin1Profile(), packon1Profile()}) {
        const Kind bottomPipes{profile, "Dtdwg", "Dtdwg_F", {8, 15}};
        add(bottomPipes, "0,108", bottomPipesOf({"0", "108"}), {"N1", "N2"}, "2", "", noPipe, "N1");
        add(bottomPipes, "-5,57", bottomPipesOf({"-5", "57"}), {"N1", "N2"}, "2", "", noPipe, "N1");
        add(bottomPipes, "57,0", bottomPipesOf({"57", "0"}), {"N1"}, "1", "1");

        // An opening that the tower cannot place stays where it was read from after Cancel.
        constexpr auto noView = "请您正确输入视图方式";
        add({profile, "Dttrk", "YManHole_Form", {8, 2}}, "", openingsOf({8, 2}, 20, manhole, gasket),
            {"M1", "M2"}, "2", "", noView, "M2");
        add({profile, "Dttsk", "YManHole_Form", {8, 3}}, "",
            openingsOf({8, 3}, 40, handhole, "|金属垫片|000|000|000"), {"M1", "M2"}, "2", "", noView, "M2");
    }
    return lists;
}

std::string listNumber(const std::string& line) {
    return split(line, ' ').front();
}

TEST_F(StoredValues, EveryListedEntryStaysCountedWhicheverWayTheEditorIsLeft) {
    for (const StoredList& list : storedLists()) {
        SCOPED_TRACE(list.name);
        for (const std::string leaving : {"Command2", "close box", "Command3"}) {
            SCOPED_TRACE(leaving);
            launchWith(list.contents, list.profile);
            main.choose(list.item);
            const Shown dialog = window(list.dialog);
            Texts listed;
            for (const std::string& line : dialog.items("List1")) listed.push_back(listNumber(line));
            EXPECT_EQ(listed, list.listed);

            if (leaving == "close box")
                dialog.closeBox();
            else
                dialog.click(leaving);
            const bool confirmed = leaving == "Command3" && list.refusal.empty();
            if (leaving == "Command3" && !confirmed) {
                if (!hasMessage()) {
                    ADD_FAILURE() << "OK took the list";
                    continue;
                }
                EXPECT_EQ(answer().text, list.refusal);
                EXPECT_EQ(dialog.text("Text1"), list.refusedNumber);
                dialog.click("Command2");
            }
            if (hasMessage()) {
                if (confirmed) {
                    ADD_FAILURE() << answer().text;
                    dialog.click("Command2");
                    if (hasMessage()) answer(Answer::Yes);
                    continue;
                }
                answer(Answer::Yes); // the bottom pipe asks whether to cancel
            }
            const std::string written = confirmed ? list.countAtOk : list.countLeft;
            EXPECT_EQ(differences(saved(), list.counted(written)), Texts{});
        }
    }
}

TEST_F(StoredValues, OkRefusesAnEntryThatTheListWouldLeaveUncountedAndTakesItOnceMended) {
    constexpr FieldAt tees{251, 7};
    const auto emptiedAndAdded = [](const Shown& dialog) {
        dialog.type("Text4", "0").click("Command6");
        dialog.fill({{"Text1", "E2"}, {"Text3", "9000"}, {"Text4", "0"}});
    };
    const struct {
        std::string name;
        Contents contents;
        const char *item, *dialog;
        std::function<void(const Shown&)> typing;
        /// Where OK is refused: the warning, and the texts of Text1 and `shownBox` that the editor then shows.
        std::string refusal;
        Texts shown{};
        std::string shownBox = "Text4";
        /// Mends the entry after the refusal. Without it, Cancel follows.
        std::function<void(const Shown&)> mending{};
        /// The fields that the last OK or Cancel writes.
        Contents written{};
        Profile profile = traylaProfile();
        /// The numbers that the list shows when the command is chosen again.
        std::optional<Texts> listedAgain{};
    } paths[] = {
        {"typed into a new tower",
         towerOf("2000"),
         "Tfpq_4",
         "ATxf4Plq",
         [](const Shown& dialog) {
             dialog.pick("Cmb1", "HG20594-97").pick("Cmb4", "凹面").pick("Cmb2", "1.6").pick("Cmb3", "100");
             dialog.fill({{"Text1", "E1"}, {"Text3", "9000"}, {"Text4", "0"}}).click("Command6");
             dialog.fill({{"Text1", "E2"}, {"Text3", "9000"}, {"Text4", "108"}});
         },
         "请您正确输入接管外径",
         {"E1", "0"},
         "Text4",
         [](const Shown& dialog) { dialog.type("Text4", "57"); },
         {{tees, "2"}, {{312, 1}, "E1"}, {{312, 6}, "57"}, {{313, 1}, "E2"}, {{313, 6}, "108"}}},
        {"a stored entry's pipe taken away",
         teesOf(tees, 312, {"108", "108"}),
         "Tfpq_4",
         "ATxf4Plq",
         [](const Shown& dialog) { dialog.type("Text4", "0").type("Text6", "999"); },
         "请您正确输入接管外径",
         {"N1", "999"},
         "Text6"},
        {"the last entry's pipe taken away, which ends the list",
         teesOf(tees, 312, {"108", "108"}),
         "Tfpq_4",
         "ATxf4Plq",
         [](const Shown& dialog) { dialog.pick("List1", 1).type("Text4", "0"); },
         "",
         {},
         "",
         {},
         {{tees, "1"}}},
        {"a stored entry's pipe taken away and an entry without one added, which end the list",
         teesOf(tees, 312, {"108"}),
         "Tfpq_4",
         "ATxf4Plq",
         emptiedAndAdded,
         "",
         {},
         "",
         {},
         {{tees, "0"}},
         traylaProfile(),
         Texts{}},
        {"the same in the valve-tray program's sixth tee",
         teesOf({251, 9}, 332, {"108"}),
         "Tfpq_6",
         "ATxf6Plq",
         emptiedAndAdded,
         "",
         {},
         "",
         {},
         {{{251, 9}, "0"}},
         valvin1Profile(),
         Texts{}},
        {"a bottom pipe without one before one with one",
         bottomPipesOf({"0", "108"}),
         "Dtdwg",
         "Dtdwg_F",
         [](const Shown&) {},
         "请您正确输入接管外径",
         {"N1", "0"},
         "Text4",
         [](const Shown& dialog) { dialog.type("Text4", "57"); },
         {{{108, 5}, "57"}}},
        {"a manhole that the tower cannot place",
         openingsOf({8, 2}, 20, manhole, gasket),
         "Dttrk",
         "YManHole_Form",
         [](const Shown&) {},
         "请您正确输入视图方式",
         {"M2", ""},
         "cmb7",
         [](const Shown& dialog) {
             dialog.pick("Cmb6", "筒体").pick("cmb7", "筒体左面");
             dialog.fill({{"Combo2", "耐油型"}, {"Text12", "-"}}).pick("Combo4", "B型盖");
         },
         {{{8, 2}, "2"},
          {{21, 15}, "1"},
          {{21, 19}, "4"},
          {{21, 21}, "耐油型"},
          {{21, 22}, "-"},
          {{21, 23}, "B型盖"}}},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        launchWith(path.contents, path.profile);
        main.choose(path.item);
        const Shown dialog = window(path.dialog);
        path.typing(dialog);
        dialog.click("Command3");
        if (!path.refusal.empty()) {
            if (!hasMessage()) {
                ADD_FAILURE() << "OK took the list";
                continue;
            }
            EXPECT_EQ(answer().text, path.refusal);
            EXPECT_EQ(dialog.texts({"Text1", path.shownBox}), path.shown);
            if (path.mending) {
                path.mending(dialog);
                dialog.click("Command3");
            } else {
                dialog.click("Command2");
            }
        }
        if (hasMessage()) ADD_FAILURE() << answer().text;
        EXPECT_EQ(differences(saved(), overridden(path.contents, path.written)), Texts{});
        if (!path.listedAgain) continue;
        main.choose(path.item);
        const Shown again = window(path.dialog);
        Texts listed;
        for (const std::string& line : again.items("List1")) listed.push_back(listNumber(line));
        EXPECT_EQ(listed, *path.listedAgain);
        again.closeBox();
        if (hasMessage()) answer(Answer::Yes);
    }
}

} // namespace
} // namespace korvex::towers
