#include "shared/nozzles/vessel_forms.h"

#include "nozzle_test.h"
#include "platform/files.h"

namespace korvex::nozzles {
namespace {

const Rooms rooms{2, 5, 2, 1, 1};

TEST(NozzleRows, RoundHalvesToEvenAndLeaveTheCarriedItemsInPlace) {
    const Nozzle nozzle = Svae_To_Gpipe_Data({{.azimuth = "21.5", .position = "40000mm", .height = "20.5"}},
                                             {{.NzPadWall = 8, .NzItem22 = 7}, {}})
                              .at(0);
    EXPECT_EQ(nozzle, (Nozzle{.NzAzimuth = 22, .NzPosition = 40000, .NzHeight = 20, .NzItem22 = 7}));

    const NozzleRow row = Set_To_SData({{.NzMark = std::string(24, 'x'), .NzOD = 21.3F, .NzPN = 0.6F}}).at(0);
    EXPECT_EQ((Texts{row.mark, row.outsideDiameter, row.pressure}),
              (Texts{std::string(24, 'x'), "21.3", "0.6"}));
}

TEST(HeadNozzleAngle, FollowsTheEllipseAndTheSide) {
    const auto angleOf = [](const char* part, const char* radius, const char* direction) {
        return headNozzleAngle({.part = part, .azimuth = direction, .position = radius}, 1000);
    };
    EXPECT_EQ(angleOf("1", "300", "0"), 20); // atan(0.375)
    EXPECT_EQ(angleOf("1", "300", "181"), -20);
    EXPECT_EQ(angleOf("3", "300", "89"), -20);
    EXPECT_EQ(angleOf("3", "0", "90"), 0);
    EXPECT_EQ(angleOf("3", "501", "90"), std::nullopt);
    EXPECT_EQ(angleOf("2", "300", "90"), std::nullopt);
}

using VesselNozzles = NozzleTest;

TEST_F(VesselNozzles, TakeATowersFirstNozzleThroughTheChain) {
    const auto editing = edit({}, towerForm(rooms));
    const Shown dialog = window("GPipe");
    EXPECT_EQ(dialog.texts({standard, facing, pressure, dn, "Text(0)", "Text(2)", "JGType"}),
              (Texts{"HG20593-97", "凸面", "0.25", "10", "14", "0", "公制接管"}));

    dialog.fill({{pressure, "2.5"}, {dn, "100"}, {standard, "HG20594-97"}, {padType, "坡口形式 C"}});
    EXPECT_EQ(dialog.texts({pressure, dn, "Text(0)", "Text(1)", "Text(2)"}),
              (Texts{"2.5", "100", "108", "4", "200"}));
    EXPECT_EQ(dialog.items(dn).back(), "600");

    dialog.type("GText(0)", "a").type(height, "19.9").click(cancel);
    EXPECT_EQ(answer().text, "安装半径 R\n不能为空");
    dialog.fill({{place, "筒  体"},
                 {position, "45000"},
                 {azimuth, "22.5"},
                 {angle, "0"},
                 {"GText(5)", "30"},
                 {"GText(6)", ".5"}});
    dialog.pick(view, "筒体右侧").click(save);
    EXPECT_EQ(answer().text, "你选用了标准补强圈\n坡口形式 C\n请输入补强圈外径和厚度!");
    dialog.type("Text(3)", "6").click(save);
    EXPECT_EQ(answer().text, "接管高度不正确!");
    dialog.type(height, "20").click(save);

    const Nozzle expected{2,   "a",  0, 22, 45000, 0,        108,  4,    20,       0.5F, 30, "HG20594-97",
                          100, 2.5F, 1, -3, 6,     "Q235-A", "20", "20", "进料口", 2};
    EXPECT_EQ(editing.result(), std::vector{expected});
}

TEST_F(VesselNozzles, RefuseANumberBeyondItsCellOrThatTheirCellsWouldCutToAnother) {
    Nozzle stored = nozzleOn(1);
    stored.NzPad = 350;
    const NozzleForm tower = towerForm(rooms), horizontal = horizontalVesselForm(rooms, {1000, 3000});
    const struct {
        const NozzleForm& form;
        const char* box;
        std::string typed, refusal;
    } cases[] = {
        {tower, "Text(1)", std::string(500, '9'), beyondSingle("1E+500")},
        {tower, position, std::string(500, '9'), beyondSingle("1E+500")},
        {tower, "Text(0)", std::string(500, '9'), beyondSingle("1E+500")},
        {tower, position, "1e40", "第1个接管的" + beyondSingle("1E+40")},
        // Its numbers are kept as typed, so nothing narrows them after the row's own check.
        {horizontal, height, "1e40", "第1个接管的" + beyondInt16("1E+40")},
        {horizontal, position, "-1e39", "第1个接管的" + beyondSingle("-1E+39")},
    };
    for (const auto& [form, box, typed, refusal] : cases) {
        SCOPED_TRACE(form.name + ' ' + box + ' ' + typed.substr(0, 8));
        const auto editing = edit({stored}, form);
        const Shown dialog = window(form.name);
        dialog.type(box, typed).click(save);
        EXPECT_EQ(answer().text, refusal);
        ASSERT_TRUE(dialog.isOpen());
        dialog.click(cancel); // which checks the entry on screen again
        if (hasMessage()) answer();
        if (dialog.isOpen()) dialog.closeBox();
        EXPECT_EQ(editing.result(), std::nullopt);
    }
}

TEST_F(VesselNozzles, StayAsTheyAreWhenOnlyShown) {
    std::vector nozzles{nozzleOn(1), nozzleOn(2, 3), nozzleOn(3, 0)};
    nozzles[1].NzStd = "GB9119";
    nozzles[1].NzPad = 350;
    nozzles[2].NzDN = 175;
    nozzles[2].NzFace = 0;

    for (const NozzleForm& form : {towerForm(rooms), agitatedVesselForm(rooms, true), verticalVesselForm(rooms),
                                   horizontalVesselForm(rooms, {1000, 3000})}) {
        const auto editing = edit(nozzles, form);
        const Shown dialog = window(form.name);
        EXPECT_EQ(dialog.texts({padType, "Text(2)"}), (Texts{"坡口形式 C", "200"}));
        EXPECT_EQ(dialog.click(next).texts({padType, "Text(2)"}), (Texts{"非标准补强圈", "350"}));
        EXPECT_EQ(dialog.click(next).items(standard).back().substr(0, 2), "HG");
        dialog.click(next).click(save);
        EXPECT_EQ(editing.result(), nozzles);
    }
}

TEST_F(VesselNozzles, KeepLongTextsAndUnnamedCodesUntilTheDesignerChanges) {
    const std::string longText = "一二三四五六七八九十一二三四五六七八九十一二";
    std::vector nozzles{nozzleOn(1), nozzleOn(2), nozzleOn(3)};
    nozzles[0].NzFace = 9;
    nozzles[0].NzMark = nozzles[0].NzPurpose = longText;
    nozzles[1].NzPadMat = nozzles[1].NzFlangeMat = longText + "a";
    nozzles[2].NzFace = 9;

    for (const NozzleForm& form : {towerForm(rooms), agitatedVesselForm(rooms, true), verticalVesselForm(rooms),
                                   horizontalVesselForm(rooms, {1000, 3000})}) {
        SCOPED_TRACE(form.caption);
        const auto editing = edit(nozzles, form);
        const Shown dialog = window(form.name);
        EXPECT_EQ(dialog.texts({"GText(0)", "GCmb(2)"}), (Texts{longText, longText}));
        EXPECT_EQ(dialog.text(facing), "");
        dialog.click(next);
        EXPECT_EQ(dialog.texts({"TextCmd(5)", "TextCmd(7)"}), (Texts{longText + "a", longText + "a"}));
        dialog.type(height, "160").click(next);
        dialog.pick(facing, "凹面").type("GText(0)", longText).click(save);

        std::vector expected = nozzles;
        expected[1].NzHeight = 160;
        expected[2].NzFace = 2; // which proposes the catalogue's pipe again
        expected[2].NzOD = 108;
        expected[2].NzWall = 4;
        expected[2].NzMark = longText.substr(0, 20 * 3);
        EXPECT_EQ(editing.result(), expected);
    }
}

TEST_F(VesselNozzles, KeepTheStoredWallWhileThePipeIsTheCatalogues) {
    Nozzle nozzle = nozzleOn(2);
    nozzle.NzOD = 114.3F;
    nozzle.NzStd = "HG20595-97";
    const auto editing = edit({nozzle}, agitatedVesselForm(rooms, false), PipeSeries::Imperial);
    const Shown dialog = window("Gpipe");
    EXPECT_EQ(dialog.items(place), (Texts{"上封头", "筒 体", "下封头"}));
    EXPECT_EQ(dialog.pick(dn, "40").texts({"Text(0)", "Text(1)", "Text(2)", "Text(3)"}),
              (Texts{"48.3", "3.7", "0", "0"}));
    EXPECT_EQ(dialog.pick(dn, "100").text("Text(1)"), "7.5");
    EXPECT_EQ(dialog.pick(pressure, "10").items(dn).back(), "300");

    dialog.type("Text(1)", " ").click(mark);
    EXPECT_EQ(answer().text, "接管壁厚(mm):\n不能为空");
    EXPECT_EQ(dialog.point(position).text("Prompt"), "以上法兰密封面或上焊缝线为基准");
    EXPECT_EQ(dialog.point(view).text("Prompt"), "以上法兰密封面或上焊缝线为基准");
    dialog.click(cancel);
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(VesselNozzles, MustNotOverlapOverflowOrOutgrowTheirRoom) {
    const std::vector nozzles{nozzleOn(1, 3), nozzleOn(2), nozzleOn(1, 3), nozzleOn(1, 3), nozzleOn(2)};
    const auto editing = edit(nozzles, verticalVesselForm(rooms));
    const Shown dialog = window("Gpipe");

    dialog.type(position, "32768").click(save);
    EXPECT_EQ(answer().text, "第1个接管的数值 32768 超出范围（-32768～32767）！");
    dialog.type(position, "300").click(save);
    EXPECT_EQ(answer().text, "您选的第5个与第2个接管视图位置有重复，将会造成图形上的重叠，请重新选择!");
    dialog.click(last).click(mark).click(save);
    EXPECT_EQ(answer().text, "上封头接管数超界!(最多2个)");
    dialog.click(next).click(mark).click(save);
    EXPECT_EQ(editing.result(), (std::vector{nozzles[1], nozzles[2], nozzles[3]}));
}

TEST_F(VesselNozzles, OfferHelpInAMenuOrOnAButton) {
    makeDirectory(installation.file("Help"));
    for (const char* file : {"夹套容器.HLP", "立式容器.HLP"}) writeBytes(installation.help(file), "");
    {
        const auto editing = edit({}, agitatedVesselForm(rooms, true));
        window("Gpipe").choose("HELPPIPE");
    }
    const auto editing = edit({}, verticalVesselForm(rooms));
    window("Gpipe").click("HEKPPIPE");
    EXPECT_EQ(takeHelpShown(), (Texts{"夹套容器.HLP", "立式容器.HLP"}));
}

TEST_F(VesselNozzles, MustLieOnAHorizontalVessel) {
    NozzleRows rows = Set_To_SData({nozzleOn(0)});
    rows[0].carried = "kept";
    const auto editing = start([&] {
        return editNozzleRows(installation, rows, PipeSeries::Metric,
                              horizontalVesselForm(rooms, {1000, 3000}));
    });
    const Shown dialog = window("Gpipe");
    EXPECT_EQ(dialog.caption(), "修改接管数据");
    dialog.click(save);
    EXPECT_EQ(answer().text, "请选择第1个接管的安装部位!");

    for (const auto& [part, at] : {std::pair{1, "9.9"}, {1, "3001"}, {0, "500.5"}}) {
        dialog.pick(place, part).type(position, at).click(save);
        EXPECT_EQ(answer().text, "接管安装位置不正确!");
    }
    EXPECT_EQ(dialog.point(azimuth).picture("Picture1"), "angle.bmp");
    EXPECT_EQ(dialog.point(height).picture("Picture1"), "xgp2.bmp");
    EXPECT_EQ(dialog.type(angle, "-15").type(position, "300.0").text(angle), "-15");
    dialog.type(angle, "-1").click(save);

    rows[0].part = "1";
    rows[0].position = "300.0";
    rows[0].angle = "20";
    EXPECT_EQ(editing.result(), rows);
}

} // namespace
} // namespace korvex::nozzles
