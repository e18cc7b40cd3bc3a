#include "tower_test.h"

namespace korvex::towers {
namespace {

struct FlangeCommands : TowerTest {
    Shown openMainParameters(const Contents& contents) {
        launchWith(contents);
        main.choose("MainData");
        return window("Dztcs");
    }
};

TEST_F(FlangeCommands, PutTheSixthPairIntoTheSecondBlock) {
    const Shown body = openMainParameters({{{7, 1}, "1000"}, {{70, 20}, "kept"}});
    body.click("sbflfs");
    const Shown dialog = window("Flange_Form");
    dialog.pick("Combo1", 0).pick("Combo2", ".6").pick("Combo4", "衬环平面 PII").type("Text2", "6");
    dialog.pick("Combo13", 0).type("Text1", "3").pick("Combo6", "20R").pick("Combo8", "铝");
    dialog.pick("Combo11", 0).pick("Combo12", 1).type("Combo9", "35").type("Combo10", "25");
    for (int pair = 1; pair <= 6; ++pair)
        dialog.type("Distance", numberText(pair * 1000)).click("SpinButton1/up");
    dialog.click("CmOk");
    EXPECT_EQ(body.text("sbflfs"), "6");

    body.click("sbflfs");
    window("Flange_Form").click("CmOk");
    body.click("ztcsx");
    const RecordFile file = saved();
    EXPECT_EQ(fieldsOf(file, 70, 14), (Texts{"6000", ".6", "1", "8", "20R", "铝", "JB/T4707-2000", "35",
                                             "GB/T3077-1999", "25", "JB/T4704-2000", "石棉橡胶", "3", "6"}));
    EXPECT_EQ((Texts{file.text({14, 1}), file.text({15, 1}), file.text({7, 2}), file.text({70, 20})}),
              (Texts{"5000", "", "6", "kept"}));
}

TEST_F(FlangeCommands, StoreTheConnectionPartsAndWriteTheFastenerList) {
    const Shown body = openMainParameters({});
    body.click("gfl_ljj");
    window("DPLink").click("SSCommand2");
    EXPECT_EQ(linesOf("GPLink.Txt"),
              (Texts{"0", "'','六角螺栓',''", "'','螺母',''", "'','','','','01273000',0"}));

    body.click("gfl_ljj");
    window("DPLink")
        .pick("LCmd(4)", "HG20609-97")
        .type("Text(1)", ".5")
        .click("MnORInOption(1)")
        .click("SSCommand1");
    body.click("gfl_ljj");
    window("DPLink").click("SSCommand1");
    EXPECT_EQ(linesOf("GPLink.Txt"),
              (Texts{"1", "'GB/T5782-2000','六角螺栓','Q235-A'", "'GB/T6170-2000','螺母','Q235-A'",
                     "'HG20609-97','金属包覆垫','纯铝板/柔性石墨','RF','01273000',0.5"}));
    body.click("ztcsx");
    EXPECT_EQ(fieldsOf(saved(), 6, 11),
              (Texts{"Q235-A", "GB/T5782-2000", "Q235-A", "GB/T6170-2000", "纯铝板/柔性石墨", "0.5",
                     "HG20609-97", "金属包覆垫", "1", "RF", "2"}));
}

TEST_F(FlangeCommands, WriteTheFastenerListAsTheProjectStoresIt) {
    const Shown body = openMainParameters({});
    const std::string ascii(43, 'A');
    body.click("gfl_ljj");
    window("DPLink").type("LCmd(2)", ascii + "中").click("SSCommand1"); // 45 bytes, where the field has 44
    EXPECT_EQ(linesOf("GPLink.Txt").at(1), "'GB/T5782-2000','六角螺栓','" + ascii + "'");
    body.click("ztcsx");
    EXPECT_EQ(saved().text({6, 1}), ascii);
}

TEST_F(FlangeCommands, AGasketThicknessThatNoFileCanTakeIsRefusedAndTheStoredOneStays) {
    const Shown body = openMainParameters({{{6, 6}, "3"}, {{6, 9}, "1"}});
    const std::pair<const char*, const char*> refusals[] = {
        {"40000", "数值 40000 超出范围（-32768～32767）！"},
        {"-32769", "数值 -32769 超出范围（-32768～32767）！"},
        {"12abc", "厚度(mm)应为数值型数据，请重新输入！"}};
    for (const auto& [thickness, message] : refusals) {
        body.click("gfl_ljj");
        const Shown dialog = window("DPLink");
        dialog.type("Text(1)", thickness).click("SSCommand1");
        EXPECT_EQ(answer().text, message);
        EXPECT_TRUE(dialog.isOpen()) << thickness;
        dialog.click("SSCommand2");
    }
    EXPECT_EQ(linesOf("GPLink.Txt").at(3), "'','','','','01273000',3");
    body.click("ztcsx");
    EXPECT_EQ(saved().text({6, 6}), "3");
}

TEST_F(FlangeCommands, TheConnectionPartsShowTheStoredGasketThicknessWithoutAStandard) {
    const Shown body = openMainParameters({{{6, 6}, "2.5"}, {{6, 8}, "垫片X"}});
    body.click("gfl_ljj");
    const Shown dialog = window("DPLink");
    EXPECT_EQ(dialog.texts({"Text(1)", "Text(0)"}), (Texts{"2.5", "垫片X"}));
    dialog.click("SSCommand1");
    body.click("ztcsx");
    EXPECT_EQ(fieldsOf(saved(), 6, 8).back(), "垫片X");
    EXPECT_EQ(saved().text({6, 6}), "2.5");
}

TEST_F(FlangeCommands, TheConnectionPartsKeepEveryStoredStateThroughCancelTheCloseBoxAndAnUnchangedOk) {
    // Record 6: bolt material and standard, nut material and standard, gasket material, thickness,
    // standard and name, bolt kind, type code, gasket kind.
    const Texts states[] = {
        {"35", "GB/T901-88", "25", "GB/T41-2000", "石棉橡胶板", "3", "HG20606-97", "垫片X", "0", "RF", "1"},
        {"35", "GB/T5782-2000", "25", "GB/T6170-2000", "石棉橡胶板", "3", "JB/T4704-2000", "非金属软垫片", "2",
         "QQ", "1"},
        {"35", "GB/T5782-2000", "25", "GB/T6170-2000", "1234", "4.5", "HG20610-97", "缠绕式垫片", "3", "D",
         "4"},
    };
    for (const Texts& state : states) {
        for (const char* leaving : {"SSCommand2", "close box", "SSCommand1"}) {
            SCOPED_TRACE(state[6] + " " + leaving);
            Contents stored;
            for (int field = 1; field <= 11; ++field) stored.push_back({{6, field}, state[field - 1]});
            const Shown body = openMainParameters(stored);
            body.click("gfl_ljj");
            if (leaving == std::string{"close box"})
                window("DPLink").closeBox();
            else
                window("DPLink").click(leaving);
            body.click("ztcsx");
            Texts expected = state;
            // The fastener list takes a bolt kind of 0 as 1, and so does what OK stores.
            if (leaving == std::string{"SSCommand1"} && expected[8] == "0") expected[8] = "1";
            EXPECT_EQ(fieldsOf(saved(), 6, 11), expected);
        }
    }
}

TEST_F(FlangeCommands, StoreTheSupportAndItsKind) {
    const Shown body = openMainParameters({{{240, 1}, "3.7"}});
    body.click("zzxs2");
    const Shown dialog = window("JSupport_Form").click("Option2").type("Text2", "45").type("Text3", "900");
    dialog.pick("Combo1", 0).pick("Combo2", 0).pick("Combo3", 4).pick("Combo4", "20R").click("Command1");
    body.click("ztcsx");

    const RecordFile file = saved();
    EXPECT_EQ(fieldsOf(file, 240, 9), (Texts{"3", "45", "900", "-1", "5", "2", "20R", "14", "1"}));
    EXPECT_EQ(file.text({7, 4}), "2");
}

TEST_F(FlangeCommands, KeepTheRingsWithinTheirRecords) {
    launchWith({{{8, 1}, "9"}, {{20, 1}, "manhole"}});
    main.choose("Jqq");
    const Shown dialog = window("SsForm").type("Position", "1500.0").click("Instal2").pick("sstyle", "扁钢");
    dialog.type("barThick", "8").type("barWidth", "60").pick("SMaterial", "16Mn").click("CmOk");

    const RecordFile file = saved();
    EXPECT_EQ(fieldsOf(file, 15, 7), (Texts{"1500", "2", "5", "", "16Mn", "60", "8"}));
    EXPECT_EQ((Texts{file.text({8, 1}), file.text({20, 1})}), (Texts{"5", "manhole"}));
}

} // namespace
} // namespace korvex::towers
