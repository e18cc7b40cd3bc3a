#include "program_test.h"

namespace korvex::exchangers {
namespace {

/// The bytes of a file whose items, given between bars, each begin a print zone or follow on directly.
std::string printed(const Texts& lines, bool inZones) {
    constexpr std::size_t zone = 14;
    std::string bytes;
    for (const std::string& items : lines) {
        std::string line;
        for (const std::string& item : split(items, '|')) {
            if (inZones && !line.empty()) line.append(zone - line.size() % zone, ' ');
            line += toGbk(item);
        }
        bytes += line + "\r\n";
    }
    return bytes;
}

/// What is typed into the windows, followed to the bytes that the outside programs get.
class WrittenFiles : public ExchangerProgram {
protected:
    void enterBundle() const {
        frame.choose("zeliuban");
        window("efrm_zlb")
            .fill({{"zlb_number", "3"}, {"zlb_thick", "6"}, {"zlb_fistwz", "400"}, {"zlb_materical", " 20"}})
            .click("zlb_fisttype(2)")
            .click("zlb_fbfs(1)")
            .typeCell("Grid1", {1, 1}, "500")
            .typeCell("Grid1", {2, 1}, "612.5")
            .click("cmd_ok");
        frame.choose("lagan");
        window("efrm_lg").fill({{"lg_number", "4"}, {"lg_dia", "13"}}).click("lg_type(1)").click("cmd_ok");
        frame.choose("sheet");
        window("frm_sheettube").fill({{"tube_thickth", "0.8"}, {"Combo1", "国标"}}).click("cmd_ok");
    }

    void startLayout() const {
        frame.choose("tube_pattern");
        if (profile.runs.beforeLayout == SaveFirst::AskInDialog) window("Hasaved").click("No");
    }
};

TEST_F(WrittenFiles, OfAFixedTubesheetExchanger) {
    launch(plainlevProfile);
    create("C:\\ZqTemp\\E1.05");
    enterBundle();
    startLayout();

    const std::string channel = " 0 | 0 | 10 | 0 |'$'|'Q235-A$'| 0 | 0 | 0 ";
    EXPECT_EQ(bytesOf("shuru.da"),
              printed({" 2 | 500 | 1 | 1 | 6 | 1 | 0 | 0 | 0 | 0 | 0 | 0 ", " 10 |'Q235-A$'| 0 |'$'|'$'| 1 ",
                       channel, channel, " 40 |'16Mn$'|'C:\\ZQTEMP\\E1.pat$'| 0 | 32 | 3 | 0 | 0 | 0 ",
                       " 0 | 3000 | 25 | .8 |'10$'|'国标$'|'国标$'", " 0 |'$'| 0 |'$'|'$'|'$'|'$'|'$'|'$'",
                       " 3 | 6 | 0 |'20$'| 1 |-1 | 400 | 0 | 1 | 0 | 4 |'$'|'$'|'$'|'$'",
                       " 400 | 500 | 612.5 | 0 ", " 0 |'$'|'s'|'$'| 0 | 0 "},
                      true));
    EXPECT_EQ(bytesOf("khjlg.da") + bytesOf("laganzj.txt") + bytesOf("lm.da"), " 1 \r\n 13 \r\n 0 \r\n");
    EXPECT_EQ(bytesOf("btdat"), printed({"'$'|'$'|'$'|'$'|'$'|'$'| 2 | 0 "}, true));
}

TEST_F(WrittenFiles, OfAUTubeExchangerAndItsLayout) {
    launch(bendlevProfile);
    create("C:\\ZqTemp\\E1.06");
    enterBundle();
    startLayout();

    EXPECT_EQ(bytesOf("shuru.da"),
              printed({" 2 | 500 | 1 | 1 | 0 | 0 | 0 | 0 | 0 ", " 10 |'20R$'| 0 |'0$'|'$'| 0 | 3000 ",
                       " 0 | 0 | 10 | 0 |'$'|'20R$'| 1 | 0 | 0 | 0 ", " 10 |'20R$'| 0 ",
                       " 40 |'16Mn$'|'C:\\ZQTEMP\\E1.pat$'| 0 | 32 | 3 | 12 | 0 ",
                       " 0 | 3000 | 25 | .8 |'10$'|'国标$'", " 0 |'$'| 0 |'$'|'$'|'$'|'$'|'$'|'$'",
                       " 3 | 6 | 0 |'20$'| 1 |-1 | 400 | 0 | 1 | 0 | 4 |'$'|'$'|'$'|'$'",
                       " 400 | 500 | 612.5 | 0 ", " 0 |'$'|'$'|'$'| 0 | 0 ", " 0 | 0 |'$'|'$'|'$'"},
                      false));
    EXPECT_EQ(bytesOf("tzq.scr"),
              printed({"-osnap off", "layer set 5 ", "line", "-200,-150", "200,-150", "", "line", "-200,150",
                       "200,150", "", "-osnap int", "layer set 1 ", "text 300,0\r25 0 初始换热管数: 236",
                       "layer set 2 ", "circle 0,0 6.5", "erase l ", "redraw", "zoom", "e"},
                      false));

    window("beforesheet").click("Command1");
    endEditInAcad();
    // A triangular region, two grid lines that do not cross, and a tie rod on the lowest of their ends.
    putLines("bjied.txt", {"(0 0 0)", "(99 0 0)", "(0 99.5 0)", "(99 0 0)", "(0 99.5 0)", "(0 0 0)"});
    putLines("number.txt", {"grid", "2", "(0 0 0)", "(100 173.2 0)", "(-64 200 0)", "(64 200 0)"});
    putLines("lagansj.txt", {"(0.5 -1 0)"});
    frame.tick("MarkerTimer");
    answer();
    EXPECT_EQ(bytesOf("E1.pat"), printed({"'TUBE_PATTERN'| 1 | 500 | 25 | 32 | 3 | 13 ", " 1 ", " 3 ",
                                          " 0 | 0 ", " 99 | 0 ", " 0 | 99.5 ", " 1 ", " .5 |-1 | 1 ", " 3 ",
                                          " 0 ", " 2 ", " 1 | 173.2 | 100 | 173.2 ", " 2 | 200 | 64 | 200 "},
                                         false));
}

TEST_F(WrittenFiles, SayWhichProgramWroteThem) {
    const struct {
        Profile (*profile)();
        const char *construction, *stance, *gasketStandard;
    } cases[] = {{plainlevProfile, " 1 | 1 ", " 1 ", "'s'"}, {plainupProfile, " 2 | 1 ", " 2 ", "'s'"},
                 {fixlevProfile, " 1 | 0 ", " 1 ", "'s'"},   {fixupProfile, " 2 | 0 ", " 2 ", "'s'"},
                 {bendlevProfile, " 1 ", " 1 ", "'$'"},      {bendupProfile, " 2 ", " 2 ", "'s'"},
                 {bundlookProfile, " 1 ", " 1 ", "'s'"}};
    for (const auto& [make, construction, stance, gasketStandard] : cases) {
        launch(make);
        SCOPED_TRACE(profile.name);
        if (!isBundlook()) create("C:\\ZqTemp\\E1" + profile.files.extension);
        startLayout();
        const bool inZones = !profile.hasUTubes();
        EXPECT_EQ(bytesOf("hrqxings.da"), printed({construction}, inZones));
        EXPECT_EQ(bytesOf("zt8.da"), printed({std::string{"'aaa'|"} + stance}, inZones));
        EXPECT_TRUE(contains(bytesOf("shuru.da"),
                             printed({" 0 |'$'|" + std::string{gasketStandard} + "|'$'| 0 | 0 "}, inZones)));
    }
}

} // namespace
} // namespace korvex::exchangers
