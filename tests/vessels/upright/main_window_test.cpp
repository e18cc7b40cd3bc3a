#include "support/walk.h"
#include "vessels/upright/vessel_test.h"

namespace korvex::vessels {
namespace {

using VesselWindow = VesselProgramTest;

TEST_F(VesselWindow, TheAgitatedVesselsCommandsFollowTheOpenProject) {
    launchWith(devarudeProfile(), {{{11, 7}, "2"},
                                   {{12, 1}, "1000"},
                                   {{12, 5}, "2"},
                                   {{12, 13}, "1"},
                                   {{12, 15}, "4"},
                                   {{15, 23}, "1.0"}});
    EXPECT_EQ(commandsBelow(main, "Data_Input"),
              (Texts{"TuQian", "TechData", "MmainData_Input", "Jacket_Input", "FlatCover_Input", "Baffle_Input",
                     "WeldDetail_Input", "Nozzle_Input", "SteamInlet_Input", "GasOutlet_Input"}));
    EXPECT_FALSE(main.enabled("JComSightData"));
    EXPECT_TRUE(main.enabled("RunAcad"));

    openWith("W", {{{12, 1}, "1000"}, {{15, 23}, "2"}});
    EXPECT_EQ(commandsBelow(main, "Data_Input"),
              (Texts{"TuQian", "TechData", "MmainData_Input", "Nozzle_Input", "ManHole_Input", "HandHole_Input",
                     "InletNozl_Input", "PreDisNozl_Input", "SightHole_Input"}));
    EXPECT_EQ(commandsBelow(main, "Drawing"), Texts{"Devarude_Exe"}) << "this project has no title block";
    change();
    EXPECT_TRUE(main.enabled("Asemble") && main.enabled("RunAcad"));
}

TEST_F(VesselWindow, OnlyADishedBottomTakesAnOutletPipeAndAVortexBreaker) {
    launch(erectaProfile());
    for (const int type : {2, 3, 7, 8}) {
        openWith("V", {{{11, 7}, numberText(type)}});
        for (const char* name : {"JOutletData", "OutletNozl_Input", "JVortexData", "Vortex_Input"})
            EXPECT_EQ(main.enabled(name), type == 3 || type == 7) << name << type;
    }
}

TEST_F(VesselWindow, TheVerticalVesselsFlagsAreReadToTheNearestWholeNumber) {
    // A support flag of 0.5 and a connection-part flag of 0.4 are none; a flange of 0.6 and 2.5 welds are.
    launchWith(erectaProfile(), {{{11, 10}, "0.5"}, {{11, 11}, "0.6"}, {{11, 12}, "2.5"}, {{11, 13}, "0.4"}});
    EXPECT_EQ(commandsBelow(main, "Main_Data"),
              (Texts{"TuQian", "TechData", "MmainData_Input", "VslFla_Input", "WeldDetail_Input"}));
    EXPECT_FALSE(main.enabled("JSupportData") || main.enabled("JFlaFittingData"));
    EXPECT_TRUE(main.enabled("JVslFlangeData") && main.enabled("JWeldDetailData"));
}

TEST_F(VesselWindow, TheHoverCaptionFollowsThePointer) {
    launchWith(erectaProfile(), {});
    main.point("JEmptyData").tick("Timer1").shoot("hover");
    EXPECT_EQ(main.text("Label1"), "空件号数据");
    main.point("ExitProgram").tick("Timer1");
    EXPECT_EQ(main.text("Label1"), "退出立式容器");
    EXPECT_TRUE(main.visible("Label1"));
    main.point();
    EXPECT_FALSE(main.visible("Label1") || main.enabled("Timer1"));
}

TEST_F(VesselWindow, HelpAndTheAboutBoxOpen) {
    putBytes("C:\\Korvex\\Help\\夹套容器.HLP", "");
    launch(devarudeProfile());
    main.choose("HELP1").choose("AboutKorvex");
    window("About_Korvex").click("Exit");
    EXPECT_EQ(takeHelpShown(), Texts{"夹套容器.HLP"});
}

} // namespace
} // namespace korvex::vessels
