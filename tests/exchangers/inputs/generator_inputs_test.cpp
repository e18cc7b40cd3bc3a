#include "exchangers/inputs/component_record.h"
#include "exchangers/inputs/layout_files.h"
#include "exchangers/inputs/variants.h"
#include "platform/failure.h"
#include "platform/gbk.h"
#include "shared/suite/pub_data.h"
#include "support/office.h"

namespace korvex::exchangers {
namespace {

/// Items between bars, each filled up to its print zone.
std::string zones(std::string_view items) {
    Texts parts = split(items, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        parts[i] = fitBytes(parts[i], byteCount(parts[i]) < 14 ? 14 : 28);
    return join(parts, "");
}

class InputsTest : public OfficeTest {
protected:
    void begin(const DataVariant& chosen) {
        variant = chosen;
        p = SetNewFileDefaults(Path{"D:\\E.05"}, variant.construction, variant.defaults);
    }
    Texts write() {
        WriteGeneratorInputs(workDir, p, variant.inputs);
        return linesOf("shuru.da");
    }

    /// Switches every optional line on, with values that tell neighbouring items apart.
    void fillIn() {
        p.params.SupportFlag = p.params.ImpingementPlateFlag = p.params.ConnectionPartsFlag = 1;
        p.params.ExpansionJointFlag = p.params.ShellWeldDetailCount = p.params.BlankPartCount = 1;
        p.shell.VentPipeMark = "v";
        p.shell.DrainPipeMark = "d";
        p.feedChannel = {2, 200, 8, 30, 6, "S", "C", 1};
        p.nozzles = {{"HG", 0.6F, 50, 1, 2, "F", "a", 57, 3.5, 0, 90, 150, NozzlePart::FeedCover, "P", "进口",
                      -3, 6, "R"},
                     {.NozzleMark = "b", .InstallAzimuth = 90, .PositionCode = NozzlePart{4}},
                     {.NozzleMark = "lost"}};
        p.ShellWeldDetails[1] = {"G1", 1, 2, 3, "shell"};
        p.InnerWeldDetails[1] = {"G2", 4, 5, 6, "inner"};
        p.tubesheet.TubeStandard = "GB";
        p.channelFlange = {"JB", 1.6F, 500, 2, "fm", "lr", "ss", "sm", "ns", "nm", "gs", "gm", 3};
        p.baffles = {3, 6, 120.5, "B", 1, 1, -1, 400, 250, {300, 350, 7, 9}};
        p.tieRods = {4, 12, 3, "rm", 1, "rs", "rn", "sp"};
        p.impingementPlate = {"a", 40, 5};
        p.expansionJoint = {900, 2.5, 60, 20,   15,     2,        "es",   "et",
                            1,   0,   1,  "em", "plug", "sleeve", "boss", "gasket"};
        p.slideWays = {50, 10, "w", "stud", "lug"};
        p.pipeLink = {"bs", "ns", "gs", "bm", "nm", "gm", "name", "3mm"};
        p.blankParts.entries[0] = {"n", 1, 2, 3, 4.5, 6, "m", "d", "r"};
    }

    const Path workDir = installation.WorkDir;
    DataVariant variant;
    Project p;
};

TEST_F(InputsTest, AFixedTubesheetExchangerIsWrittenInZones) {
    begin(plainlevData);
    fillIn();
    Texts expected{
        " 2 | 500 | 1 | 1 | 6 | 1 | 0 | 1 | 1 | 1 | 1 | 1 ",
        " 10 |'Q235-A$'| 0 |'d$'|'v$'| 1 ",
        " 8 | 200 | 30 | 6 |'S$'|'C$'| 0 | 1 | 1 ",
        "'a$'| 0 | 0 | 57 | 3.5 |'P$'| 150 | 50 | .6 |'HG$'| 2 | 1 |'F$'|-3 | 6 |'R$'|'进口$'",
        "'G2$'| 4 | 5 | 6 |'inner$'",
        " 0 | 0 | 10 | 0 |'$'|'Q235-A$'| 1 | 0 | 0 ",
        "'b$'| 90 | 0 | 0 | 0 |'$'| 0 | 0 | 0 |'$'| 0 | 0 |'$'| 0 | 0 |'$'|'$'",
        " 40 |'16Mn$'|'D:\\E.pat$'| 0 | 32 | 3 | 0 | 0 | 0 ",
        " 0 | 3000 | 25 | 2.5 |'10$'|'GB$'|'GB$'",
        " 1.6 |'JB$'| 2 |'fm$'|'sm$'|'nm$'|'ss$'|'ns$'|'lr$'",
        " 3 | 6 | 120.5 |'B$'| 1 |-1 | 400 | 250 | 1 | 3 | 4 |'rm$'|'rs$'|'rn$'|'sp$'",
        " 400 | 300 | 350 | 9 ",
        " 3 |'gm$'|'gss'|'a$'| 40 | 5 ",
        " 200 | 500 | 2000 | 1 | 0 | 0 | 0 | 1 |'Q235-A$'|'Q235-A$'",
        "'bs$'|'ns$'|'bm$'|'nm$'| 3 |'gm$'|'gs$'",
        "'G1$'| 1 | 2 | 3 |'shell$'",
        " 900 |'es$'|'et$'| 20 | 2.5 | 15 | 60 | 2 | 1 | 1 | 0 |'em$'|'sleeve$'|'boss$'|'plug$'|'gasket$'",
        "'d$'|'n$'|'m$'| 6 | 4.5 |'r$'| 1 | 2 "};
    for (std::string& line : expected) line = zones(line);
    EXPECT_EQ(write(), expected);
    EXPECT_EQ(p.nozzles[0].InstallAzimuth, 0);
    EXPECT_EQ(p.nonFeedChannel.StubNozzleCount, 1);
    EXPECT_EQ(linesOf("khjlg.da"), Texts{" 1 "});
    EXPECT_EQ(linesOf("laganzj.txt"), Texts{" 12 "});
}

TEST_F(InputsTest, AUTubeExchangerIsWrittenSideBySide) {
    begin(bendlevData);
    fillIn();
    p.saddles.SaddleFixing = 1;
    EXPECT_EQ(
        write(),
        (Texts{" 2  500  1  1  0  1  1  1  1 ", " 10 '20R$' 0 '0$''$' 0  3000 ",
               " 8  200  30  6 'S$''C$' 2  0  1  1 ",
               "'a$' 0  0  57  3.5 'P$' 150  50  .6 'HG$' 2  1 'F$'-3  6 'R$''进口$'", "'G2$' 4  5  6 'inner$'",
               " 10 '20R$' 1 ", "'b$' 0  0  0  0 '$' 0  0  0 '$' 0  0 '$' 0  0 '$''$'",
               " 40 '16Mn$''D:\\E.pat$' 0  32  3  12  0 ", " 0  3000  25  2.5 '10$''GB$'",
               " 1.6 'JB$' 2 'fm$''sm$''nm$''ss$''ns$''lr$'",
               " 3  6  120.5 'B$' 1 -1  400  250  1  3  4 'rm$''rs$''rn$''sp$'", " 400  300  350  9 ",
               " 3 'gm$''gs$''a$' 40  5 ", " 200  500  2000  1  0  0  1  0 'Q235-A$''20R$'",
               "'bs$''ns$''bm$''nm$' 3 'gm$''gs$'", "'G1$' 1  2  3 'shell$'", "'d$''n$''m$' 6  4.5 'r$' 1  2 ",
               " 50  10 'w$''stud$''lug$'"}));
}

TEST_F(InputsTest, EachProgramHasItsMarks) {
    const struct {
        DataVariant variant;
        std::string construction, stance, gasket, storedMaterial;
    } cases[] = {{plainlevData, zones(" 1 | 1 "), zones("'aaa'| 1 "), zones(" 0 |'$'|'s'|'$'| 0 | 0 "), " 20R"},
                 {plainupData, zones(" 2 | 1 "), zones("'aaa'| 2 "), zones(" 0 |'$'|'s'|'$'| 0 | 0 "), " 20R"},
                 {fixlevData, zones(" 1 | 0 "), zones("'aaa'| 1 "), zones(" 0 |'$'|'s'|'$'| 0 | 0 "), " 20R"},
                 {fixupData, zones(" 2 | 0 "), zones("'aaa'| 2 "), zones(" 0 |'$'|'s'|'$'| 0 | 0 "), " 20R"},
                 {bendlevData, " 1 ", "'aaa' 1 ", " 0 '$''$''$' 0  0 ", "20R"},
                 {bendupData, " 2 ", "'aaa' 2 ", " 0 '$''s''$' 0  0 ", " 20R"},
                 {bundlookData, " 1 ", "'aaa' 1 ", " 0 '$''s''$' 0  0 ", "20R"}};
    for (const auto& c : cases) {
        begin(c.variant);
        p.shell.ShellMaterial = " 20R";
        EXPECT_EQ(write().at(8), c.gasket);
        EXPECT_EQ(linesOf("hrqxings.da"), Texts{c.construction});
        EXPECT_EQ(linesOf("zt8.da"), Texts{c.stance});
        EXPECT_EQ(trimRight(p.shell.ShellMaterial.padded()), c.storedMaterial);
        EXPECT_EQ(linesOf("GPLink.txt").back(), "'','','','','01273000',0.0");
    }
}

TEST_F(InputsTest, FlangedChannelsCarryTheirHeadStyleAndLugsNeedAKind) {
    begin(fixupData);
    p.nonFeedChannel.HeadStyle = 2;
    p.params.SupportFlag = 1;
    p.lugs = {4, 1, 45, 300, -1, 2, 3, 8, "pad"};
    const Texts lines = write();
    EXPECT_EQ(lines.at(2), zones(" 0 | 0 | 10 | 0 |'$'|'Q235-A$'| 1 | 0 | 0 | 0 "));
    EXPECT_EQ(lines.at(3), zones(" 0 | 0 | 10 | 0 |'$'|'Q235-A$'| 2 | 0 | 0 | 0 "));
    EXPECT_EQ(lines.at(9), zones(" 4 | 45 | 300 |-1 | 3 | 2 | 8 |'pad$'"));
    p.lugs.SupportKind = 0;
    EXPECT_EQ(write().size(), 9U);
}

TEST_F(InputsTest, TheBundleViewTakesItsLengthFromTheTubes) {
    begin(bundlookData);
    p.tubesheet.TubeStraightLength = 2500;
    EXPECT_EQ(write().at(1), " 10 '20R$' 0 '0$''$' 0  2500 ");
    EXPECT_EQ(p.params.TubeLength, 2500);
}

TEST_F(InputsTest, RequirementsAndTitleBlock) {
    begin(bendlevData);
    p.params.TubeJointType = 2;
    p.requirements.WeldRodCount = 2;
    p.requirements.WeldRodTable[2][1] = "J422";
    p.title.TitleTexts[TitleBlock::EquipmentName] = "冷 却器";
    p.title.TitleTexts[TitleBlock::SheetCountText] = "3";
    p.title.ScaleDenominator = 7.5;
    write();
    const auto empty = [](int count) { return join(Texts(count, "'$'"), ""); };
    EXPECT_EQ(linesOf("lm.da"), Texts{" 2 "});
    EXPECT_EQ(linesOf("cc"), (Texts{empty(19), empty(10), empty(8) + "'强度胀加密封焊$'" + empty(5), empty(18),
                                    empty(5), "'$''J422$'", empty(2)}));
    EXPECT_EQ(linesOf("btdat"), Texts{"'冷 却器$'" + empty(4) + "'3$' 2  7.5 "});
}

TEST_F(InputsTest, CountsBeyondTheirTablesAreBounded) {
    begin(bendlevData);
    p.params.ShellWeldDetailCount = p.params.BlankPartCount = 99;
    p.feedChannel.WeldJointCount = -1;
    p.requirements.WeldRodCount = 9;
    const Texts lines = write();
    EXPECT_EQ(lines.at(0), " 2  500  1  1  0  0  3  0  10 ");
    EXPECT_EQ(lines.size(), 10U + 3 + 10);
    EXPECT_EQ(linesOf("cc").size(), 10U);
    p.params.BlankPartCount = -1;
    EXPECT_EQ(write().size(), 10U + 3);
}

TEST_F(InputsTest, ANamedBlankPartAfterAnUnnamedOneIsWrittenInItsPlace) {
    begin(bendlevData);
    p.blankParts.entries[0] = {.Name = "PART1", .Quantity = 1};
    p.blankParts.entries[2] = {.Name = "PART3", .Quantity = 3};
    p.params.BlankPartCount = 2; // the named parts
    const Texts lines = write();
    EXPECT_EQ(lines.at(0), " 2  500  1  1  0  0  0  0  3 ");
    ASSERT_GE(lines.size(), 4U); // the slide ways come last
    EXPECT_EQ(
        Texts(lines.end() - 4, lines.end() - 1),
        (Texts{"'$''PART1$''$' 1  0 '$' 0  0 ", "'$''$''$' 0  0 '$' 0  0 ", "'$''PART3$''$' 3  0 '$' 0  0 "}));
}

TEST_F(InputsTest, TheComponentRecordDescribesBothEnds) {
    const struct {
        DataVariant variant;
        int firstCode, secondThickness, secondCode;
    } cases[] = {{plainlevData, 2, 10, 2}, {fixlevData, 3, 10, 2}, {bendupData, 3, 30, 1}};
    for (const auto& c : cases) {
        begin(c.variant);
        fillIn();
        Write_PubData_Disk(workDir, p);
        const PubDataRecord record = readPubData(workDir);
        EXPECT_EQ(record.PubHead1Thickness, 30);
        EXPECT_EQ(record.PubHead1Code, c.firstCode);
        EXPECT_EQ(record.PubHead2Thickness, c.secondThickness);
        EXPECT_EQ(record.PubHead2Code, c.secondCode);
        EXPECT_EQ(record.PubScale, 1);
    }
    putLines("hh.dat", {" 5"});
    putLines("sbfl.sj", {" 640"});
    p.shell.ShellThickness = 8.5;
    Write_PubData_Disk(workDir, p);
    EXPECT_EQ(readPubData(workDir), (PubDataRecord{0, 500, 8, 3000, 30, 3, 30, 1, 640, 0, 0.2F, 2, "bs", "ns",
                                                   "bm", "nm", "gs", "name", 3}));
}

TEST_F(InputsTest, TheLayoutScript) {
    begin(plainlevData);
    p.params.NominalDiameter = 600;
    p.baffles.BaffleCutOrientation = 0;
    p.tieRods.TieRodDiameter = 13;
    writeLayoutScript(workDir, p, {100, 240});
    EXPECT_EQ(fromGbk(bytesOf("tzq.scr")),
              "-osnap off\r\nlayer set 5 \r\nline\r\n-100,-282.842712474619\r\n-100,282.842712474619\r\n\r\n"
              "line\r\n100,-282.842712474619\r\n100,282.842712474619\r\n\r\n-osnap int\r\nlayer set 1 \r\n"
              "text 360,0\r30 0 初始换热管数: 240\r\nlayer set 2 \r\ncircle 0,0 6.5\r\nerase l \r\nredraw\r\n"
              "zoom\r\ne\r\n");

    p.params.NominalDiameter = 273;
    p.baffles = {.BaffleCutDistance = 140.1F, .BaffleCutOrientation = 1};
    writeLayoutScript(workDir, p, {.tubes = 38, .tieRods = 4});
    const std::string script = fromGbk(bytesOf("tzq.scr"));
    EXPECT_TRUE(contains(script, "line\r\n0,-140.1\r\n0,-140.1\r\n"));
    EXPECT_TRUE(contains(script, "text 163.800000190735,2.73000001907349\r13.6500000953674 0 初始换热管数: 38\r"
                                 "  初始拉杆数: 4\r\n"));
}

TEST_F(InputsTest, LayoutResultsAreTakenAllOrNone) {
    begin(plainlevData);
    putLines("lgshj.da", {"2", "1 2", "3 4", "120", "1"});
    putLines("zlhb1.da", {"97.5"});
    const Project before = p;
    EXPECT_THROW(takeLayoutResults(workDir, p), Failure);
    EXPECT_EQ(p, before);

    putLines("gbwz1.da", {"60.5, 110"});
    takeLayoutResults(workDir, p);
    EXPECT_EQ(p.tieRods.TieRodCount, 2);
    EXPECT_EQ(p.tubesheet.TubeCount, 120);
    EXPECT_EQ(p.tieRods.BaffleTieRodHoleCount, 1);
    EXPECT_EQ(p.baffles.BaffleCutDistance, 97.5);
    EXPECT_EQ(p.tubesheet.PartitionDistanceL2, 110);

    removeLayoutResults(workDir);
    EXPECT_FALSE(exists("lgshj.da"));
}

} // namespace
} // namespace korvex::exchangers
