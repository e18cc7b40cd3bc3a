#include "shared/nozzles/exchanger_forms.h"

#include "nozzle_test.h"

namespace korvex::nozzles {
namespace {

using enum ExchangerKind;
using ExchangerNozzles = NozzleTest;

TEST_F(ExchangerNozzles, GetThePlacesAndPicturesOfTheirKind) {
    const struct {
        ExchangerKind kind;
        int feedSide;
        std::int16_t code;
        const char *name, *picture;
    } cases[] = {{PlainHorizontal, 1, 5, "非进料管箱封头", "enfhq28.bmp"},
                 {PlainVertical, 2, 4, "非进料管箱短节", "enflhq25.bmp"},
                 {FlangedHorizontal, 2, 2, "进料管箱短节", "ehq27.bmp"},
                 {FlangedVertical, 1, 1, "筒  体 ", "elhq24.bmp"},
                 {UTubeHorizontal, 2, 4, "U形端封头", "euhq0.bmp"},
                 {UTubeVertical, 1, 4, "U形端封头", "eulhq.bmp"},
                 {Bundle, 1, 3, "进料管箱封头或平盖", "ehq26.bmp"}};
    for (const auto& [kind, feedSide, code, name, picture] : cases) {
        const std::vector nozzles{nozzleOn(code, 0)};
        const auto editing = edit(nozzles, exchangerForm(kind, feedSide));
        const Shown dialog = window("Gpipe");
        EXPECT_EQ(dialog.text(place), name);
        EXPECT_EQ(dialog.picture("Picture1"), picture);
        dialog.click(save);
        EXPECT_EQ(editing.result(), nozzles);
    }
}

TEST_F(ExchangerNozzles, GetTheFirstPressureOnlyInANewTable) {
    const auto editing = edit({}, exchangerForm(PlainHorizontal, 1));
    const Shown dialog = window("Gpipe");
    dialog.fill({{pairing, "配法兰盖"}, {pressure, "1.6"}, {dn, "50"}, {standard, "HG20594-97"}});
    EXPECT_EQ(dialog.texts({pairing, pressure, dn}), (Texts{"单个法兰", "1", "10"}));

    dialog.click(save);
    EXPECT_EQ(answer().text, "接管外伸长度不正确!");
    dialog.type(height, "20").type(azimuth, "-5").click(save);
    EXPECT_EQ(answer().text, "接管安装角度不能为负值!");

    dialog.type(azimuth, "45.5")
        .click("Record")
        .click(last)
        .pick(pairing, "配对法兰")
        .pick(standard, "HG20595-97");
    EXPECT_EQ(dialog.texts({pairing, facing, pressure}), (Texts{"配对法兰", "凸面", ""}));
    EXPECT_EQ(dialog.pick(pressure, "10").text(dn), "");
    EXPECT_EQ(dialog.pick(dn, "15").text("Text(0)"), "18");
    dialog.click(save);

    const std::vector<Nozzle> nozzles = editing.result().value();
    ASSERT_EQ(nozzles.size(), 2U);
    EXPECT_EQ(std::tuple(nozzles[0].NzPart, nozzles[0].NzAzimuth, nozzles[0].NzDN), std::tuple(0, 46, 10));
    EXPECT_EQ(std::tuple(nozzles[1].NzHeight, nozzles[1].NzPN, nozzles[1].NzDN), std::tuple(20, 10, 15));
}

TEST_F(ExchangerNozzles, AlwaysGetTheFirstPressureOnAFlangedHorizontalOne) {
    const auto editing = edit({nozzleOn(1), nozzleOn(2)}, exchangerForm(FlangedHorizontal, 1));
    EXPECT_EQ(window("Gpipe").pick(facing, "突平面").texts({pressure, dn}), (Texts{"0.6", "10"}));
}

TEST_F(ExchangerNozzles, OfAFloatingHeadNeedBothSidesWithinTheLimits) {
    const NozzleRows rows = Set_To_SData({nozzleOn(2, 1, 100), nozzleOn(1, 1, 200), nozzleOn(1, 1, 300),
                                          nozzleOn(1, 1, 400), nozzleOn(2, 1, 500), nozzleOn(2, 2, 600)});
    putBytes("tube.xxx", std::string(2400, '#'));
    const auto editing =
        start([&] { return editFloatingHeadNozzles(installation, rows, PipeSeries::Metric, false); });
    const Shown dialog = window("Gpipe");
    EXPECT_EQ(dialog.items(place), (Texts{"管  箱", "筒  体"}));

    dialog.click(mark).click(save);
    EXPECT_EQ(answer().text, "管箱接管数超界!(最多2个)");
    EXPECT_EQ(dialog.texts({"Record", "RecordText", "GText(0)"}), (Texts{"5", "1", "N200"}));
    dialog.click(mark).click(save);
    const Message missing = answer();
    EXPECT_EQ(missing.text, "缺少管箱下接管!");
    EXPECT_EQ(missing.icon, Icon::Critical);

    window("Gpipe").pick(view, "管箱下侧").click(save);
    NozzleRows expected(rows.begin() + 2, rows.end());
    expected[0].view = "2";
    EXPECT_EQ(editing.result(), expected);

    const std::string file = bytesOf("tube.xxx");
    EXPECT_EQ(file.substr(480, 40), fit("1", 20) + fit("N400", 20));
    EXPECT_EQ(file.substr(1860), fit("2", 60) + std::string(480, '#'));
}

TEST(FloatingHeadSides, CountTheCoverOnlyWhenItHasNozzles) {
    EXPECT_EQ(CheckNozzleSides({}, false).size(), 4U);
    EXPECT_EQ(CheckNozzleSides(Set_To_SData({nozzleOn(1), nozzleOn(1, 2), nozzleOn(2, 2), nozzleOn(3)}), true),
              (Texts{"缺少壳体上接管!", "缺少外头盖下接管!"}));
}

} // namespace
} // namespace korvex::nozzles
