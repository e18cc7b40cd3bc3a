#include "platform/files.h"
#include "program_fixture.h"
#include "support/walk.h"

namespace korvex::floating_head {
namespace {

class FloatixInput : public FloatixTest {
protected:
    FtHrqRecord stored() const { return readProject(project); }
    FtHrqRecord saved() const {
        frame.choose("SaveFile");
        return stored();
    }
    Shown choose(const std::string& item) const {
        frame.choose(item);
        return window(modalWindowName());
    }
};

TEST_F(FloatixInput, EveryItemOpensAndItsCloseBoxChangesNothing) {
    FtHrqRecord data = sampleProject();
    data.mainPara.tubePasses = 42;
    data.body.tubeBox.base.hasLugs = data.body.outCap.base.hasJackBolts = 1;
    data.body.bundle.acc.select = {"##40", 1, 1, 1, 1, 1, 1, 1};
    data.body.nozzles.entry[0].pairing = 2;
    data.body.other.joints.entry[ChannelJoint].studStd = data.body.other.joints.entry[ShellJoint].studStd =
        "GB901";
    // A blank one would take the shell's material, which the saddles' command writes back in any case.
    data.body.shell.saddles.padMat = "Q235-B";
    launchWith(data);
    const std::string before = (saved(), readBytes(project));

    const Texts items = commandsBelow(frame, "Data_Input");
    EXPECT_EQ(items.size(), 42U) << "all but the head, which a flat cover excludes";
    for (const std::string& item : items) {
        const Shown dialog = choose(item);
        if (item == "pipe")
            dialog.click("ARW(4)");
        else
            dialog.closeBox();
        EXPECT_EQ(modalWindowName(), "") << item;
    }
    EXPECT_EQ((saved(), readBytes(project)), before);
}

TEST_F(FloatixInput, ADollarThatWouldEndATextOfAnInputFileIsRefusedAndStoresNothing) {
    const std::string refused = "中不能有字符“$”，请重新输入！";
    const struct {
        std::string item;
        std::function<void(const Shown&)> enter;
        std::string ok, leave, message;
    } cases[] = {
        {"baseParaTB", [](const Shown& d) { d.type("Combo1", "16Mn$R"); }, "OK", "", "短节材料" + refused},
        {"supportS", [](const Shown& d) { d.type("Combo1", "Q235$A"); }, "Command1", "", "支座材料" + refused},
        {"pipe", [](const Shown& d) { d.type("GText(0)", "N$1"); }, "ARW(6)", "ARW(4)",
         "第1个接管的接管编号" + refused},
        {"joinPm", [](const Shown& d) { d.type("LCmd(0)", "GB$901"); }, "SSCommand1", "",
         "螺栓标准号" + refused},
        {"emptyO", [](const Shown& d) { d.type("material", "20$R"); }, "CmOk", "",
         "第1个空件号的材料" + refused},
        {"dugSm",
         [](const Shown& d) {
             d.typeCell("DugGrid", {1, 5}, "A$类");
         },
         "Dug_Ok", "", "焊接节点图名称" + refused},
    };
    FtHrqRecord data = sampleProject();
    data.weldJoints.shellCount = 1;
    data.weldJoints.shell[0] = {"DU3", 8, 0, 0, "A类"};
    data.body.nozzles.entry[0].pairing = 2;    // for the connection parts
    data.body.shell.saddles.padMat = "Q235-B"; // a blank one takes the shell's material when the dialog is left
    launchWith(data);
    const std::string before = (saved(), readBytes(project));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const Shown dialog = choose(c.item);
        c.enter(dialog);
        dialog.click(c.ok);
        EXPECT_EQ(hasMessage() ? answer().text : "taken", c.message);
        EXPECT_TRUE(dialog.isOpen());
        if (!dialog.isOpen()) continue;
        c.leave.empty() ? dialog.closeBox() : void(dialog.click(c.leave));
        while (hasMessage()) answer(Answer::No);
    }
    EXPECT_EQ((saved(), readBytes(project)), before);
}

TEST_F(FloatixInput, MainParametersReportChangesAndClearNozzlesOnlyAtOk) {
    launchWith();
    const Shown dialog = choose("mainPara");
    dialog.pick("diameter", "800").pick("tubePart", "4(1)").type("tubeLen", "99").click("Unit_in").click("OK");
    EXPECT_TRUE(answer(Answer::No).text.starts_with("转换接管类型为英制管"));
    EXPECT_EQ(answer().text,
              "换热器公称直径已改变!\n换热器管程数已改变!\n必须经过[生成/修改布管图]，然后才能运行总图。");
    EXPECT_EQ(answer().text, "换热管长度有误");
    dialog.click("Cancel");
    EXPECT_EQ(saved().body.nozzles.count, 4);

    choose("mainPara").click("Unit_in").click("Level_1").click("OK");
    answer(Answer::No);
    EXPECT_EQ(stored().imperialPipes, 1);
    EXPECT_EQ(stored().mainPara.grade, 1);
    EXPECT_EQ(stored().body.nozzles.count, 0);
    EXPECT_EQ(stored().body.nozzles.entry[0].location, 0);
    EXPECT_EQ(stored().body.nozzles.entry[0].number, FixedText<10>{""}) << "blanks, as in a new project";
}

TEST_F(FloatixInput, RefusalsNameTheLastFaultAndStoreNothing) {
    FtHrqRecord data = sampleProject();
    data.body.bundle.acc.select = {"##40", 1, 1, 1, 1, 1, 1, 1};
    launchWith(data);
    const std::string before = (saved(), readBytes(project));
    const struct {
        const char* item;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* message;
    } cases[] = {
        {"tubePlateB", {{"Text3", "40"}, {"Text1", "600"}}, "固定管板厚度不合适，请检查。"},
        {"sinFlowPlateB",
         {{"Text4", "601"}},
         "折流板总数或折流板间距不合适，请再作检查。\n\n(换热管长度： 6000)"},
        {"referFlowAB", {{"innerDiam", "590"}}, "导流筒名义内径太大。"},
        {"referFlowAB", {{"edgeHeight", "300"}}, "导流筒直边到管束中心的高度应不超过名义内径的一半。"},
        {"stripAB", {{"width", "0"}, {"thick", "101"}}, "滑道厚度不合适，请检查。"},
        {"sealstripAB", {{"distance", "280"}}, "旁路挡板间距或旁路挡板底边到管束中心的距离不合适，请检查。"},
        {"dummyTubeAB", {{"count", "30"}}, "挡管最多只能有 25 根。"},
        {"hookO", {{"thick", "40000"}}, "数值 40000 超出范围（-32768～32767）！"},
    };
    for (const auto& [item, entries, message] : cases) {
        const Shown dialog = choose(item).fill(entries).click("OK");
        EXPECT_EQ(answer().text, message);
        dialog.click("Cancel");
    }
    EXPECT_EQ((saved(), readBytes(project)), before);
}

TEST_F(FloatixInput, QuestionsCanBeOverruled) {
    launchWith();
    choose("tubePlateB").type("Text3", "33").click("OK");
    EXPECT_EQ(answer(Answer::No).text,
              "按GB151-1999规定，φ25mm的换热管间距应为 32mm,\n而您现在输入的换热管间距为 33mm。\n要修改吗?");
    EXPECT_TRUE(answer().text.starts_with("换热管间距已改变!\n必须"));
    choose("lugB").type("Text1", "40").click("OK");
    answer(Answer::No);
    EXPECT_TRUE(answer().text.starts_with("拉杆数量已改变!\n必须"));
    choose("floatCapO").type("studCircle", "700").click("OK");
    EXPECT_EQ(answer(Answer::No).text, "<>螺栓孔中心圆直径可能不对,参考值:630\n要修改吗?\n");

    const BodyBlock body = stored().body;
    EXPECT_EQ(body.bundle.tubesheet.pitch, 33);
    EXPECT_EQ(body.bundle.tubesheet.groovePos, 200) << "stays, though two passes have no use for it";
    EXPECT_EQ(body.bundle.tieRods.count, 35);
    EXPECT_EQ(body.bundle.tieRods.spacerThick, 2);
    EXPECT_EQ(body.other.floatCover.studCircle, 700);
}

TEST_F(FloatixInput, GridsHoldTheSpacingsAndThePositions) {
    launchWith();
    const Shown baffles = choose("sinFlowPlateB");
    EXPECT_EQ(baffles.text("Picture1"), "400\n300\n17x300(=5100)\n");
    baffles.type("Text1", "4").click("Check1").typeCell("Grid1", {3, 1}, "450.5").shoot("unequal-baffles");
    EXPECT_EQ(baffles.cell("Grid1", {3, 0}), "第 3～ 4块折流板间距");
    baffles.click("OK");
    EXPECT_EQ(stored().body.bundle.baffles.spacings[2], 450);

    choose("selectAB").click("dummyTubes").click("OK");
    choose("dummyTubeAB").type("count", "3").typeCell("Grid1", {3, 2}, "-12.5").click("OK");
    EXPECT_EQ(stored().body.bundle.acc.dummyTubes.pos[2].y, -12.5);
}

TEST_F(FloatixInput, AClickOrEnterOpensACellForTyping) {
    launchWith();
    const Shown baffles = choose("sinFlowPlateB").click("Check1");
    EXPECT_EQ(baffles.clickCell("Grid1", {2, 1}).focused(), "Text10");
    EXPECT_EQ(baffles.press("Return").focused(), "Grid1");
    EXPECT_EQ(baffles.press("Return").focused(), "Text10");
    EXPECT_EQ(baffles.press("Up").focused(), "Grid1");
    baffles.click("Cancel");
}

TEST_F(FloatixInput, TheChannelsBaseDataAreSavedOnlyWhenChanged) {
    launchWith();
    writeProject(project, InitNewProject("untouched"));
    choose("baseParaTB").click("OK");
    EXPECT_EQ(stored().versionText.text(), "untouched");
    choose("baseParaTB").type("Text1", "520").click("OK");
    EXPECT_EQ(stored().body.tubeBox.base.stubLen, 520);
}

TEST_F(FloatixInput, AChoiceThatComesBackToWhatAStoredCodeShowedIsStored) {
    FtHrqRecord data = sampleProject();
    data.body.tubeBox.base.headType = 3; // shown as the second of two options
    data.body.tubeBox.base.hasLugs = 2;  // shown as ticked
    launchWith(data);
    const Shown dialog = choose("baseParaTB");
    EXPECT_TRUE(dialog.checked("type2") && dialog.checked("Check1"));
    dialog.click("type1").click("type2").click("Check1").click("Check1").click("OK");
    const ChannelBase& base = saved().body.tubeBox.base;
    EXPECT_EQ(base.headType, 1);
    EXPECT_EQ(base.hasLugs, 1);
}

TEST_F(FloatixInput, TheSaddlesSectionViewLastsForTheRun) {
    launchWith();
    EXPECT_TRUE(choose("supportS").checked("Op12"));
    window("gsupport_form").click("Op11").click("Command1");
    create("C:\\ZqTemp\\E2.w07");
    EXPECT_TRUE(choose("supportS").checked("Op11"));
    window("gsupport_form").click("Command2");
}

TEST_F(FloatixInput, ASaddlePadWithoutAMaterialIsOfTheShellsWhicheverWayTheDialogIsLeft) {
    FtHrqRecord data = sampleProject();
    data.body.shell.base.material = "Q345R";
    for (const char* leave : {"Command2", "close box", "Command1"}) {
        SCOPED_TRACE(leave);
        ASSERT_TRUE(data.body.shell.saddles.padMat.text().empty());
        launchWith(data);
        const Shown dialog = choose("supportS");
        EXPECT_EQ(dialog.text("Combo2"), "Q345R");
        if (leave == std::string_view{"close box"})
            dialog.closeBox();
        else
            dialog.click(leave);
        EXPECT_EQ(modalWindowName(), "");
        EXPECT_EQ(saved().body.shell.saddles.padMat.text(), "Q345R");
    }

    // A pad material of its own is kept.
    data.body.shell.saddles.padMat = "16MnR";
    launchWith(data);
    choose("supportS").click("Command2");
    EXPECT_EQ(saved().body.shell.saddles.padMat.text(), "16MnR");
}

TEST_F(FloatixInput, ASaddleTableWithoutDiametersIsNamedAndTheDesignerIsNotBlamed) {
    const std::string table = "C:\\Korvex\\com\\gsupdat";
    const std::string noDiameters = "文件 " + table + " 中没有鞍式支座的直径数据。";
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {noDiameters, ""},
        {noDiameters, "\x01\x7f\xff\xfe\r\n\x1a"},
        {noDiameters, "DN\r\n--\r\n"},
        {"无法读取文件 " + table + "：文件不存在。", std::nullopt}};
    for (const auto& [said, content] : cases) {
        SCOPED_TRACE(said);
        content ? putBytes(table, *content) : remove(table);
        launchWith();
        frame.choose("supportS");
        EXPECT_EQ(answer().text, said);
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(modalWindowName(), "");
    }
}

TEST_F(FloatixInput, AListMissingAloneIsAnError) {
    remove("C:\\Korvex\\FQ\\HRGBZH.STD");
    launchWith();
    frame.choose("tubeB");
    const Message said = answer();
    EXPECT_EQ(said.text, "找不到C:\\Korvex\\fq\\HRGBZH.STD文件!");
    EXPECT_EQ(said.icon, Icon::Critical);
    EXPECT_EQ(said.title, "浮头式换热器");
    window("bundle_form2").closeBox();
}

TEST_F(FloatixInput, ConnectionPartsKeepWhatFollowsADoubleBlank) {
    FtHrqRecord data = sampleProject();
    data.body.nozzles.entry[0].pairing = 2;
    data.body.other.joints.entry[PipeFlangeJoint].studStd = "GB901  双头";
    data.body.other.joints.entry[PipeFlangeJoint].nutMat = "35  调质";
    launchWith(data);
    choose("joinPm").click("SSCommand1");

    const JointEntry joint = saved().body.other.joints.entry[PipeFlangeJoint];
    EXPECT_EQ(joint.studStd.text(), "GB901");
    EXPECT_EQ(joint.nutMat.text(), "35  调质");
}

TEST_F(FloatixInput, ConnectionPartsWithoutABoltStandardKeepTheRestAndProposeOne) {
    FtHrqRecord data = sampleProject();
    data.body.nozzles.entry[0].pairing = 2;
    JointEntry& stored = data.body.other.joints.entry[PipeFlangeJoint];
    stored.studStd = "";
    stored.gasketStd = "HG20606-97";
    stored.studMat = "40Cr";
    stored.nutMat = "30CrMo";
    stored.gasketThick = 2.5;
    stored.gasketWidth = 2;
    data.pipeGasketCode = "FF";
    launchWith(data);

    const Shown dialog = choose("joinPm").shoot("DPLink-without-bolt-standard");
    // The bolt standard and the gasket's name are blank, as in a new project: the lists propose them.
    EXPECT_EQ(dialog.texts({"LCmd(0)", "LCmd(2)", "LCmd(3)", "Text(1)"}),
              (Texts{"GB/T5782-2000", "40Cr", "30CrMo", "2.5"}));
    const std::string proposedName = dialog.text("Text(0)");
    EXPECT_NE(proposedName, "");
    dialog.click("SSCommand1");

    const FtHrqRecord after = saved();
    const JointEntry& joint = after.body.other.joints.entry[PipeFlangeJoint];
    EXPECT_EQ(
        (Texts{joint.studStd.text(), joint.studMat.text(), joint.nutMat.text(), after.pipeGasketCode.text()}),
        (Texts{"GB/T5782-2000", "40Cr", "30CrMo", "FF"}));
    EXPECT_EQ(joint.metalMat.text(), proposedName);
    EXPECT_EQ(joint.gasketThick, 2.5);
    EXPECT_EQ(joint.gasketWidth, 2);
}

TEST_F(FloatixInput, EachNonStandardFlangeKeepsItsOwnDimensions) {
    FtHrqRecord data = sampleProject();
    data.shellFlangeOCSpecial.outerDiam = 900;
    launchWith(data);

    const Shown cover = choose("flOC");
    cover.pick("Combo2", "6.4").pick("Combo1", "JB/T4702-2000");
    EXPECT_EQ(cover.text("Combo2"), "4.0");
    cover.pick("Combo1", "非标长颈").click("NextPage");
    EXPECT_FALSE(window("NSsbfl_frm").enabled("Text3"));
    window("NSsbfl_frm").type("Text1", "840").click("OK");
    cover.click("OK");
    choose("fl2S").pick("Combo1", "非标法兰").click("OK");

    EXPECT_EQ(stored().outCapFlangeSpecial.outerDiam, 840);
    EXPECT_EQ(stored().shellFlangeOCSpecial.outerDiam, 900);
    EXPECT_EQ(stored().body.outCap.flange.standard, 5);
}

TEST_F(FloatixInput, TheChannelsJointFillsItsGapsFromTheShells) {
    FtHrqRecord data = sampleProject();
    data.body.tubeBox.base.headType = 1;
    data.body.other.joints.entry[ShellJoint].studStd = "GB901";
    data.body.other.joints.entry[ShellJoint].gasketWidth = 33;
    launchWith(data);
    choose("joinTBm").click("Cancel");
    choose("headTB").press("Return");

    const JointEntry joint = stored().body.other.joints.entry[ChannelJoint];
    EXPECT_EQ(joint.studStd.text(), "GB901");
    EXPECT_EQ(joint.gasketWidth, 20);
    EXPECT_EQ(stored().body.tubeBox.head.standard.text(), "JB/T4746-2002");
}

TEST_F(FloatixInput, SharedEditorsHandTheProjectsValuesBack) {
    FtHrqRecord data = sampleProject();
    data.titleBlock.scale = 12.5;
    data.techData.tube.designPress = 2;
    data.techData.shell.inletTemp = "0/40";
    data.techData.rodMaterials = {"20R", "16MnR"};
    data.techData.rods[1][0] = "J427";
    data.body.shell.saddles.leftSliding = 1;
    data.body.shell.saddles.rightSliding = 0;
    data.body.nozzles.count = 6; // from a time when the shell cover had nozzles
    data.body.nozzles.entry[3].pairing = 2;
    data.mainPara.blankCount = 1;
    data.body.other.blanks.name[0] = "铭牌";
    data.body.other.blanks.pos[0] = {10, 20};
    data.weldJoints.shellCount = 1;
    data.weldJoints.shell[0] = {"DU3", 8, 0, 0, "A类"};
    launchWith(data);

    for (const auto& [item, ok] : {std::pair{"Title", "Command1"},
                                   {"tech", "Command1"},
                                   {"supportS", "Command1"},
                                   {"pipe", "ARW(6)"},
                                   {"joinPm", "SSCommand1"},
                                   {"emptyO", "CmOk"},
                                   {"dugSm", "Dug_Ok"}})
        EXPECT_FALSE(choose(item).click(ok).isOpen()) << item;

    const FtHrqRecord after = saved();
    EXPECT_EQ(after.titleBlock.scale, 12.5);
    EXPECT_EQ(after.techData.tube.designPress, 2);
    EXPECT_EQ(after.techData.shell.inletTemp.text(), "0/40");
    EXPECT_EQ(after.techData.rodRows, 2);
    EXPECT_EQ(after.techData.rods[1][0].text(), "J427");
    EXPECT_EQ(after.body.shell.saddles.leftSliding - after.body.shell.saddles.rightSliding, 1);
    EXPECT_EQ(after.body.shell.saddles.type, data.body.shell.saddles.type);
    EXPECT_EQ(after.body.nozzles.count, 4);
    EXPECT_EQ(after.body.shell.base.nozzleCount, 2);
    EXPECT_EQ(after.body.nozzles.entry[3].posL, 5400);
    EXPECT_EQ(after.body.nozzles.entry[0].pipeOD, 108.5);
    EXPECT_EQ(after.mainPara.blankCount, 1);
    EXPECT_EQ(after.body.other.blanks.pos[0].y, 20);
    EXPECT_EQ(after.weldJoints.shell[0].name.text(), "A类");
    EXPECT_NE(after.body.other.joints.entry[PipeFlangeJoint].studStd.text(), "");
}

TEST_F(FloatixInput, BlankPartsCountThePlacesUpToTheLastOneInUse) {
    launchWith();
    const Shown dialog = choose("emptyO");
    dialog.click("add").fill({{"comName", "铭牌"}, {"distx", "10"}, {"distc", "20"}}).click("CmOk");
    FtHrqRecord data = stored();
    EXPECT_EQ(data.mainPara.blankCount, 2) << "the first place, left empty, is counted";
    EXPECT_EQ(data.body.other.blanks.name[1].text(), "铭牌");

    choose("emptyO").pick("NameList", 1).click("cut").click("CmOk");
    data = stored();
    EXPECT_EQ(data.mainPara.blankCount, 0);
}

} // namespace
} // namespace korvex::floating_head
