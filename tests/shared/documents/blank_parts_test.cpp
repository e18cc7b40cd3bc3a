#include "shared/documents/blank_parts.h"

#include "support/driver.h"

namespace korvex::documents {

void PrintTo(const PlacedPart& placed, std::ostream* out) {
    *out << "{" << placed.part.name << ", " << placed.x << ", " << placed.y << "}";
}

namespace {

using BlankPartEditors = WindowTest;

using RegionParts = std::vector<RegionPart>;
using BlankNumbers = std::vector<BlankNumber>;

TEST_F(BlankPartEditors, TowerPartsComeBackWithoutTheGap) {
    const auto editing = start([&] { return editRegionParts(installation, {}, {.limit = 3}); });
    const Shown dialog = window("Empty_Form");
    EXPECT_EQ(dialog.items("NameList"), Texts{});
    dialog.fill({{"ComName", "垫板"},
                 {"layout", "上封头右半部分"},
                 {"distc", "350"},
                 {"width1", "20"},
                 {"Weight", "0.5"},
                 {"Number", "2.5"},
                 {"Material", "20R"},
                 {"drawNumber", "T-1"},
                 {"notice", "外购"}});
    EXPECT_EQ(dialog.picture("figure"), "void33.Bmp");
    dialog.click("add").click("SpinButton1/up").type("ComName", "吊耳").click("add");
    EXPECT_EQ(answer().text, "本设备所允许的最多空件号数为 3。");
    EXPECT_EQ(dialog.items("NameList"), (Texts{"垫板", "", "吊耳"}));
    EXPECT_EQ(dialog.pick("NameList", 0).texts({"OrderNumber", "distc", "Weight"}), (Texts{"1", "350", "0.5"}));
    window("Empty_Form").click("CmOk");
    EXPECT_EQ(editing.result(),
              (RegionParts{{{"垫板", "T-1", "20R", "外购", 0.5, 2}, 4, 350, 20}, {{"吊耳"}}}));
}

TEST_F(BlankPartEditors, TowerPartsKeepAnEntryWithoutNameAndARegionThatNoItemHas) {
    const RegionParts stored{{{"", "T-1", "20R", "外购", 0.5, 2}, 4, 350, 20}, {{"吊耳"}, 9, 100, 0}};
    const auto keeping = start([&] { return editRegionParts(installation, stored, {.limit = 3}); });
    const Shown dialog = window("Empty_Form");
    EXPECT_EQ(dialog.items("NameList"), (Texts{"", "吊耳"}));
    EXPECT_EQ(dialog.texts({"ComName", "drawNumber", "layout"}), (Texts{"", "T-1", "上封头右半部分"}));
    EXPECT_EQ(dialog.pick("NameList", 1).text("layout"), "");
    dialog.type("distc", "120").click("CmOk");
    RegionParts expected = stored;
    expected[1].distance = 120;
    EXPECT_EQ(keeping.result(), expected);

    const auto clearing = start([&] { return editRegionParts(installation, stored, {.limit = 3}); });
    window("Empty_Form").type("Material", "Q235").pick("NameList", 1).pick("layout", 0).click("CmOk");
    EXPECT_EQ(clearing.result(), (RegionParts{{{"吊耳"}, 1, 100, 0}}));
}

TEST_F(BlankPartEditors, AQuantityThatDoesNotFitKeepsItsEntryOnShow) {
    const auto editing = start([&] { return editRegionParts(installation, {{{"甲"}}, {{"乙"}}}); });
    const Shown dialog = window("Empty_Form");
    dialog.type("Number", "40000").pick("NameList", 1);
    answer();
    EXPECT_EQ(dialog.index("NameList"), 0);
    EXPECT_EQ(dialog.click("cut").text("ComName"), "乙");
    dialog.click("CmOk");
    EXPECT_EQ(editing.result(), (RegionParts{{{"乙"}}}));
}

TEST_F(BlankPartEditors, ExchangersListTenPlacesAndKeepWhatTheyDoNotShow) {
    const PlacedParts given = {{{"甲"}, -20, 30, -5}, {{"乙"}}, {{"丙"}, 1, 2}};
    const auto editing =
        start([&] { return editPlacedParts(installation, given, {.kind = VesselKind::Vertical}); });
    const Shown dialog = window("Empty_Form");
    EXPECT_EQ(dialog.picture("figure"), "void41.bmp");
    EXPECT_EQ(dialog.texts({"distx", "width1"}), (Texts{"-20", ""}));
    dialog.click("add").click("cut").pick("NameList", 9).type("comName", std::string(35, 'x'));
    EXPECT_EQ(dialog.items("NameList").size(), 10U);
    dialog.click("CmOk");
    PlacedParts places(10);
    places[0] = given[0];
    places[1] = given[2];
    places[9] = {{std::string(30, 'x')}};
    EXPECT_EQ(editing.result(), places);
}

TEST_F(BlankPartEditors, ExchangerPartsStayWhereTheyLieWithOrWithoutAName) {
    const PlacedParts given = {
        {{"PART1"}, 1, 2}, {{"", "T-2", "Q235-A", "", 1.5, 2}, 10, 20}, {{"PART3"}, 5, 6}};
    for (const PlacedPartOptions& options : {PlacedPartOptions{}, floatingHeadPlacedParts()}) {
        SCOPED_TRACE(options.limit);
        const auto editing = start([&] { return editPlacedParts(installation, given, options); });
        const Shown dialog = window("Empty_Form");
        EXPECT_EQ(dialog.items("NameList").at(2), "PART3");
        EXPECT_EQ(dialog.pick("NameList", 1).texts({"orderNumber", "comName", "drawNumber", "distx", "weight"}),
                  (Texts{"2", "", "T-2", "10", "1.5"}));
        dialog.click("CmOk");
        PlacedParts places = given;
        places.resize(options.limit);
        EXPECT_EQ(editing.result(), places);
    }
}

TEST_F(BlankPartEditors, FloatingHeadPartsNeedBothDimensions) {
    const auto editing = start([&] { return editPlacedParts(installation, {}, floatingHeadPlacedParts()); });
    const Shown dialog = window("Empty_Form");
    dialog.click("add").type("comName", "铭牌").type("distc", "35");
    EXPECT_EQ(window("Empty_Form").text("EPrompt1"), "提示：在 x 轴上面为正，在 x 轴\n下面为负。");
    dialog.click("CmOk");
    EXPECT_EQ(answer().text,
              "空件号数据输入错误:\n---第 2个空件号输入错---\n    安装尺寸 x 没有输入;\n\n请修改数据！");
    EXPECT_FALSE(dialog.visible("EPrompt1"));
    dialog.type("distx", "-10").click("CmOk");
    EXPECT_EQ(editing.result(), (PlacedParts{{}, {{"铭牌"}, -10, 35}, {}, {}, {}}));
}

TEST_F(BlankPartEditors, VesselNumbersGroupUpToFiveParts) {
    const auto editing =
        start([&] { return editBlankNumbers(installation, {}, verticalVesselBlankNumbers()); });
    const Shown dialog = window("VEmpty_Form");
    dialog.type("comName", "甲").click("add");
    EXPECT_EQ(answer().text, "本件号所允许包括的最多零件数为 1 。");
    dialog.type("NumberC", "9");
    for (const char* name : {"乙", "丙", "", "戊"}) dialog.click("add").type("comName", name);
    dialog.click("add");
    EXPECT_EQ(answer().text, "本件号所允许包括的最多零件数为 5 。");

    dialog.click("SpinMain/up")
        .click("SpinMain/up")
        .fill({{"layout", "下封头左半部分"}, {"distc", "80"}, {"comName", "己"}});
    dialog.click("CmOk");
    EXPECT_EQ(answer().text, "空件号输入数据错误: \n---第 1个空件号---\n     安装部位没有输入；\n"
                             "     定位尺寸 c 没有输入；\n\n请修改数据!");
    dialog.pick("NameList", 1).fill({{"layout", "筒体右半部分"}, {"distc", "500"}}).click("delete");
    EXPECT_EQ(dialog.texts({"ComNum", "comName", "NameList"}), (Texts{"2", "丙", "丙"}));
    window("VEmpty_Form").click("CmOk");
    EXPECT_EQ(editing.result(), (BlankNumbers{{2, 500, 0, {{"甲"}, {"丙"}, {"戊"}}}, {5, 80, 0, {{"己"}}}}));
}

TEST_F(BlankPartEditors, AZoneTakesNoMoreNumbersThanTheProjectHolds) {
    const BlankNumbers given = {{3, 10, 0, {{"甲"}}}, {1, 20, 0, {{"乙"}}}, {2, 30, 0, {{"丙"}}}};
    const auto editing =
        start([&] { return editBlankNumbers(installation, given, agitatedVesselBlankNumbers()); });
    const Shown dialog = window("VEmpty_Form");
    dialog.pick("layout", "筒体左半部分").click("CmOk");
    EXPECT_EQ(answer().text, "本部位所允许的最多空件号数为 2。");

    dialog.pick("NameList", 2);
    EXPECT_EQ(answer().title, "注意！");
    EXPECT_FALSE(dialog.enabled("comName"));
    EXPECT_TRUE(dialog.pick("layout", "下封头右半部分").enabled("comName"));
    dialog.click("CmOk");
    EXPECT_EQ(editing.result(), (BlankNumbers{{1, 10, 0, {{"甲"}}}, given[1], {6, 30, 0, {{"丙"}}}}));
}

} // namespace
} // namespace korvex::documents
