#include "shared/gauges/horizontal_gauges.h"
#include "shared/gauges/upright_gauges.h"
#include "support/driver.h"

#include <ostream>

namespace korvex::gauges {

/// Failures show a gauge's fields in their order.
void PrintTo(const YmjRec& g, std::ostream* out) {
    *out << g.UpNozzle << '|' << g.LowNozzle << '|' << g.SetAzimuth << '|' << g.SetHeight << '|' << g.NozzleOD
         << '|' << g.NozzleThick << '|' << g.NozzleExt << '|' << g.NozzleMat << '|' << g.FlangeStd << '|'
         << g.FlangeDN << '|' << g.FlangePN << '|' << g.FlangeFace << '|' << g.GaugeStd << '|' << g.StyleCode
         << '|' << g.PressClass << '|' << g.GaugeLen << '|' << g.BodyMat << '|' << g.GaugeWeight << '|'
         << g.LowNozzlePos << '|' << g.ViewSide << '|' << g.FlangeMat << '|' << g.SpareCode;
}

namespace {

TEST(GaugeRules, WeightsAndPressureClasses) {
    EXPECT_EQ(LookupWeight(2, 2, true, true), "34.7");
    EXPECT_EQ(LookupWeight(1, 2, false, true), "59.88");
    EXPECT_EQ(LookupWeight(3, 5, true, true), "11.1");
    EXPECT_EQ(LookupWeight(0, -1, false, false), std::nullopt);
    EXPECT_EQ((Texts{pressureClassOf("6.3"), pressureClassOf("4.0"), pressureClassOf(".25")}),
              (Texts{"64", "40", "0"}));
}

using Gauges = WindowTest;

const YmjRec tubeGauge{"L1", "L2",         90, 1200, 32,   3.5, 150,   "20", "HG20594", 20,     2.5,
                       1,    "HG21592-95", 12, 25,   1400, 1,   11.1F, 300,  2,         "16Mn", 7};

TEST_F(Gauges, ANewUprightGaugeStartsFromTheFirstStandard) {
    const auto editing = start([&] { return editUprightGauges(installation, {}, PipeSeries::Imperial, 5); });
    const Shown dialog = window("Yymj_Form");
    EXPECT_EQ(dialog.texts({"Text8", "Cmb1", "Cmb2", "Text4", "JGType"}),
              (Texts{"23.26", "HG20595", "4.0", "25", "英制接管"}));
    dialog.click("ARW(6)");
    EXPECT_EQ(answer().text, "请您正确输入上接管编号");

    dialog.pick("Cmb4", "凸面")
        .pick("cmb10", "HG21592-95")
        .pick("YmjLen_Com", "1400")
        .click("Op2")
        .click("Op4");
    EXPECT_FALSE(dialog.visible("Frame8"));
    dialog.fill({{"Text0", "L1"},
                 {"Text1", "L2"},
                 {"Text2", "1200"},
                 {"Text3", "90"},
                 {"cmb9", "筒体右面"},
                 {"Cmb6", "16Mn"},
                 {"Text4", "32.5"},
                 {"Text5", "3.5"},
                 {"Text6", "150"},
                 {"cmb7", "20"},
                 {"Text9", "300"},
                 {"Text8", "5"}});
    dialog.click("ARW(6)");

    YmjRec expected = tubeGauge;
    expected.SpareCode = 0;
    EXPECT_EQ(editing.result(), std::vector{expected});
}

TEST_F(Gauges, StoredGaugesComeBackUnchangedAndWithinTheirRoom) {
    const auto editing = start([&] { return editUprightGauges(installation, {tubeGauge, tubeGauge}, {}, 1); });
    window("Yymj_Form").click("ARW(2)").click("ARW(6)");
    EXPECT_EQ(answer().text, "液面计最多只能有 1 个！");
    window("Yymj_Form").click("ARW(5)").click("ARW(6)");
    EXPECT_EQ(editing.result(), std::vector{tubeGauge});
}

TEST_F(Gauges, KeepCodesAndLongTextsThatTheDesignerLeavesAlone) {
    YmjRec odd = tubeGauge;
    odd.UpNozzle = "上接管上接管上接管上接管上接管上接管上接管上接管";
    odd.FlangeMat = "0Cr18Ni9 (S30408) 锻件 II 级以上";
    odd.FlangeFace = 3;
    odd.StyleCode = 0;
    odd.BodyMat = 2;
    odd.PressClass = 64;
    const auto editing = start([&] { return editUprightGauges(installation, {odd, tubeGauge}, {}, 5); });
    const Shown dialog = window("Yymj_Form");
    EXPECT_EQ(dialog.texts({"Text0", "Cmb6"}), (Texts{odd.UpNozzle, odd.FlangeMat}));
    dialog.click("ARW(2)").type("Text6", "160").click("ARW(6)");

    YmjRec changed = tubeGauge;
    changed.NozzleExt = 160;
    EXPECT_EQ(editing.result(), (std::vector{odd, changed}));

    const auto choosing = start([&] { return editUprightGauges(installation, {odd}, {}, 5); });
    window("Yymj_Form").pick("Cmb4", "突面").click("Op1").click("Op2").click("Op3").click("ARW(6)");
    YmjRec chosen = odd;
    chosen.FlangeFace = 5;
    chosen.StyleCode = 13; // the stored 0 shows the plug
    chosen.BodyMat = 0;
    EXPECT_EQ(choosing.result(), std::vector{chosen});
}

TEST_F(Gauges, RefuseANumberBeyondASingleAndKeepTheStoredGauge) {
    for (const char* box : {"Text2", "Text3", "Text8", "Text9", "Cmb2"})
        for (const auto& [typed, shown] : numbersBeyondRange) {
            SCOPED_TRACE(std::string{box} + ' ' + shown);
            const auto editing = start([&] { return editUprightGauges(installation, {tubeGauge}, {}, 5); });
            const Shown dialog = window("Yymj_Form");
            dialog.type(box, typed).click("ARW(6)");
            EXPECT_EQ(answer().text, beyondSingle(shown));
            ASSERT_TRUE(dialog.isOpen());
            dialog.closeBox();
            EXPECT_EQ(editing.result(), std::nullopt);
        }
}

TEST_F(Gauges, AHorizontalVesselsGaugeNeedsAHead) {
    const HorizontalVessel vessel{.ShellLength = 1000};
    const auto editing = start([&] { return editHorizontalGauges(installation, {}, vessel); });
    const Shown dialog = window("FTymj");
    dialog.type("Text2", "200").pick("Text7", "850").type("Text9", "80").type("Text4", "27").pick("cmb9", 3);
    EXPECT_EQ(dialog.text("Label2(3)"), "筒体上接管安装半径(mm)");
    dialog.click("ARW(6)");
    EXPECT_EQ(answer().text, "安装部位不能为空 ！");
    dialog.pick("Cmb8", "右封头").click("ARW(6)");

    const Gauge gauge = editing.result()->at(0);
    EXPECT_EQ((Texts{gauge.weight, gauge.style, gauge.pressureClass, gauge.shellNozzlePosition, gauge.mounting,
                     gauge.head}),
              (Texts{"35.61", "10", "40", "80", "4", "2"}));

    const auto again = start([&] { return editHorizontalGauges(installation, {gauge}, vessel); });
    window("FTymj").click("ARW(6)");
    EXPECT_EQ(again.result(), editing.result());
}

} // namespace
} // namespace korvex::gauges
