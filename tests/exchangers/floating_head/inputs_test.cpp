#include "exchangers/floating_head/inputs/generator_inputs.h"
#include "exchangers/floating_head/inputs/layout_script.h"
#include "sample_project.h"
#include "support/office.h"

namespace korvex::floating_head {
namespace {

class FloatingHeadInputs : public OfficeTest {
protected:
    FtHrqRecord data = sampleProject();

    void write() {
        writeGeneratorInputs(data, PipeSeries::Imperial, installation.WorkDir, [] {});
    }
    /// With "|" between the lines, and "Q" for the commonest text item.
    std::string shortForm(std::string_view file) const {
        return replaceAll(join(linesOf(file), "|"), "'Q235-A$'", "Q");
    }
    void expectFiles(const std::map<std::string, std::string>& files) const {
        for (const auto& [file, content] : files) EXPECT_EQ(shortForm(file), content) << file;
    }
};

TEST_F(FloatingHeadInputs, DescribeTheVessel) {
    write();
    const std::string gasket = " 20 | 3 | 1 |'石棉橡胶板$'|'$'|'JB/T4704-2000$'";
    const std::string top = " 0             0             1 | 0             0             ";
    const std::string rest = "             1             0 | 0             0             0             0 |";
    const std::string fasteners = "'4.8级$','4级$','1$','$','GB6170-86$','JB/T4704-2000$'";
    expectFiles({
        {"fztdp.in", join({gasket, gasket, gasket, gasket}, "|")},
        {"fzt.in",
         " 600 | 2 | 2 |'R'| 0 | 12 | 5800 | 600 | 4900 | 200 | 2 | 25 | 6000 | 1 | 10 | 500 | 10 | 200 | 10 | 0 |"
         " 240 | 260 | 10 | 100 | 10 | 120 | 120 | 50 | 597 |Q| 1 |Q| 50 | 597 | 4 | 12 |'B'| 70 |'16Mn$'|"
         " 630 | 23 | 50 | 50 | 4 | 480 | 10 | 120 | 80 "},
        {"gxgss.da", "'$'| 120 |Q| 80 "},
        {"gqlj.da", " 20 | 20 |'$'|'4.8级$'|'GB6170-86$'|'4级$'"},
        {"ftgx.in",
         " 600 | 10 | 500 | 0 | 2 | 10 | 200 | 0 | 0 | 350 | 60 |Q|Q|Q|Q|Q|'JB4737-95$'| 120 | 120 | 80 "},
        {"pg.in", " 50 | 2 | 200 | 12 | 4 | 597 |Q| 0 | 0 "},
        {"dqls1sl.in", " 0 "},
        {"dqls1.in", " 20 | 120 |Q235-A$|0.71$|0.35$"},
        {"dqls2.in", " 20 | 180 |Q235-A$|1$|0.5$"},
        {"fmgs.in", top + "3             4" + rest + "'$','16Mn$'," + fasteners},
        {"wtgcfl.in", top + "1             5" + rest + "Q,'16Mn$'," + fasteners},
        {"wtgs.in", top + "3             4" + rest + "Q,'16Mn$',Q,'16Mn$'," + fasteners},
        {"aszz.in", " 2 | 0 | 1 | 200 | 0 | 0 |Q|'$'"},
        {"fkt.in", " 600 | 12 | 5800 | 200 | 2 |Q| 600 | 4900 "},
        {"fwtg.in", " 700 | 10 | 100 | 10 | 1 | 180 | 60 | 2 |Q|Q|Q|Q|'JB4737-95$'| 120 | 120 | 0 | 0 "},
        {"wtgjgx.in", "'3/4\"$'|'ZG3/4\"$'|'螺纹$'|'排液口$'|'      $'|'120$'|'$'"},
        {"fktjg2.in",
         " 1 | 108.5 | 100 | .6 | 5 | 150 | 0 | 270 | 0             0 | 200 |'HG20592-97$'|'$'|'GB6170-86$'|"
         " 4 | 8 | 3 |'20$'|'16Mn$'|'Q235-B$'|'4.8级$'|'4级$'|'$'| 5400 |'d$'|'进口$'"},
        {"GPLink.txt",
         "1|'','六角螺栓','4.8级'|'GB6170-86','螺母','4级'|'JB/T4704-2000','','石棉橡胶板','','01273000',3"},
        {"ftg.in", " 480 | 10 | 2 | 10 | 200 | 100 | 600 | 50 | 630 | 20 | 23 | 4 |Q|Q|Q|'16Mn$'| 10 "},
        {"gq.in", "'B'| 600 | 630 | 23 | 20 | 70 |'16Mn$'"},
    });
    EXPECT_EQ(linesOf("fjgs.in").at(23), "'b$'");
    EXPECT_FALSE(exists("fktjg3.in") || exists("fwtgjg1.in"));
}

TEST_F(FloatingHeadInputs, FollowTheFlangesAndTheShellCover) {
    data.mainPara.tubePasses = 4;
    data.body.tubeBox.flange.facing = 1;
    data.body.outCap.flange.standard = 3;
    data.outCapFlangeSpecial = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    data.outCapNozzlesFlanged = 1;
    data.outCapNozzles = {nozzle("e", 3, 2), nozzle("f", 3, 1)};
    write();

    EXPECT_EQ(data.mainPara.tubePasses, 42);
    EXPECT_EQ(linesOf("fzt.in").at(1), " 42 ");
    EXPECT_EQ(linesOf("fmgs.in").at(1), " 0             0             3             1             0 ");
    EXPECT_EQ(linesOf("fwtg.in").front(), " 5 ");
    EXPECT_EQ(linesOf("fwtgjg2.in").at(7), " 90 ");
    EXPECT_EQ(shortForm("nswtgfl.in"), "0,1,2,3,4|5,6,7,8,9,10|13,14,15,11,12");
}

TEST_F(FloatingHeadInputs, DescribeAPlainBundle) {
    write();
    expectFiles({
        {"gbsj.in",
         " 600 | 32 | 50 | 2 | 25 | 188 | 3 | 2 | 1 | 12 | 2 | 1 | 12 | 2 |'C:\\ZqTemp\\E1.pat$'|Q| 20 "},
        {"aadd.da",
         " 600 | 25 | 188 | 2 | 3 | 32 | 1 | 108 | 1000 | 1000 | 2 |'C:\\ZqTemp\\E1.pat'| 1 | 0             0 "},
        {"ftgbsj.in", " 20 | 4 | 200 | 0 "},
        {"gbwz1.da", " 200           200 "},
        {"gs.in",
         " 600 | 2 | 25 | 2.5 | 188 | 6000 | 32 | 3 | 2 |'20$'|'GB/T8163-1987$'| 0 | 50 | 4 | 12 | 0 | 20 |Q|"
         " 18 | 8 |Q| 130 | 400 | 3 | 300 | 2 | 16 |Q| 1 |'GB6170-86$'|'4级$'| 25 | 2.5 |'20$'|"
         " .5 ,-250 |-96 , 250 | 0 | 0 | 0 | 0 | 0 | 0 | 0 "},
        {"jt.inf", "72  1   15                  SS-01-9             SS-01               "},
        {"zlbt.in", "-600 | 32 | 25 | 2 | 3 | 1 | 8 | 12 | 2 | 25 |'C:\\ZqTemp\\E1.pat$'|Q"},
        {"hzlbt.in", " 600 | 32 | 25 | 2 | 3 | 1 | 8 | 12 | 2 |'C:\\ZqTemp\\E1.pat$'|Q"},
        {"pgsc.da", " 188 | 0 "},
        {"rzlb.in", " 560 | 100 "},
        {"hd.in", " 30 | 10 | 50 | 0 |Q| 25 | 30 "},
        {"fszr.in", " 0 "},
    });
}

TEST_F(FloatingHeadInputs, DescribeABundleWithEveryAccessory) {
    BundleBlock& bundle = data.body.bundle;
    data.mainPara = {.diameter = 601, .tubePasses = 6, .tubeDiam = 25, .tubeLen = 6000};
    bundle.tubesheet.groovePos = 24.5;
    bundle.baffles.count = 3;
    bundle.baffles.equalSpacing = 0;
    bundle.tieRods.type = 1;
    bundle.acc.select = {"##40", 1, 1, 1, 1, 1, 1, 1};
    bundle.acc.impingement.nozzle = "c";
    bundle.acc.dummyTubes.sameAsTubes = 0;
    write();

    expectFiles({
        {"gs.in",
         " 601 | 6 | 25 | 2.5 | 188 | 6000 | 32 | 3 | 2 |'20$'|'GB/T8163-1987$'| 0 | 50 | 4 | 12 | 24.5 | 20 |Q|"
         " 3 | 8 |Q| 130 | 400 | 3 | 0 | 300 | 300 | 2 | 16 |Q| 2 | .5 ,-250 |-96 , 250 |"
         " 1 | 250 | 300 | 6 |Q| 299 | 1 | 2 | 560 | 6 |Q| 250 | 500 | 500 | 10 | 100 | 0 | 1 |"
         " 3 | 10 |Q| 500 | 500 | 50 | 1 | 25 | 30 | 10 | 50 | 30 |Q| 2 | 200 | 270 | 6 |Q|"
         " 1 | 2 | 25 | 2 |'20$'|-200 , 0 | 200 , 0 | 1 |Q"},
        {"ftgbsj.in", " 20 | 4 | 25 | 0 "},
        {"pgsc.da", " 188 | 44 "},
        {"fszr.in", " 1 |Q"},
    });
    EXPECT_EQ(linesOf("aadd.da").back(), " 44.5          6 ");
}

TEST_F(FloatingHeadInputs, DescribeTheDocuments) {
    TechDataBlock& tech = data.techData;
    tech.shell.designPress = 2;
    tech.tube.jointEffA = 0.85F;
    tech.weightEmpty = 0.5;
    tech.tube.ndtClassA = "RT";
    tech.rodRows = 2;
    tech.rodMaterials[1] = "16Mn";
    tech.rods[1][0] = "J427";
    data.weldJoints.shellCount = 1;
    data.weldJoints.shell[0] = {"A1", 12, 0.5, 0, "对接"};
    data.mainPara.blankCount = 1;
    BlankPartBlock& parts = data.body.other.blanks;
    parts.name[0] = "铭牌";
    parts.quantity[0] = 3;
    parts.unitWeight[0] = 0.5;
    parts.pos[0] = {10, -20};
    write();

    expectFiles({
        {"btdat0", "'浮头式换热器$'|'$'|'$'|'8080$'|'R$'|'$'|'0$'|'0$'"},
        {"lm.da", " 2 "},
        {"cc",
         "'2.0$','0.0$','0$','$','$','0.0$','0.0$','0.0$','$','$','$','$','$','.5$','0$','0$','0$','$','$'|"
         "'0.0$','0.0$','0$','$','$','0.0$','0.0$','0.0$','$','$'|"
         "'0.0$','0.0$','0.0$','0.85$','0.0$','0.0$','0$','0$','强度胀加密封焊$','$','0$','$','$','0$'|"
         "'$','$','$','$','$','$','$','$','$','RT$','$','$','$','$','$','$','$'|"
         "'$'|'$','16Mn$','$','$','$'|'$','J427$'|'$','$'"},
        {"gxjdt.in", " 0 "},
        {"ktjdt.in", " 1 |'A1$', 12 , .5 , 0 ,'对接$'"},
        {"kjh.in", " 1 | 10 ,-20 ,'$','铭牌$','3$','$','.5$','1.5$','$'"},
    });
}

TEST_F(FloatingHeadInputs, StayWithinTheArraysWhateverTheCountsSay) {
    for (const std::int16_t count : {std::int16_t{-5}, std::int16_t{999}}) {
        BundleBlock& bundle = data.body.bundle;
        bundle.acc.select.dummyTubes = 1;
        bundle.baffles.equalSpacing = 0;
        bundle.baffles.count = bundle.tieRods.count = bundle.acc.dummyTubes.count = bundle.tubesheet.joint =
            count;
        data.body.shell.base.nozzleCount = data.body.shell.flangeTB.facing = data.mainPara.blankCount = count;
        data.techData.rodRows = data.weldJoints.channelCount = count;
        write();
        EXPECT_EQ(linesOf("kjh.in").size(), count < 0 ? 1U : 7U);
        EXPECT_EQ(linesOf("aadd.da").at(7), count < 0 ? "-32000 " : " 108 ");
        EXPECT_EQ(split(linesOf("cc").at(2), ',').size(), 13U);
    }
}

TEST(LayoutScript, DrawsTheCutsAndTellsTheCounts) {
    FtHrqRecord data = sampleProject();
    EXPECT_EQ(layoutScript(data, 188),
              (Texts{"-osnap off", "layer set 5 ", "line -270.3701,130.00 270.3701,130.00 ",
                     "line -270.3701,-130.00 270.3701,-130.00 ", "layer set 1 ",
                     "text 360,6 30 0 初始换热管数量: 188", "text  初始拉杆数量: 2", "layer set 2 ",
                     "circle 0,0 8", "erase l ", "-osnap int", "zoom e"}));

    data.body.bundle.baffles.cutSide = 2;
    const Texts upright = layoutScript(data, 190);
    EXPECT_EQ(upright.at(2) + upright.at(3),
              "line -130,270.3701 -130,-270.3701 line 130,270.3701 130,-270.3701 ");
    EXPECT_EQ(upright.at(6), "layer set 2 ");

    data.body.bundle.baffles.cutDist = 301;
    EXPECT_EQ(layoutScript(data, 188).at(3), "line 301,0 301,0 ");
}

} // namespace
} // namespace korvex::floating_head
