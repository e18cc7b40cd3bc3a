#include "dovi_test.h"
#include "support/failing_calls.h"
#include "vessels/horizontal/component_commands.h"
#include "vessels/horizontal/outlet_editor.h"
#include "vessels/horizontal/vortex_editor.h"

namespace korvex::dovi {
namespace {

// None of their diameters and walls is the catalogue's.
constexpr auto inlet = "a,700,111,7,100,100,58,5,150,50,900,HG20593-97,1.6,5,-3,8,20R,坡口形式 C,16Mn,10";
constexpr auto coil = "e,f,150,-200,800,33,4,5,90,HG20593-97,25,1,1,380,6,20R,10,16Mn,进,出,2,非标准补强圈";
constexpr auto shellOutlet = "b,300,120,5,150,109,6,HG20593-97,100,1.6,1,10,16Mn";
constexpr auto headOutlet = "c,200,900,100,58,4,HG20594-97,50,1,1,10,20,-2,8,20R,1";
constexpr auto nearHeadOutlet = "d,950,100,900,58,4,HG20593-97,50,0.6,5,10,20,380,8,20R,3";

TEST_F(Dovi, BrowsingStoredComponentsChangesNothing) {
    launchWith({{12, row("0,0,0,1,0,1,0,0")},
                {13, row("0,0,0,1,1,0,0,2,1,1")},
                {170, row(inlet)},
                {69, row(coil)},
                {120, row(shellOutlet)},
                {65, row(headOutlet)},
                {125, row(nearHeadOutlet)},
                {140, row("500,2,11,,,50x50x5,16Mn")},
                {141, row("900,1,5,8,60,,20")},
                {145, row("3,900,20,铭牌,T1,1.5,2,钢,注")},
                {11, row("0,0,0,0,0,0,0,0")}});
    const std::string before = bytesOf("t.01");
    EXPECT_EQ(enter("LBJ_1(6)", "Tjliao").text("Text10"), "200");
    window("Tjliao").click(save);
    EXPECT_TRUE(enter("LBJ_1(9)", "Snake_Frm").checked("Option2"));
    window("Snake_Frm").click("cmd4");
    enter("LBJ_1(8)", "Outg").focus("Cmb3").click(next).click(next).click(next).click(save);
    EXPECT_EQ(enter("LBJ_1(7)", "JQ").texts({"Cmb1", "Lb2"}), (Texts{"反等边角钢", "型钢型号 "}));
    window("JQ").click(next).click(save);
    EXPECT_EQ(enter("LBJ_1(10)", "FrmKJH").picture("Fpicture"), "void22.bmp");
    window("FrmKJH").click("Record").click(save);
    main.choose("SaveFile");
    EXPECT_TRUE(bytesOf("t.01") == before);
}

TEST_F(Dovi, ARingBelowPositionOneIsShownAndKeptAsStored) {
    const std::string first = "500,2,11,,,50x50x5,16Mn", second = "0.5,1,5,8,60,,20",
                      third = ",2,5,10,80,,Q235-B";
    launchWith({{13, row("0,0,0,0,0,0,0,3")}, {140, row(first)}, {141, row(second)}, {142, row(third)}});
    const Shown rings = enter("LBJ_1(7)", "JQ").click(next);
    EXPECT_EQ(rings.texts({"Text1", "Cmb1", "Text2", "Text3", "Cmb2"}),
              (Texts{"0.5", "扁钢", "8", "60", "20"}));
    EXPECT_TRUE(rings.checked("Instal1"));
    rings.click(next);
    EXPECT_EQ(rings.texts({"Text1", "Text2", "Text3", "Cmb2"}), (Texts{"", "10", "80", "Q235-B"}));
    EXPECT_TRUE(rings.checked("Instal2"));
    rings.click(next).click(next).click(save);
    EXPECT_EQ(saved(140, 7), first);
    EXPECT_EQ(stored(141, 7), second);
    EXPECT_EQ(stored(142, 7), third);
}

TEST_F(Dovi, ARingRefusesATypedSizeBeyondASingleAndStoresNothing) {
    const std::string ring = "500,1,5,8,60,,20";
    launchWith({{13, row("0,0,0,0,0,0,0,1")}, {140, row(ring)}});
    const Shown rings = enter("LBJ_1(7)", "JQ");
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        const std::string shown = rings.text(box);
        for (const auto& [text, number] : {std::pair{"1e40", "1E+40"}, {"-1e400", "-1E+400"}}) {
            rings.type(box, text).click(save);
            EXPECT_EQ(answer().text,
                      std::string{"数值 "} + number + " 超出范围（-3.402823E+38～3.402823E+38）！")
                << box;
        }
        rings.type(box, shown);
    }
    rings.click(cancel);
    EXPECT_EQ(saved(140, 7), ring);
}

TEST_F(Dovi, ABlankPartsPlaceRefusesATypedSizeBeyondASingleAndStoresNothing) {
    launchWith({});
    main.choose("SaveFile");
    const std::string before = bytesOf("t.01");
    const Shown parts = enter("LBJ_1(10)", "FrmKJH");
    parts.pick("Cmb1", 4).type("LJ1(2)", "名");
    for (const char* box : {"LJ1(0)", "LJ1(1)"}) {
        for (const auto& [text, number] :
             {std::pair{"1e40", "1E+40"}, {"-1e40", "-1E+40"}, {"1e400", "1E+400"}}) {
            parts.type(box, text).click(save);
            EXPECT_EQ(answer().text,
                      std::string{"数值 "} + number + " 超出范围（-3.402823E+38～3.402823E+38）！")
                << box;
        }
        parts.type(box, "");
    }
    parts.closeBox();
    main.choose("SaveFile");
    EXPECT_TRUE(bytesOf("t.01") == before);
}

TEST_F(Dovi, AListThatTheDiskCannotTakeStaysOnScreenToBeStoredAgain) {
    const std::string ring = "500,2,11,,,50x50x5,16Mn";
    launchWith({{13, row("0,0,0,0,0,0,0,1")}, {140, row(ring)}});
    const Shown rings = enter("LBJ_1(7)", "JQ").type("Text1", "700");
    withFailingEnd(EndOfWrite::Sync, ENOSPC, installation.WorkDir / "$$$.01", [&] {
        rings.click(save);
        EXPECT_EQ(answer().text, "无法写入文件 C:\\ZqTemp\\$$$.01：磁盘已满。");
    });
    EXPECT_EQ(window("JQ").text("Text1"), "700");
    window("JQ").click(cancel);
    EXPECT_EQ(saved(140, 7), ring); // nothing of the failed store

    enter("LBJ_1(7)", "JQ").type("Text1", "700");
    withFailingEnd(EndOfWrite::Sync, ENOSPC, installation.WorkDir / "$$$.01", [&] {
        window("JQ").click(save);
        answer();
    });
    window("JQ").click(save);
    EXPECT_EQ(saved(140, 7), "700,2,11,,,50x50x5,16Mn");
}

// An entry that is stored without a standard is no less stored.
TEST_F(Dovi, AnEntryWithoutAStandardIsShownAndKeptAsStored) {
    const Records entries{{171, row("b,800,121,8,90,80,45,4,140,40,700,,2.5,1,0,0,Q235-A,无补强圈,20,Q235-B")},
                          {121, row("e,400,130,6,160,114,7,,100,2.5,1,20,Q235-A")},
                          {44, row("k,m,0,300,32,3,160,20,,20,4.0,5,,10,40,550,0,20,23.26,0,1,1")},
                          {81, row("b,0,90,1500,0,57,3.5,120,0,0,,50,2.5,1,0,0,Q235-B,10,20,出料口,1,0")}};
    const std::string gauge =
        "g,h,0,200,25,2.5,150,10,HG20595,20,4.0,5,HG21589.1-95,10,40,550,0,20,23.26,0,1,1";
    const std::string nozzle = "a,0,180,900,0,108,4,150,0,0,HG20593-97,100,1.6,5,0,0,Q235-A,20,16Mn,进料口,1,0";
    Records records = entries;
    records.merge(Records{{11, row("0,0,0,0,0,0,0,2")},
                          {13, row("2,0,0,2,0,0,0,0,0,2")},
                          {170, row(inlet)},
                          {120, row(shellOutlet)},
                          {43, row(gauge)},
                          {80, row(nozzle)}});
    launchWith(records);
    const Shown inlets = enter("LBJ_1(6)", "Tjliao").click(next);
    EXPECT_EQ(inlets.texts({"Text1", "Text9", "Cmb1"}), (Texts{"b", "800", ""}));
    inlets.click(next).click(save);
    const Shown outlets = enter("LBJ_1(8)", "Outg").click(next);
    EXPECT_EQ(outlets.texts({"SX1(0)", "SX1(1)", "Cmb1"}), (Texts{"e", "400", ""}));
    outlets.click(next).click(save);
    enter("LBJ_1(5)", "FTymj").click(next).click(next).click(save);
    enter("LBJ_1(1)", "Gpipe").click(next).click(next).click(save);

    main.choose("SaveFile");
    EXPECT_EQ(stored(170, 20), inlet);
    EXPECT_EQ(stored(120, 13), shellOutlet);
    EXPECT_EQ(stored(43, 22), gauge);
    EXPECT_EQ(stored(80, 22), nozzle);
    for (const auto& [number, fields] : entries)
        EXPECT_EQ(stored(number, std::ssize(fields)), join(fields, ","));
}

TEST_F(Dovi, SightGlassesAndGaugesOnTheRightHeadStayThere) {
    launchWith({{12, row("0,0,0,0,1,0,0,1")},
                {67, row("s,0,0,300,HGJ501-86,80,10,1,0,0,,4,0,1")},
                {73, row("g,h,0,200,25,2.5,150,10,HG20595,20,4.0,5,HG21589.1-95,10,40,550,0,20,23.26,0,2")}});
    enter("LBJ_1(4)", "YMirror_Form").click("Command3");
    enter("LBJ_1(5)", "FTymj").click(save);
    EXPECT_EQ(saved(12, 8), "0,0,0,0,1,0,0,1");
    EXPECT_EQ(stored(67, 14), "s,0,0,300,HGJ501-86,80,10,1,0,0,,4,0,1");
    EXPECT_EQ(stored(73, 22),
              "g,h,0,200,25,2.5,150,10,HG20595,20,4.0,5,HG21589.1-95,10,40,550,0,20,23.26,0,2,2");
}

TEST_F(Dovi, AManholeGoesToTheRecordsOfItsZone) {
    const std::string kind = "HG21517-95,450,1,1,0,VIII,-3,10,20R,270,";
    const std::string gasket = ",RFVIII(A.O)B 450-1.0$,$,石棉橡胶板垫片,耐油型,-,B型盖";
    const std::string onShell = "M2,.5,90,1200," + kind + "2,3,4" + gasket;
    launchWith({{11, row("0,1")},
                {13, row("0,1")},
                {31, row("M1,0,45,300," + kind + "5,3,0" + gasket)},
                {100, row(onShell)}});
    enter("LBJ_1(2)", "ymanhole_Form").pick("List1", 0).pick("Cmb6", "右封头");
    window("ymanhole_Form")
        .fill({{"Cmb7", "封头下面"}, {"Text4", "250"}, {"Text11", "8"}, {"Cmb10", "16MnR"}})
        .click("Command3");

    EXPECT_EQ(saved(61, 23), "M1,0,45,300,HG21517-95,450,1,1,250,VIII,-3,8,16MnR,270,5,3,2" + gasket);
    EXPECT_EQ(stored(100, 23), onShell);
    EXPECT_EQ(stored(11, 3) + '/' + stored(12, 3) + '/' + stored(13, 3), "0,0,0/0,1,0/0,1,0");
}

TEST_F(Dovi, HandholesKeepTheirOwnRecordsAndCounts) {
    const auto handhole = [](const std::string& number, const std::string& place) {
        return number + ",0,90,400,HG 21602-1999,150,10,1,180,不锈钢,320,6,20R,90," + place + ",,,,000,000,000";
    };
    // The zone, not the stored code, says where an opening lies.
    launchWith({{11, row("0,0,1")},
                {12, row("0,0,1")},
                {13, row("0,0,1")},
                {33, row(handhole("H1", "4,0,4"))},
                {63, row(handhole("H2", "5,0,0"))},
                {110, row(handhole("H3", "1,0,0"))}});
    enter("LBJ_1(3)", "ymanhole_Form").click("Command3");

    EXPECT_EQ(saved(33, 23), handhole("H1", "4,0,0"));
    EXPECT_EQ(stored(63, 23), handhole("H2", "5,0,2"));
    EXPECT_EQ(stored(110, 23), handhole("H3", "1,0,4"));
    EXPECT_EQ(stored(11, 3) + '/' + stored(12, 3) + '/' + stored(13, 3), "0,0,1/0,0,1/0,0,1");
}

TEST_F(Dovi, AnInletNeedsRisingLengthsAndFollowsItsDn) {
    launchWith({});
    const Shown dialog = enter("LBJ_1(6)", "Tjliao").click(save);
    EXPECT_EQ(answer().text, "小管伸出长度H mm\n数据错误! 小管长度太短");
    dialog.fill({{"Text8", "100"}, {"Text4", "150"}, {"Text5", "150"}}).click(save);
    EXPECT_EQ(answer().text, "小管总长度 L mm\n数据错误! 小管总长度太短");
    dialog.pick("Cmb9", 3).pick("Cmb4", "100");
    EXPECT_EQ(dialog.texts({"Text7", "Text10"}), (Texts{"108", "200"}));
    dialog.pick("Cmb4", "40");
    EXPECT_EQ(dialog.texts({"Text7", "Text10", "Text11"}), (Texts{"45", "0", "0"}));
    dialog.closeBox();
    EXPECT_FALSE(main.checked("LBJ_1(6)"));
}

TEST_F(Dovi, AnInletRefusesALengthBeyondRangeBeforeItComparesTheLengths) {
    launchWith({});
    const Shown dialog =
        enter("LBJ_1(6)", "Tjliao").fill({{"Text8", "100"}, {"Text4", "150"}, {"Text5", "300"}});
    for (const char* box : {"Text8", "Text4", "Text5"})
        for (const auto& [typed, shown] : numbersBeyondRange) {
            SCOPED_TRACE(std::string{box} + ' ' + shown);
            const std::string before = dialog.text(box);
            dialog.type(box, typed).click(save);
            EXPECT_EQ(answer().text, beyondSingle(shown));
            dialog.type(box, before);
        }
    dialog.closeBox();
    EXPECT_FALSE(main.checked("LBJ_1(6)"));
}

TEST_F(Dovi, TheCoilMovesToTheOtherHead) {
    launchWith({{12, row("0,0,0,0,0,1")}, {69, row(coil)}});
    enter("LBJ_1(9)", "Snake_Frm").click("Option1").click("cmd4");
    EXPECT_EQ(saved(39, 22), coil);
    EXPECT_EQ(stored(11, 6) + '/' + stored(12, 6), "0,0,0,0,0,1/0,0,0,0,0,0");
}

TEST_F(Dovi, TheCoilRefusesATypedNumberBeyondASingleAndStoresNothing) {
    launchWith({{12, row("0,0,0,0,0,1")}, {69, row(coil)}});
    const Shown dialog = enter("LBJ_1(9)", "Snake_Frm");
    const std::pair<std::string, std::string> typed[] = {
        {"1e40", "1E+40"}, {"1e400", "1E+400"}, {"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
    for (const char* box :
         {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"}) {
        const std::string shown = dialog.text(box);
        for (const auto& [text, number] : typed) {
            dialog.type(box, text).click("cmd4");
            EXPECT_EQ(answer().text, "数值 " + number + " 超出范围（-3.402823E+38～3.402823E+38）！") << box;
            EXPECT_TRUE(dialog.isOpen()) << box;
        }
        dialog.type(box, shown);
    }
    dialog.click("Cmd5");
    EXPECT_EQ(saved(69, 22), coil);
}

TEST_F(Dovi, AStoredCoilWithoutAStandardIsShownAndKeptAsStored) {
    const std::string blankStandard = "g,h,160,-300,700,38,5,3,100,,32,1.6,1,0,0,20R,10,16Mn,进,出,1";
    launchWith({{11, row("0,0,0,0,0,1")}, {39, row(blankStandard)}});
    const Shown dialog = enter("LBJ_1(9)", "Snake_Frm");
    EXPECT_EQ(dialog.texts({"Text1", "Text2", "Text5", "Cmb1"}), (Texts{"g", "h", "38", ""}));
    dialog.click("cmd4");
    EXPECT_EQ(saved(39, 21), blankStandard);
}

TEST_F(Dovi, AZoneTakesNoMoreThanItsRecords) {
    launchWith({{12, row("0,0,0,2")}, {65, row(headOutlet)}, {66, row(headOutlet)}});
    const Shown outlets = enter("LBJ_1(8)", "Outg").click("Record").click("ARW(3)").click(save);
    EXPECT_EQ(answer().text, "右封头上的出料管最多只能输入2个!");
    outlets.click("OptZZ(0)").click(save);
    EXPECT_EQ(saved(35, 16), "c,200,900,100,58,4,HG20594-97,50,1,1,10,20,-2,8,20R,0");

    const Shown parts = enter("LBJ_1(10)", "FrmKJH").type("LJ1(0)", "801").click(save);
    EXPECT_EQ(answer().text, "定位尺寸 c \n数据错误! 输入的尺寸>筒体的半径");
    parts.type("LJ1(0)", "800").click("Record").click("Record").click(next).click(next).click(save);
    EXPECT_EQ(answer().text, "左封头上的空件号最多只能输入2个!");
    parts.pick("Cmb1", 4).type("LJ1(2)", "右").click(save);
    EXPECT_EQ(saved(41, 3), "0,800,0");
    EXPECT_EQ(stored(71, 4), "4,,,右");
}

TEST(OutletCheck, NamesTheLeastOrGreatestLength) {
    using enum OutletType;
    const auto check = [](OutletType type, const char* position, const char* first, const char* second) {
        const OutletPipe pipe{{.dn = "100", .diameter = "57"}, type, "", position, first, second, position};
        return checkOutletPipe(pipe, 1600).value_or("");
    };
    EXPECT_EQ(check(OnShell, "109", "", ""), "出料管下端外经必须大于出料管直径\n最小直径=110");
    EXPECT_EQ(check(OnShell, "110", "", ""), "");
    EXPECT_EQ(check(OnHead, "800", "501", "100"), "出料管安装半径必须小于筒体半径！\n筒体半径=800");
    EXPECT_EQ(check(OnHead, "799", "500", "100"), "出料管总长度太小！\n最小长度=500");
    EXPECT_EQ(check(OnHead, "799", "501", "100"), "");
    EXPECT_EQ(check(NearHead, "913", "100", "500"), "出料管安装半径太小！\n最小安装半径=914");
    EXPECT_EQ(check(NearHead, "914", "100", "499"), "出料管总长度太小！\n最小长度=500");
    EXPECT_EQ(check(NearHead, "914", "100", "500"), "");
    EXPECT_THROW(check(OnHead, "799", "1e400", "100"), Failure); // beyond range, not too short
    EXPECT_THROW(check(NearHead, "-1e400", "100", "500"), Failure);
}

TEST_F(Dovi, VortexBreakersStartFromTheTickedNozzles) {
    const std::vector<BottomNozzle> nozzles{{"a", "100", "", "500", "180", "0"},
                                            {"b", "201", "", "900", "180", "50"},
                                            {"c", "80", "", "1500", "180", "0"}};
    const auto editing = start([&] { return editVortexBreakers(installation, {}, nozzles, 2); });
    const Shown chooser = window("Gpff").click("Check1(0)").click("Check1(1)").click("Check1(2)");
    EXPECT_EQ(answer().text, "防涡流挡板最多只能输入2个!");
    chooser.click("Command1");

    const Shown dialog = window("gfwdb_form");
    EXPECT_EQ(dialog.picture("gfwpic"), "gfwdb5.Bmp");
    EXPECT_FALSE(dialog.enabled("Text5"));
    EXPECT_EQ(dialog.click("Command6").text("Bh"), "1 (X)");
    EXPECT_EQ(dialog.click("Command4").picture("gfwpic"), "gfwdb4.Bmp");
    dialog.type("Text6", "9.5").click("Command1");
    EXPECT_EQ(answer().text, "防涡流挡板宽度 mm不能为 0");
    dialog.type("Text6", "10").click("Command1");
    EXPECT_EQ(editing.result(), (VortexRecs{{900, 180, 201, 2, 50, 10, ""}}));
}

TEST_F(Dovi, AVortexBreakerIsFiledForASavedBottomNozzle) {
    putProject("t.01", {{13, {"2"}},
                        {80, row("a,0,179.9,500,0,57,4,150,0,0,HG20593-97,50")},
                        {81, row("b,0,180,900,0,108,4,150,50,0,HG20593-97,100")},
                        {82, row("uncounted,0,180")}});
    Project project{.installation = installation, .records = RecordFile{installation.WorkDir / "t.01"}};
    project.counts.LoadZoneCounts(project.records);
    const auto entering = start([&] { return enterVortexBreakers(project), true; });
    window("Gpff").click("Check1(0)").click("Command1");
    window("gfwdb_form").fill({{"Text6", "12.5"}, {"Combo7", "20R"}}).click("Command1");
    ASSERT_TRUE(entering.result());

    project.saveTo(installation.WorkDir / "t.01");
    EXPECT_EQ(project.bottomNozzles().size(), 1U);
    EXPECT_EQ(stored(130, 7), "900,180,100,2,50,12.5,20R");
    EXPECT_EQ(stored(13, 6), "2,0,0,0,0,1");
}

TEST_F(Dovi, AStoredShellNozzleCountIsReadToTheNearestWholeNumber) {
    // 1.5 nozzles are two, and the second is at the bottom.
    putProject("t.01", {{13, {"1.5"}}, {80, row("a,0,179.9,500")}, {81, row("b,0,180,900")}});
    Project project{.installation = installation, .records = RecordFile{installation.WorkDir / "t.01"}};
    project.counts.LoadZoneCounts(project.records);
    const auto entering = start([&] { return enterVortexBreakers(project), true; });
    EXPECT_EQ(window("Gpff").text("Check1(0)"), "b");
    window("Gpff").closeBox();
    window("gfwdb_form").closeBox();
    EXPECT_TRUE(entering.result());
}

TEST_F(Dovi, AnOutletChangesItsType) {
    launchWith({{13, row("0,0,0,1")}, {120, row(shellOutlet)}});
    enter("LBJ_1(8)", "Outg").click("Opt(2)");
    const Shown dialog = window("Outg");
    EXPECT_EQ(dialog.text("Lab23(3)"), "料管总长度L(mm)");
    dialog.fill({{"SX23(0)", "b"}, {"SX23(1)", "950"}, {"SX23(3)", "900"}, {"SX23(4)", "58"}})
        .click("OptZZ(2)")
        .click(save);
    EXPECT_EQ(saved(13, 5), "0,0,0,0,1");
    EXPECT_EQ(stored(125, 16), "b,950,,900,58,,HG20593-97,100,1.6,1,10,16Mn,0,0,Q235-A,2");
}

} // namespace
} // namespace korvex::dovi
