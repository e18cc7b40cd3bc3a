#include "support/walk.h"
#include "vessels/upright/vessel_test.h"

namespace korvex::vessels {
namespace {

using namespace std::string_literals;
using VesselRuns = VesselProgramTest;

TEST_F(VesselRuns, AFlatCoverBringsTheChannelSupportAndThenTheBoss) {
    launchWith(devarudeProfile(), {{{11, 7}, "7"},
                                   {{12, 1}, "1000"},
                                   {{12, 2}, "2400.5"},
                                   {{12, 3}, "8.5"},
                                   {{12, 5}, "2"},
                                   {{12, 6}, "9.5"},
                                   {{12, 8}, "8"},
                                   {{12, 9}, "12"},
                                   {{12, 12}, "1"},
                                   {{31, 3}, "2"}});
    installStandIns("Devarude");
    standIn("Devarude", "Assembly3", {{"hh.dat", {"8"}}, {"sbfl.in", {"1160"}}});
    for (const char* stale : {"error", "t.scr", "sbfl.sj"}) putLines(stale, {"1"});
    main.click("RunAcad");
    EXPECT_EQ(takeRuns(),
              (Texts{"DevarudeAssembly1.exe", "DevarudeAssembly2.exe", "DevarudeAssembly3.exe", "Acad.exe"}));
    EXPECT_FALSE(exists("t.scr") || exists("sbfl.sj") || main.visible("Label2"));
    // Kind 2, DN 1000, wall 8, 2400 high, cover 10 of kind 2, cone 12, flange 1160, scale 1/8, fourth sheet.
    EXPECT_EQ(bytesOf("CLbjxx.Pub"),
              "\2\0\xE8\3\x08\0\x60\x09\0\0\x0A\0\2\0\x0C\0\3\0\x88\4\0\0\0\0\0\x3E\4\0"s +
                  std::string(120, ' ') + "\0\0"s);
    EXPECT_EQ(commandsBelow(main, "Component"), (Texts{"Devarude_Exe", "Cgzj_Exe"}));

    standIn("Devarude", "ChannelSupport", {{"error", {"槽钢错误"}}});
    main.choose("Cgzj_Exe").choose("TuYuan_exe");
    EXPECT_EQ(takeRuns(), (Texts{"DevarudeChannelSupport.exe", "DevarudeFlangeBoss.exe", "Acad.exe"}));
    EXPECT_FALSE(main.visible("ErrorList"));
}

TEST_F(VesselRuns, TheAgitatedVesselsKindsAndFlagsAreReadToTheNearestWholeNumber) {
    // Sheet code 1.5 is A1 (2), head kind 1.5 a flat cover (2), lower head 7.5 a cone (8), a stirrer of 1.4
    // is there (1); supports 0.5 and a jacket of 0.4 are not (0), a flange of 0.6 is (1).
    launchWith(devarudeProfile(), {{{11, 7}, "1.5"},
                                   {{12, 1}, "1000"},
                                   {{12, 5}, "1.5"},
                                   {{12, 8}, "7.5"},
                                   {{12, 11}, "0.5"},
                                   {{12, 12}, "1.4"},
                                   {{12, 13}, "0.4"},
                                   {{12, 14}, "0.6"}});
    EXPECT_EQ(commandsBelow(main, "Data_Input"),
              (Texts{"TuQian", "TechData", "MmainData_Input", "Devarude_Input", "FlatCover_Input",
                     "VslFla_Input", "Nozzle_Input"}));
    installStandIns("Devarude");
    standIn("Devarude", "Assembly3", {{"hh.dat", {"8"}}});
    main.choose("Asemble");
    EXPECT_EQ(takeRuns().size(), 4U);
    const std::string record = bytesOf("CLbjxx.Pub");
    EXPECT_EQ(record.substr(12, 2), "\2\0"s) << "the upper head's kind";
    EXPECT_EQ(record.substr(16, 2), "\3\0"s) << "the lower head's class";
    EXPECT_EQ(record.substr(26, 2), "\2\0"s) << "the sheet's place in the list";
    EXPECT_EQ(commandsBelow(main, "Component"), (Texts{"Devarude_Exe", "Cgzj_Exe"}));
}

TEST_F(VesselRuns, AnyStirrerGeneratorsFailureIsListedItemByItem) {
    launch(devarudeProfile());
    installStandIns("Devarude");
    standIn("Devarude", "Stirrer2", {{"ERROR", {" 轴径错误, 层数错误", "\"a, b\""}}});
    main.choose("Devarude_Exe").shoot("errors");
    EXPECT_EQ(takeRuns(), (Texts{"DevarudeStirrer1.exe", "DevarudeStirrer2.exe"}));
    EXPECT_TRUE(main.visible("ErrorList"));
    EXPECT_EQ(main.items("ErrorList"), (Texts{"轴径错误", "层数错误", "a, b"}));
}

TEST_F(VesselRuns, AMissingGeneratorOrScaleIsReportedAndTheProjectStaysUsable) {
    launchWith(devarudeProfile(), {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{31, 3}, "1"}});
    main.choose("Asemble");
    EXPECT_TRUE(contains(answer().text, "DevarudeAssembly1.exe"));
    installStandIns("Devarude");
    main.choose("Asemble");
    EXPECT_TRUE(contains(answer().text, "hh.dat"));
    standIn("Devarude", "Assembly3", {{"hh.dat", {"0"}}});
    main.choose("Asemble");
    EXPECT_TRUE(contains(answer().text, "hh.dat"));

    EXPECT_FALSE(exists("CLbjxx.Pub") || main.visible("Label2") || main.enabled("InletNozl_Exe"));
    change();
    main.choose("SaveFile");
    EXPECT_EQ(bytesOf("V.08"), bytesOf("sb8.08"));
}

TEST_F(VesselRuns, TheSizeThatAStirredVesselsGeneralDrawingLeavesOutIsItsOwnNotTheLastRuns) {
    launchWith(devarudeProfile(), {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 3}, "8"}});
    installStandIns("Devarude");
    standIn("Devarude", "Assembly3", {{"hh.dat", {"10"}}, {"sbfl.in", {"1160"}}});
    main.choose("Asemble");
    EXPECT_EQ(bytesOf("CLbjxx.Pub").substr(18, 2), "\x88\4"s);

    openWith("W", {{{11, 7}, "2"}, {{12, 1}, "1200"}, {{12, 3}, "10"}});
    standIn("Devarude", "Assembly3", {{"hh.dat", {"10"}}});
    main.choose("Asemble");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
    EXPECT_FALSE(exists("sbfl.in"));
    EXPECT_EQ(bytesOf("CLbjxx.Pub").substr(18, 2), "\xBA\4"s) << "1200 + 10, not the last run's 1160";
}

TEST_F(VesselRuns, AStirredVesselsGeneratorThatIsKilledIsListedByNameAndEndsItsChain) {
    launchWith(devarudeProfile(), {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 12}, "1"}, {{31, 3}, "1"}});
    installStandIns("Devarude");
    standIn("Devarude", "Assembly3", {{"hh.dat", {"10"}}});
    standIn("Devarude", "Assembly2", {}, "kill -KILL $$");
    main.choose("Asemble").shoot("killed");
    EXPECT_FALSE(hasMessage()) << "it is listed where the generators' faults are";
    EXPECT_EQ(main.items("ErrorList"), Texts{"程序 DevarudeAssembly2.exe 异常终止，运行没有完成。"});
    EXPECT_TRUE(main.visible("ErrorList"));
    EXPECT_EQ(takeRuns(), (Texts{"DevarudeAssembly1.exe", "DevarudeAssembly2.exe"}));
    EXPECT_FALSE(exists("CLbjxx.Pub") || main.visible("Label2") || main.enabled("InletNozl_Exe"));

    standIn("Devarude", "Assembly2");
    main.choose("Asemble");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
    const std::string record = bytesOf("CLbjxx.Pub");

    // The stirrer's chain of five, and a drawing of one generator.
    const std::pair<const char*, const char*> chains[] = {{"Devarude_Exe", "Stirrer3"},
                                                          {"InletNozl_Exe", "FeedPipe"}};
    for (const auto& [item, key] : chains) {
        standIn("Devarude", key, {}, "kill -KILL $$");
        main.choose(item);
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(main.items("ErrorList"),
                  Texts{"程序 Devarude" + std::string{key} + ".exe 异常终止，运行没有完成。"});
        const Texts runs = takeRuns();
        EXPECT_EQ(runs.back(), "Devarude" + std::string{key} + ".exe") << "and AutoCAD is not started";
        EXPECT_FALSE(main.visible("Label2"));
        standIn("Devarude", key);
        main.choose(item);
        EXPECT_EQ(takeRuns().back(), "Acad.exe") << item << ", since the general drawing was not cut short";
        EXPECT_FALSE(main.visible("ErrorList"));
    }
    EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record);
    change();
    main.choose("SaveFile");
    EXPECT_EQ(bytesOf("V.08"), bytesOf("sb8.08"));
}

TEST_F(VesselRuns, TheVerticalVesselOffersItsComponentsAfterAFailureTooUntilAnotherProjectOpens) {
    launchWith(erectaProfile(), {{{10, 7}, "2"}, {{11, 1}, "800"}, {{12, 2}, "1"}, {{13, 7}, "1"}});
    EXPECT_FALSE(main.enabled("Component"));
    installStandIns("Erecta");
    standIn("Erecta", "Assembly1", {{"error", {"直径错误"}}});
    putLines("sbfl.gs", {"1"});
    main.choose("Asemble");
    EXPECT_EQ(takeRuns(), Texts{"ErectaAssembly1.exe"});
    EXPECT_TRUE(exists("GPLink.txt"));
    EXPECT_FALSE(exists("CLbjxx.Pub") || exists("sbfl.gs"));
    EXPECT_EQ(commandsBelow(main, "Component"), (Texts{"UpHeatExch_Exe", "PreDisNozl_Exe"}));
    // This copy has made no general drawing of the project that succeeded, so nothing goes on yet.
    main.choose("UpHeatExch_Exe");
    EXPECT_EQ(answer().text, "当前项目上次运行总图没有成功，请先重新运行总图。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_FALSE(main.enabled("U_Bolt_Exe"));

    standIn("Erecta", "Assembly1");
    standIn("Erecta", "Assembly3", {{"hh.dat", {"8"}}});
    standIn("Erecta", "Coil", {{"error", {"盘管错误"}}});
    main.choose("Asemble").choose("UpHeatExch_Exe").choose("U_Bolt_Exe").choose("SupportBar3_Exe");
    EXPECT_EQ(takeRuns(),
              (Texts{"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaAssembly3.exe", "Acad.exe",
                     "ErectaCoil.exe", "ErectaUBolt.exe", "Acad.exe", "ErectaSupportBar3.exe", "Acad.exe"}));

    // A rerun that fails leaves the project's own files, which its drawings go on from.
    standIn("Erecta", "Assembly2", {{"error", {"高度错误"}}});
    standIn("Erecta", "Coil");
    main.choose("Asemble");
    EXPECT_EQ(main.items("ErrorList"), Texts{"高度错误"});
    main.choose("UpHeatExch_Exe");
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(takeRuns(), (Texts{"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaCoil.exe", "Acad.exe"}));
    openWith("W", {});
    EXPECT_EQ(main.enabledItems("Drawing"), Texts{});
}

TEST_F(VesselRuns, TheVerticalVesselsLowerHeadTypeIsReadToTheNearestWholeNumber) {
    launch(erectaProfile());
    installStandIns("Erecta");
    standIn("Erecta", "Assembly3", {{"hh.dat", {"8"}}});
    // The stored type, and whether it is a dished or elliptical head (3 to 7), whose class is 1; a cone's is 3.
    const std::pair<const char*, bool> cases[] = {{"7.5", false}, {"8.5", false}, {"6.5", true},
                                                  {"2.6", true},  {"2.5", false}, {"abc", false}};
    for (const auto& [type, dished] : cases) {
        openWith("V", {{{10, 7}, "2"}, {{11, 1}, "800"}, {{11, 7}, type}});
        for (const char* name : {"JOutletData", "OutletNozl_Input", "JVortexData", "Vortex_Input"})
            EXPECT_EQ(main.enabled(name), dished) << name << " " << type;
        main.choose("Asemble");
        EXPECT_EQ(takeRuns().size(), 4U) << type;
        EXPECT_EQ(bytesOf("CLbjxx.Pub").substr(16, 2), dished ? "\1\0"s : "\3\0"s) << type;
    }
}

} // namespace
} // namespace korvex::vessels
