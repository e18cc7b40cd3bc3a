#include "support/walk.h"
#include "vessels/upright/vessel_test.h"

namespace korvex::vessels {
namespace {

using namespace std::string_literals;

class VesselMainRoad : public VesselProgramTest {
protected:
    /// A new project "V" with its title block, and the main-data dialog filled in but still open.
    Shown begin(Profile chosen) {
        launch(std::move(chosen));
        main.click("NewData");
        answerFileDialog("V");
        answer(Answer::Yes);
        change();
        EXPECT_FALSE(main.enabled("RunAcad"));
        main.click("JMainData");
        return window("JMainData_Form")
            .fill({{"Text1", "1000"}, {"Text2", "1200"}, {"Text3", "9.5"}, {"Text4", "8"}, {"Text5", "12"}})
            .click("LowEHATuoFT_Opt")
            .click("Check4");
    }

    /// Saves, leaves and comes back by the recent-file item; then draws with stand-ins.
    void reopenAndDraw() {
        main.click("SaveData").click("ExitProgram");
        const std::string saved = bytesOf("V" + profile.extension);
        EXPECT_EQ(saved.size(), 220'400U);
        for (const std::string& file : {profile.workingCopy, "jbq2.in"s, "GPLink.txt"s}) remove(file);

        launch(profile);
        installStandIns(profile.program);
        standIn(profile.program, "Assembly2", {{"hh.dat", {" 8 "}}});
        main.choose("AppName(1)").press("Ctrl+A").shoot(profile.program);
        EXPECT_EQ(bytesOf(profile.workingCopy), saved);
        EXPECT_EQ(takeRuns().size(), 4U);
    }

    /// Opens each command that is offered, by its button and by its menu item. Returns the buttons.
    Texts walkInputs() const {
        const auto leaveDialog = [] {
            if (hasMessage()) {
                EXPECT_EQ(answer().text, "此种密封类型不存在!");
            } // no flange is stored yet
            const std::string name = modalWindowName();
            window(name).closeBox();
            return name;
        };
        Texts walked;
        for (const auto* rows : {&profile.mainInputs, &profile.componentInputs}) {
            for (const InputRow& row : *rows) {
                if (!main.enabled(row.button)) continue;
                SCOPED_TRACE(row.button);
                main.click(row.button);
                const std::string dialog = leaveDialog();
                walked.push_back(row.button);
                if (row.item.empty()) continue;
                main.choose(row.item);
                EXPECT_EQ(leaveDialog(), dialog);
            }
        }
        return walked;
    }
};

TEST_F(VesselMainRoad, AnAgitatedVesselFromNothingToItsDrawings) {
    begin(devarudeProfile()).click("UpEHATuoFT_Opt").click("Check5").click("Check6").click("Command1");
    main.click("JacketData");
    window("Jacket_Form").fill({{"Text1", "1100"}, {"Text2", "150"}, {"Text3", "8"}}).click("Command1");
    main.click("JGasOutletData");
    window("OutPipe_Form").fill({{"Text1", "v"}, {"Combo1", "20"}, {"Combo2", "图 b"}}).click("Command1");
    main.click("JFlaFittingData");
    window("DPLink").click("SSCommand1");
    const std::string fasteners = bytesOf("GPLink.txt");

    main.choose("Devarude_Input");
    window("Devarude_Form")
        .fill({{"DevarudeLayer", "1"},
               {"DevarudeMat", "碳钢"},
               {"DevarudeStandard", "SB90-278"},
               {"DevarudeDiameter", "500"},
               {"DevarudeDist", "300"},
               {"ShaftDiameter", "60"},
               {"ShaftMat", "45"},
               {"FrameType", "HG21566-95B"},
               {"FrameDiameter", "300"},
               {"OCoupling", "HG21570-95D"},
               {"OCMat", "35"},
               {"SealStandard", "HG21571-92"},
               {"SealType", "2005"},
               {"BPType", "LRS"},
               {"BPDiameter", "300"},
               {"liningm", "Ti"},
               {"Motor", "YB90L-4"},
               {"Supplier", "示例搅拌设备厂"}})
        .click("Rotat2")
        .click("WithB")
        .pick("Drive", 2);
    window("BLD_Form").click("Bserial").fill({{"Power", "1.5"}, {"Rpm", "52"}, {"DType", "B3"}}).click("CmOk");
    window("Devarude_Form").click("CmOk");
    EXPECT_TRUE(main.enabled("Baffle_Input"));

    reopenAndDraw();
    EXPECT_EQ(
        linesOf("jbq2.in"),
        (Texts{" 1000          1700          8             1 ", " 1             2 ", " 60           '45$'",
               "'YB90L-4$'    'BLB1.5-3-29Q$'              1             1 ",
               "'SB90-278$'    500           300 ", "'HG21570-95D$'              '35$'",
               " 300          'HG21566-95B$'               2 ", "'$'", "'2005$'",
               " 3             300          '$'           '$'           '$'", "'Ti$'         'Ti$'", " 0 "}));
    EXPECT_EQ(bytesOf("GPLink.txt"), fasteners);
    // Kind 2, DN 1000, wall 10, 1200 high, head 8 of kind 6, dished 12, size 1010, scale 1/8, second sheet.
    EXPECT_EQ(bytesOf("CLbjxx.Pub"), "\2\0\xE8\3\x0A\0\xB0\4\0\0\x08\0\6\0\x0C\0\1\0\xF2\3\0\0\0\0\0\x3E\2\0"s +
                                         std::string(120, ' ') + "\0\0"s);
    EXPECT_EQ(commandsBelow(main, "Component"), (Texts{"Devarude_Exe", "GasOutlet_Exe"}));
    main.choose("Devarude_Exe");
    EXPECT_EQ(takeRuns().size(), 6U);
}

TEST_F(VesselMainRoad, AVerticalVesselFromNothingToItsDrawings) {
    begin(erectaProfile()).click("Command1");
    main.click("JFlaFittingData");
    window("DPLink").click("SSCommand1");
    const std::string fasteners = bytesOf("GPLink.txt");
    main.choose("SNAKETUBE");
    window("Snake2_Form")
        .fill({{"Text1", "c"},
               {"Combo1", "HG20594"},
               {"Combo8", "80"},
               {"Combo9", "0.6"},
               {"Combo2", "突面"},
               {"Text6", "4"},
               {"Text7", "150"},
               {"Text8", "900"},
               {"Text15", "800"},
               {"Text9", "6"},
               {"Text10", "80"}})
        .click("Command1");
    main.click("JOutletData");
    window("Voutlet_Form")
        .fill({{"sign", "d"},
               {"ISb", "500"},
               {"olength", "700"},
               {"fstandard", "HG20595-97"},
               {"NP", "6.3"},
               {"sface", "凹面"},
               {"ND", "80"},
               {"nthick", "6"}})
        .click("CmOk");

    reopenAndDraw();
    const RecordFile file{installation.WorkDir / "V.02"};
    EXPECT_EQ((Texts{file.text({109, 1}), file.text({103, 1}), file.text({14, 2})}), (Texts{"c", "d", "1"}));
    EXPECT_EQ(bytesOf("GPLink.txt"), fasteners);
    // Kind 2, DN 1000, wall 10, 1200 high, head 8, dished 12, no size, scale 1/8, second sheet.
    EXPECT_EQ(bytesOf("CLbjxx.Pub"),
              "\2\0\xE8\3\x0A\0\xB0\4\0\0\x08\0\1\0\x0C\0\1\0\0\0\0\0\0\0\0\x3E\2\0"s + std::string(122, '\0'));
    EXPECT_EQ(commandsBelow(main, "Component"), Texts{"UpHeatExch_Exe"});
}

TEST_F(VesselMainRoad, EveryCommandOfTheAgitatedVesselOpens) {
    Contents contents{{{12, 1}, "1000"}, {{12, 2}, "1200"}, {{12, 8}, "6"}, {{15, 23}, "1"}};
    for (int flag = 11; flag <= 16; ++flag) contents.push_back({{12, flag}, "1"});
    launchWith(devarudeProfile(), contents);
    EXPECT_EQ(walkInputs().size(), 20U);

    main.choose("SaveFile");
    openWith("W", {{{12, 1}, "1000"}, {{12, 5}, "2"}});
    EXPECT_EQ(walkInputs(),
              (Texts{"JTuQian", "JTechData", "JMainData", "JFlatCoverData", "JNozzleData", "JEmptyData"}));
}

TEST_F(VesselMainRoad, EveryCommandOfTheVerticalVesselOpens) {
    Contents contents{{{11, 1}, "1000"}, {{11, 2}, "1200"}, {{11, 7}, "6"}};
    for (int flag = 10; flag <= 13; ++flag) contents.push_back({{11, flag}, "1"});
    launchWith(erectaProfile(), contents);
    EXPECT_EQ(walkInputs().size(), 20U);
}

} // namespace
} // namespace korvex::vessels
