#include "towers/tower_test.h"

namespace korvex::towers {
namespace {

class TowerDrawings : public TowerTest {
protected:
    void assemble(const Contents& contents, const Profile& chosen = traylaProfile()) {
        launchWith(contents, chosen);
        main.choose("Assemble_Lbj_Dat");
        EXPECT_EQ(takeRuns(), Texts{chosen.program + "Stage2.exe"});
    }

    /// Chooses the last drawing on offer until there is none, and tells which generators ran.
    std::string walk(const std::string& submenu) {
        while (main.enabled(submenu) && !main.enabledItems(submenu).empty())
            main.choose(main.enabledItems(submenu).back());
        Texts runs = takeRuns();
        std::erase(runs, "Acad.exe");
        return replaceAll(join(runs, " "), ".exe", "");
    }
};

TEST_F(TowerDrawings, ADoublePassTrayDrawsThePlatesThatItsGeneratorNames) {
    installStandIns("Trayla");
    const std::string start =
        "SideTray SideCalculation|SideCalculation1.in|SideCalculation1.out|SideCalculation1.tdk "
        "SideAssembly1 SideAssembly2 SideSupports SidePan SideWeir SideUpperDowncomer "
        "SideLowerDowncomer SideEdgePlate SideEdgePlate SideChannelPlate";
    const struct {
        const char *values, *rest;
        bool staysOpen;
    } cases[] = {
        {"0,0,0", "", true},
        {"1,1,0", " SidePlate1 SidePlate2", false},
        {"0,1,2", " SidePlate2 SideCutPlate1 SideCutPlate1", false},
        {"1,0,3", " SidePlate1 SideCutPlate1 SideCutPlate2 SideCutPlate2", false},
        {" 0   0   4 ", " SideCutPlate1 SideCutPlate2 SideCutPlate2 SideCutPlate1", false},
    };
    for (const auto& [values, rest, staysOpen] : cases) {
        standIn("Trayla", "SideTray", {{"Lbj47.Qzl", {values}}});
        assemble({{{9, 4}, "1"}});
        EXPECT_EQ(walk("Lbj47_LBjt"), start + rest);
        EXPECT_EQ(main.enabled("Lbj47_LBjt"), staysOpen);
    }
}

TEST_F(TowerDrawings, AMissingExchangeFileStopsTheChainWhereItIs) {
    installStandIns("Trayla");
    assemble({{{9, 3}, "1"}});
    putLines("Lbj48.Qzl", {"1,0,0"}); // an earlier chain's, perhaps of another project
    main.choose("Cgcz2");
    EXPECT_TRUE(contains(answer().text, "Lbj48.Qzl"));
    EXPECT_EQ(takeRuns(), Texts{"CentreTray.exe"});
    EXPECT_TRUE(main.enabled("Cgcz2"));
}

TEST_F(TowerDrawings, ASinglePassTrayBranchesOnItsSupports) {
    installStandIns("Trayla");
    for (const auto& [values, rest] : {std::pair{"0,0,0,1,0", "TraySupports1 SupportAngle"},
                                       std::pair{"0,0,0,2,0", "TraySupports2 ReceivingPan1 WeirPlate"},
                                       std::pair{"0,0,0,2,.01", "TraySupports2 ReceivingPan2 WeirPlate"}}) {
        putLines("SupportParts.dat", {values});
        assemble({{{9, 2}, "1"}});
        EXPECT_EQ(walk("DLTP_LBjt"), std::string{"SinglePassAssembly TrayPlate "} + rest);
    }
}

TEST_F(TowerDrawings, ThePackedTowersChainsDependOnItsDiameter) {
    installStandIns("Packon1");
    assemble({{{7, 1}, "2199"}, {{7, 4}, "1"}, {{139, 11}, "2"}, {{9, 7}, "1"}, {{9, 8}, "1"}},
             packon1Profile());
    EXPECT_EQ(walk("QUZO_LBjt"), "SkirtAssembly BaseRing2");
    EXPECT_EQ(walk("TLYB_lbjt"), "HoldDownAssembly");
    EXPECT_EQ(walk("Tlsb_lbjt"), "SupportGrid");

    assemble({{{7, 1}, "2401"}, {{9, 6}, "1"}, {{9, 7}, "1"}, {{9, 8}, "1"}, {{9, 9}, "1"}}, packon1Profile());
    EXPECT_EQ(walk("TLYB_lbjt"), "HoldDownAssembly HoldDownParts");
    EXPECT_EQ(walk("Tlsb_lbjt"), "LargeGridAssembly LargeGridParts");
    EXPECT_EQ(walk("Bwb_lbjt"),
              "InjectionPlateAssembly LargeDevelopedView InjectionPlateBeam InjectionPlateLug");

    standIn("Packon1", "DistributorTray1", {{"Ytfpp.Lin", {}}});
    standIn("Packon1", "DistributorTray2", {{"Ytfpp.Tp3", {}}});
    standIn("Packon1", "DistributorTray3", {}, "rm Ytfpp.Lin");
    EXPECT_EQ(walk("Ytfpp_lbjt"),
              "Ytfpp DistributorPlateParts DistributorTray1 DistributorTray2 DistributorTray3");
}

} // namespace
} // namespace korvex::towers
