#include "support/failing_calls.h"
#include "support/walk.h"
#include "towers/tower_test.h"

#include <fmt/core.h>

namespace korvex::towers {
namespace {

using TowerInput = TowerTest;

constexpr FieldAt diameter{7, 1};

TEST_F(TowerInput, TheDiameterDecidesWhichInternalsAreOffered) {
    const struct {
        Profile profile;
        const char *diameter, *menu, *offered;
    } cases[] = {
        {traylaProfile(), "700", "Dnj", "ZKTP DCmqNew Dfwldb"},
        {traylaProfile(), "700", "Dfpqxz", "Dwgplq Dqkplq"},
        {valvin1Profile(), "2000", "Dnj", "DLTP SLCXTP SLZJTP YLGMFP DCmqNew Dfwldb"},
        {valvin1Profile(), "3000", "Dfpqxz", "Dwgplq Dqkplq Tfpq_3 Tfpq_4 Tfpq_5 Tfpq_6"},
        {packon1Profile(), "300", "Dnj", "Dlpt Dzgplq Dwgplq Dqkplq Dtlsb Dzfpz DCmqnew Dfwldb"},
        {packon1Profile(), "1000", "Dnj", "Dlpt Ddgplq Dzgplq Dwgplq Dqkplq Dtlyb Dtlsb Dzfpz DCmqnew Dfwldb"},
    };
    for (const auto& row : cases) {
        launchWith({{diameter, row.diameter}}, row.profile);
        EXPECT_EQ(join(commandsBelow(main, row.menu), " "), row.offered);
    }
}

TEST_F(TowerInput, TheRequirementsKeepEveryStoredStateThroughCancelTheCloseBoxAndAnUnchangedOk) {
    const Contents texts = {{{1, 1}, std::string(42, 'a')},
                            {{1, 2}, std::string(34, 'b')},
                            {{3, 1}, std::string(44, 'c')},
                            {{4, 1}, "Q235-A"},
                            {{4, 3}, "20R"},
                            {{210, 1}, "J427"}};
    const struct { const char *paint, *size; } states[] = {{"红丹", "0"}, {",红丹", "1"}, {"外,红丹", "3"}};
    for (const auto& state : states) {
        for (const char* leaving : {"Command2", "close box", "Command1"}) {
            SCOPED_TRACE(std::string{state.paint} + " " + leaving);
            Contents stored = texts;
            stored.insert(stored.end(), {{{2, 9}, state.paint}, {{110, 1}, state.size}});
            launchWith(stored);
            main.choose("Dtaq_Jsyq");
            const Shown dialog = window("GJiShu4_form");
            if (leaving == std::string{"close box"})
                dialog.closeBox();
            else
                dialog.click(leaving);
            const RecordFile file = saved();
            for (const auto& [place, text] : stored) EXPECT_EQ(file.text(place), text) << place.record;
        }
    }
}

TEST_F(TowerInput, AnEntryThatTheDiskCannotTakeStaysOnScreenToBeStoredAgain) {
    launchWith({{diameter, "800"}, {{8, 10}, "0"}});
    main.choose("Dtddz");
    window("Dtddz_F").fill({{"dzzl", "250"}, {"dzbc", "600"}});
    withFailingEnd(EndOfWrite::Sync, ENOSPC, installation.WorkDir / "091", [&] {
        window("Dtddz_F").click("tddzok");
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\091：磁盘已满。");
    });
    EXPECT_EQ(window("Dtddz_F").texts({"dzzl", "dzbc"}), (Texts{"250", "600"}));
    window("Dtddz_F").click("tddzx");
    RecordFile file = saved();
    EXPECT_EQ(fieldsOf(file, 130, 3), (Texts{"", "", ""})); // nothing of the failed store
    EXPECT_EQ(file.text({8, 10}), "0");

    main.choose("Dtddz");
    window("Dtddz_F").fill({{"dzzl", "250"}, {"dzbc", "600"}});
    withFailingEnd(EndOfWrite::Sync, ENOSPC, installation.WorkDir / "091", [&] {
        window("Dtddz_F").click("tddzok");
        answer();
    });
    window("Dtddz_F").click("tddzok");
    file = saved();
    EXPECT_EQ(fieldsOf(file, 130, 3), (Texts{"", "250", "600"}));
    EXPECT_EQ(file.text({8, 10}), "1");
}

TEST_F(TowerInput, EveryItemOpensItsEditor) {
    for (const Profile& chosen : {traylaProfile(), valvin1Profile(), packon1Profile()}) {
        Texts unopened;
        for (const InputMenu& menu : chosen.inputs)
            for (const InputRow& row : menu.rows) unopened.push_back(row.name);

        for (const char* size : {"700", "2000"}) {
            launchWith({{diameter, size}}, chosen);
            for (const InputMenu& menu : chosen.inputs) {
                for (const std::string& item : commandsBelow(main, menu.name)) {
                    if (std::erase(unopened, item) == 0) continue;
                    SCOPED_TRACE(chosen.program + " " + item);
                    main.choose(item);
                    window(modalWindowName()).closeBox();
                    if (hasMessage()) answer(Answer::Yes);
                }
            }
        }
        EXPECT_EQ(unopened, Texts{"QTCKDB"});
    }
}

TEST_F(TowerInput, TheLastEntryOfAListIsShownFromItsRecordAndStoredThere) {
    const struct {
        Profile profile;
        const char *item, *dialog, *heightBox;
        FieldAt count;
        std::vector<int> records;
        int heightField;
        const char* fields;
    } cases[] = {
        {traylaProfile(),
         "Tfpq_2",
         "CLbj51",
         "HT",
         {251, 5},
         {292, 293},
         4,
         "N1|90|45|9000|300|0.600|110|7|100|1.6|2|150|HG20594-97|16Mn|20|-2|8|Q235-A|回流口|坡口形式B|凹面"},
        {valvin1Profile(),
         "Tfpq_3",
         "CLbj53",
         "HT",
         {251, 6},
         {302},
         3,
         "N1|90|9000|300|0.600|110|7|100|1.6|2|150|HG20594-97|16Mn|20|-2|8|Q235-A|回流口|坡口形式B|凹面"},
        {traylaProfile(),
         "DLTP",
         "CLbj49",
         "H",
         {9, 2},
         {145, 146, 147, 148, 149, 421},
         2,
         "90|9000|5|450|0.600|3|1|20|5|40|50|6|30|10|7|8|300|Q235-A|2|6|18|60|55|4"},
        {packon1Profile(),
         "Ddgplq",
         "CDgPlq",
         "HT",
         {9, 2},
         {145, 146, 147, 148, 149, 311},
         3,
         "N5|30|9000|150|HG20594-97|1.6|2|20|16Mn|4|264|5|40|100|110|7|50|57|5|-2|8|Q235-A|进料口|坡口形式 B|凹面"},
        {packon1Profile(),
         "Dytfpp",
         "CYtFpp",
         "H",
         {9, 6},
         {165, 166, 167, 168, 169, 351},
         1,
         "9000|57|3.5|450|107|30|6|Q235-A|20"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.item);
        Texts fields = split(row.fields, '|');
        const int count = std::ssize(row.records), fieldCount = std::ssize(fields);
        Contents contents{{diameter, "2000"}, {row.count, numberText(count)}};
        for (int record : row.records)
            for (int field = 1; field <= fieldCount; ++field)
                contents.push_back({{record, field}, fields[field - 1]});

        launchWith(contents, row.profile);
        main.choose(row.item);
        const Shown dialog = window(row.dialog).pick("myList1", count - 1);
        EXPECT_EQ(dialog.text(row.heightBox), "9000");
        dialog.type(row.heightBox, "9500").click("my_Ok");

        fields[row.heightField - 1] = "9500";
        const RecordFile file = saved();
        EXPECT_EQ(fieldsOf(file, row.records.back(), fieldCount), fields);
        EXPECT_EQ(file.integer(row.count), count);
    }
}

TEST_F(TowerInput, ASealPanPickedWhereNoneIsCountedIsHandedBackWithItsCountOfNone) {
    for (const Profile& chosen : {traylaProfile(), valvin1Profile()}) {
        SCOPED_TRACE(chosen.program);
        launchWith({{diameter, "2000"}, {{9, 5}, "0"}}, chosen);
        main.choose("YLGMFP");
        window("Amfp_F").pick("Combo4", "20R").click("Option2").click("Command1");
        const RecordFile file = saved();
        EXPECT_EQ(fieldsOf(file, 160, 8), (Texts{"", "", "", "2", "", "", "20R", "1"}));
        EXPECT_EQ(file.text({9, 5}), "0");
    }
}

TEST_F(TowerInput, TheSkirtAndTheSealPanRefuseATypedNumberBeyondASingleAndStoreNothing) {
    const auto refuses = [&](const Shown& dialog, const Texts& boxes, const char* ok) {
        for (const std::string& box : boxes) {
            const std::string shown = dialog.text(box);
            for (const auto& [text, number] : {std::pair{"1e40", "1E+40"}, {"-1e400", "-1E+400"}}) {
                dialog.type(box, text).click(ok);
                EXPECT_EQ(answer().text,
                          fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！", number))
                    << box;
            }
            dialog.type(box, shown);
        }
    };
    const Contents skirt = {{diameter, "2000"}, {{7, 4}, "2"},         {{139, 3}, "3000"},
                            {{139, 10}, "16"},  {{139, 18}, "检查孔"}, {{139, 19}, "900"}};
    for (const Profile& chosen : {traylaProfile(), valvin1Profile(), packon1Profile()}) {
        SCOPED_TRACE(chosen.program);
        launchWith(skirt, chosen);
        main.choose("MainData");
        window("Dztcs").click("zzxs1");
        refuses(window("Dquzoa"), {"quzogd", "djlssl", "jckgd"}, "Quzo_ok");
        window("Dquzoa").click("Quzo_X");
        window("Dztcs").click("ztcsx");
        const RecordFile file = saved();
        for (const auto& [place, text] : skirt)
            if (place.record == 139) {
                EXPECT_EQ(file.text(place), text) << place.field;
            }
    }

    const Texts pan{"1", "2500", "0.600", "2", "50", "4", "20R", "1"};
    for (const Profile& chosen : {traylaProfile(), valvin1Profile()}) {
        SCOPED_TRACE(chosen.program);
        Contents stored{{diameter, "2000"}, {{9, 5}, "1"}};
        for (int field = 1; field <= 8; ++field) stored.push_back({{160, field}, pan[field - 1]});
        launchWith(stored, chosen);
        main.choose("YLGMFP");
        refuses(window("Amfp_F"), {"Combo1", "Text1", "Combo2", "Combo3", "Text2"}, "Command1");
        window("Amfp_F").click("Command2");
        const RecordFile file = saved();
        EXPECT_EQ(fieldsOf(file, 160, 8), pan);
        EXPECT_EQ(file.text({9, 5}), "1");
    }
}

TEST_F(TowerInput, TheDistributorsAndSprayersWriteTheCountThatTheyReadAfterCancelAndTheCloseBox) {
    const struct {
        Profile profile;
        const char *item, *dialog, *cancel;
        FieldAt count;
        int room = 10;
        /// What a count beyond the room becomes where the reading and writing stop at an entry without a pipe.
        int stopped = room;
    } cases[] = {
        {traylaProfile(), "Dzgfpq", "AZgFpq", "Command2", {251, 3}},
        {traylaProfile(), "Dwgplq", "AWgPlq", "Command2", {251, 2}},
        {traylaProfile(), "Dqkplq", "AQkPlq", "Command2", {251, 1}},
        {valvin1Profile(), "Tfpq_1", "CLbj51", "my_Cancel", {251, 4}},
        {traylaProfile(), "Tfpq_2", "CLbj51", "my_Cancel", {251, 5}},
        {valvin1Profile(), "Tfpq_3", "CLbj53", "my_Cancel", {251, 6}},
        {traylaProfile(), "Tfpq_4", "ATxf4Plq", "Command2", {251, 7}, 10, 8},
        {traylaProfile(), "Tfpq_5", "ATxf5Plq", "Command2", {251, 8}, 10, 8},
        {valvin1Profile(), "Tfpq_6", "ATxf6Plq", "Command2", {251, 9}, 10, 8},
        {packon1Profile(), "Dlpt", "ALptPlq", "Command2", {9, 1}},
        {packon1Profile(), "Ddgplq", "CDgPlq", "my_Cancel", {9, 2}},
        {packon1Profile(), "Dzgplq", "AZgPlq", "Command2", {9, 3}},
        {packon1Profile(), "Dwgplq", "AWgPlq", "Command2", {9, 4}},
        {packon1Profile(), "Dqkplq", "AQkPlq", "Command2", {9, 5}},
        {traylaProfile(), "Dtdwg", "Dtdwg_F", "Command2", {8, 15}, 2, 1},
    };
    for (const auto& row : cases) {
        // A blank count reads as none, one beyond the records of the list as their number. Over blank
        // records, the tees count one fewer as they stop reading at the first and one fewer as they stop
        // writing there; the bottom pipes one fewer as they stop reading.
        const std::pair<std::string, std::string> counts[] = {{"", "0"}, {"12", numberText(row.stopped)}};
        for (const auto& [stored, written] : counts) {
            for (const std::string leaving : {row.cancel, "close box"}) {
                SCOPED_TRACE(fmt::format("{} {} '{}' {}", row.profile.program, row.item, stored, leaving));
                const FieldAt beside{row.count.record, 20};
                launchWith({{diameter, "2000"}, {row.count, stored}, {beside, "kept"}}, row.profile);
                main.choose(row.item);
                const Shown dialog = window(row.dialog);
                if (leaving == "close box")
                    dialog.closeBox();
                else
                    dialog.click(leaving);
                if (hasMessage()) answer(Answer::Yes); // some ask whether to cancel
                const RecordFile file = saved();
                EXPECT_EQ(file.text(row.count), written);
                EXPECT_EQ(file.text(beside), "kept");
            }
        }
    }
}

TEST_F(TowerInput, TheTwentyFirstShellNozzleLiesInTheSecondBlock) {
    for (const auto& [chosen, further] : {std::pair{traylaProfile(), 361}, {packon1Profile(), 261}}) {
        const Texts fields =
            split("N|2|90|300|0|110|7.5|150|0|0|HG20594-97|100|0.6|2|-3|8|20R|10|16Mn|回流口|1|0|2", '|');
        Contents contents{{diameter, "2000"}, {{8, 5}, "21"}, {{100, 1}, "manhole"}};
        for (int nozzle = 0; nozzle < 21; ++nozzle)
            for (int field = 1; field <= std::ssize(fields); ++field)
                contents.push_back({{nozzle < 20 ? 80 + nozzle : further, field}, fields[field - 1]});

        launchWith(contents, chosen);
        main.choose("Dttjg");
        window("GPipe").click("ARW(3)").type("GText(0)", "last").click("ARW(6)");
        const RecordFile file = saved();
        EXPECT_EQ(
            (Texts{file.text({further, 1}), file.text({further, 13}), file.text({8, 5}), file.text({100, 1})}),
            (Texts{"last", "0.6", "21", "manhole"}));
    }
}

TEST_F(TowerInput, AWholeTowerIsEnteredSavedAndFoundUnchanged) {
    launchWith({{diameter, "2000"}, {{7, 3}, "1"}, {{221, 1}, "20000"}, {{221, 2}, "12"}});
    const auto open = [&](const char* item) { return main.choose(item), window(modalWindowName()); };

    open("Dttjg")
        .fill({{"GText(0)", "a"},
               {"GCmb(0)", "筒  体"},
               {"GText(1)", "150"},
               {"GText(2)", "4500"},
               {"GText(3)", "90"},
               {"GText(4)", "0"},
               {"GText(5)", "0"},
               {"GText(6)", "0"}})
        .click("ARW(6)");
    open("Dttrk")
        .fill({{"Text1", "M1"},
               {"Cmb3", "450"},
               {"Cmb6", "筒体"},
               {"cmb7", "筒体右面"},
               {"Text3", "160"},
               {"Text4", "2500"},
               {"Text5", "0"},
               {"Text6", "45"},
               {"Text11", "8"}})
        .pick("Combo3", 0)
        .pick("Combo2", 0)
        .type("Text12", "XB350")
        .click("Command3");
    open("Tfpq_1")
        .fill({{"Ctp", "0.600"},
               {"St1", "HG20594-97"},
               {"Mfm", "凹面"},
               {"Pg1", "1.6"},
               {"Dg1", "100"},
               {"HT", "9000"},
               {"H1", "300"},
               {"Bh", "N1"},
               {"HL", "150"}})
        .click("my_Ok");
    open("TuQian").type("Text1", "精馏塔").click("Command1");
    open("Dtaq_Jsyq").type("Comb1", "0.35").click("Command1");

    const RecordFile file = saved();
    EXPECT_EQ((Texts{file.text({80, 1}), file.text({20, 1}), file.text({282, 1}), file.text({192, 1}),
                     file.text({3, 1})}),
              (Texts{"a", "M1", "N1", "精馏塔", "0.35"}));

    launch();
    main.choose("OpenFile");
    answerFileDialog("T");
    for (const auto& [item, ok] : {std::pair{"Dttjg", "ARW(6)"},
                                   {"Dttrk", "Command3"},
                                   {"Tfpq_1", "my_Ok"},
                                   {"TuQian", "Command1"},
                                   {"Dtaq_Jsyq", "Command1"}})
        open(item).click(ok);
    EXPECT_TRUE(saved().bytes() == file.bytes());

    installStandIns("Trayla");
    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), (Texts{"TraylaStage2.exe", "Acad.exe"}));
    EXPECT_EQ(main.enabledItems("Component"), Texts{"Txfpq1_Bjt"});
    main.choose("Txfpq1_Bjt");
    EXPECT_EQ(takeRuns(), (Texts{"TeeDistributor1.exe", "Acad.exe"}));
}

} // namespace
} // namespace korvex::towers
