#include "shared/internals/hold_down_plates.h"
#include "shared/internals/injection_plates.h"
#include "shared/internals/redistribution_cones.h"
#include "shared/internals/support_grids.h"
#include "support/driver.h"

#include <fmt/core.h>

namespace korvex::internals {
namespace {

using SupportGridEditor = WindowTest;

TEST_F(SupportGridEditor, TakesAStandardGridFromTheIndex) {
    const auto editing = start([&] { return editSupportGrids(installation, {.ShellDN = 1200}, {}); });
    const Shown dialog = window("CTlsb");
    EXPECT_EQ(dialog.items("TlsbT1"), (Texts{"25", "38", "50"}));
    EXPECT_FALSE(dialog.enabled("GzgXh") || dialog.enabled("TlsbText(5)"));

    dialog.fill({{"TlsbHT", "4000"}, {"TlsbT1", "38"}, {"TlsbMat", "00Cr19Ni10"}}).click("my_Save");
    EXPECT_EQ(dialog.items("myList1"), Texts{"  1  38 4000"});
    dialog.click("my_Ok");
    EXPECT_EQ(editing.result(),
              (std::vector<SupportGridRec>{
                  {.height = "4000", .ringDiameter = "38", .material = "00Cr19Ni10", .materialClass = "2"}}));
}

TEST_F(SupportGridEditor, LooksUpABeamOnlyWhenTheDesignerChoosesIt) {
    const SupportGridRec grid{
        .height = "4000", .ringDiameter = "75", .beamHeight = "161", .beamDesignation = "16"};
    const auto editing = start([&] { return editSupportGrids(installation, {.ShellDN = 3000}, {grid}); });
    const Shown dialog = window("CTlsb");
    const Texts sizes{"TlsbText(5)", "TlsbText(6)", "TlsbText(7)", "TlsbText(8)"};
    EXPECT_EQ(dialog.texts(sizes), (Texts{"161", "", "", ""}));
    EXPECT_FALSE(dialog.enabled("TlsbText(5)"));

    EXPECT_EQ(dialog.pick("GzgXh", "18").texts(sizes), (Texts{"180", "94", "6.5", "24.1"}));
    EXPECT_TRUE(dialog.type("GzgXh", "18x").enabled("TlsbText(5)"));
    dialog.click("my_Ok");
    EXPECT_TRUE(answer().text.ends_with("：\n\n    1. 扁钢高度\n\n    2. 扁钢厚度"));
}

TEST_F(SupportGridEditor, RefusesTheGapBelowTheBeamGridsEvenIfItIsListed) {
    putLines("C:\\Korvex\\Tq\\Tlsb.Idx", {"  800 25", "  800 50", " 2500 50"});
    const auto editing = start([&] { return editSupportGrids(installation, {.ShellDN = 2500}, {}); });
    window("CTlsb").click("my_Ok");
    EXPECT_EQ(answer().text,
              "筒体直径=2500，不在填料栅板公称直径系列范围之内:\n\n 800 2500\n\n(2600--4600任意直径)");
    EXPECT_EQ(editing.result(), std::vector<SupportGridRec>{});
}

/// The message of OK for a number that no single holds.
std::string beyondASingle(std::string_view number) {
    return fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！", number);
}

TEST_F(SupportGridEditor, RefusesATypedNumberBeyondASingleWhereItsChecksReadNoNumber) {
    const SupportGridRec grid{
        .height = "4000", .ringDiameter = "38", .packingHeight = "1500", .materialClass = "1"};
    const auto editing = start([&] { return editSupportGrids(installation, {.ShellDN = 1200}, {grid}); });
    const Shown dialog = window("CTlsb");
    const std::pair<std::string, std::string> typed[] = {
        {"1e40", "1E+40"}, {"1e400", "1E+400"}, {"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
    for (const char* box : {"TlHeight", "TlsbHT"})
        for (const auto& [text, number] : typed) {
            dialog.type(box, text).click("my_Ok");
            EXPECT_EQ(answer().text, beyondASingle(number)) << box;
        }
    dialog.type("TlsbHT", "4000").type("TlHeight", "1500").click("my_Ok");
    EXPECT_EQ(editing.result(), std::vector{grid});
}

TEST_F(SupportGridEditor, RefusesANumberBeyondASingleInAnEntryThatHoldsNothingElse) {
    const auto editing = start([&] { return editSupportGrids(installation, {.ShellDN = 1200}, {}); });
    window("CTlsb").type("TlHeight", "1e400").click("my_Ok");
    EXPECT_EQ(answer().text, beyondASingle("1E+400"));
    window("CTlsb").type("TlHeight", "").click("my_Ok");
    EXPECT_EQ(editing.result(), std::vector<SupportGridRec>{});
}

class HoldDownEditor : public WindowTest {
protected:
    using Plates = std::vector<HoldDownRec>;

    static HoldDownRec plateAt(std::string height) {
        return {"", std::move(height), "7.85", "0Cr13", "Q235-A", "", "", "2"};
    }
    auto edit(const Plates& plates, const Context& context = {.ShellDN = 2200}) {
        return start([=, this] { return editHoldDownPlates(installation, context, plates); });
    }
};

TEST_F(HoldDownEditor, AddsACopyOfTheLastPlateUpToTheLimit) {
    const auto editing = edit({plateAt("1000")}, {.ShellDN = 2200, .MaxItems = 2});
    const Shown dialog = window("CTlyb");
    dialog.click("my_Add").click("my_Ok");
    EXPECT_EQ(answer().text, "序号2下列数据没有填写或填写错误，请核对：\n\n    1. 安装高度H");

    dialog.typeCell("TlybGrid1", {2, 1}, "2000").typeCell("TlybGrid1", {2, 3}, "20R").click("my_Add");
    EXPECT_EQ(answer().text, "填料压板最多只能选2个，不能再增加了");
    dialog.click("my_Ok");
    EXPECT_EQ(editing.result(), (Plates{plateAt("1000"), {"", "2000", "7.85", "20R", "Q235-A", "", "", "1"}}));
}

TEST_F(HoldDownEditor, DropsABlankMiddleRowAndRefusesEqualHeights) {
    const auto editing = edit({plateAt("1000"), {}, plateAt("1000.0"), plateAt("1000")});
    const Shown dialog = window("CTlyb");
    dialog.click("my_Ok");
    EXPECT_EQ(answer().text, "序号(2)与序号(3)安装高度不能相同");

    dialog.clickCell("TlybGrid1", {2, 2});
    EXPECT_EQ(dialog.text("myLabel1"), "  钢板网比重单位：g/cm^3");
    dialog.click("my_Delete").typeCell("TlybGrid1", {2, 1}, "3000").click("my_Ok");
    EXPECT_EQ(editing.result(), (Plates{plateAt("1000"), plateAt("3000")}));
}

TEST_F(HoldDownEditor, IsFilledInFromTheKeyboard) {
    const auto editing = edit({plateAt("1000"), plateAt("2000")});
    const Shown dialog = window("CTlyb");
    dialog.focus("TlybGrid1").press("Return").press("5").press("Down");
    dialog.press("Return").press("6").press("Return");
    dialog.press("Return").press("7").press("Up").click("my_Ok");

    HoldDownRec second = plateAt("6");
    second.density = "7";
    EXPECT_EQ(editing.result(), (Plates{plateAt("5"), second}));
}

TEST_F(HoldDownEditor, RefusesAnUnlistedShellAtTheFirstClick) {
    putLines("C:\\Korvex\\Tq\\Tlyb.Idx", {"DN   500  600"});
    const auto editing = edit({plateAt("1000")});
    window("CTlyb").clickCell("TlybGrid1", {1, 2});
    EXPECT_EQ(answer().text, "筒体直径=2200，不在填料压板公称直径系列范围之内:\n\n  500  600");
    EXPECT_EQ(editing.result(), Plates{});
}

TEST_F(HoldDownEditor, RefusesATypedNumberBeyondASingleAndGoesOnAtItsCell) {
    const auto editing = edit({plateAt("1000"), plateAt("2000")});
    const Shown dialog = window("CTlyb");
    for (const Cell cell : {Cell{2, 1}, Cell{2, 2}}) {
        const std::string shown = dialog.cell("TlybGrid1", cell);
        dialog.typeCell("TlybGrid1", cell, "1e400").click("my_Ok");
        EXPECT_EQ(answer().text, beyondASingle("1E+400"));
        dialog.typeCell("TlybGrid1", {1, 1}, "1500").click("my_Add");
        EXPECT_EQ(answer().text, beyondASingle("1E+400"));
        dialog.typeCell("TlybGrid1", cell, shown).typeCell("TlybGrid1", {1, 1}, "1000");
    }
    dialog.click("my_Ok");
    EXPECT_EQ(editing.result(), (Plates{plateAt("1000"), plateAt("2000")}));
}

TEST_F(HoldDownEditor, KeepsThePlatesWhenTheIndexIsMissing) {
    remove("C:\\Korvex\\Tq\\Tlyb.Idx");
    const auto editing = edit({plateAt("1000")});
    window("CTlyb").clickCell("TlybGrid1", {1, 2}).click("my_Ok");
    EXPECT_EQ(editing.result(), Plates{plateAt("1000")});
    EXPECT_EQ(takeTableFaults().size(), 1U);
}

using InjectionPlateEditor = WindowTest;

TEST_F(InjectionPlateEditor, FindsTheClampByItsPosition) {
    InjectPlateRec plate{"1500", "3000", "4.5", "0.5", "1", "", "3", "Q235-A", "20R", "16Mn"};
    const auto editing = start([&] { return editInjectionPlates(installation, {.ShellDN = 400}, {plate}); });
    const Shown dialog = window("CLbj24");
    EXPECT_EQ(dialog.text("Kzgg"), "K12A");
    EXPECT_EQ(dialog.items("myList1"), Texts{"  1   1500"});

    dialog.pick("Kzgg", "K10B").click("my_Ok");
    plate.clampSize = "K10B";
    plate.clampPosition = "2";
    EXPECT_EQ(editing.result(), std::vector{plate});
}

TEST_F(InjectionPlateEditor, ShowsAPlateWithoutClampWithoutThatOfThePlateBefore) {
    const InjectPlateRec first{"1500", "3000", "4.5", "0.5", "1", "", "3", "Q235-A", "20R", "16Mn"};
    InjectPlateRec second = first;
    second.height = "2500";
    second.clampPosition = "0";
    const auto editing = start([&] {
        return editInjectionPlates(installation, {.ShellDN = 400}, {first, second});
    });
    const Shown dialog = window("CLbj24").pick("myList1", 1);
    EXPECT_EQ(dialog.texts({"H", "Kzgg"}), (Texts{"2500", ""}));
    dialog.closeBox();
    EXPECT_EQ(editing.result(), std::nullopt);
}

using ConeEditor = WindowTest;

TEST_F(ConeEditor, RefusesATypedNumberBeyondASingleInEachNumberBox) {
    const ConeRec cone{"1500", "200", "70", "780", "8", "12", "3", "", "Q235-A", "20", ""};
    const auto editing = start([&] { return editCones(installation, {.ShellDN = 800}, {cone}); });
    const Shown dialog = window("Zfpza");
    for (const char* box : {"H1", "Fpzgd", "zj", "Ddzj", "Kkzj", "kkgs", "kghd"}) {
        const std::string shown = dialog.text(box);
        dialog.type(box, "-1e400").click("my_Ok");
        EXPECT_EQ(answer().text, beyondASingle("-1E+400")) << box;
        dialog.type(box, shown);
    }
    dialog.pick("Fpzgg1", "3").click("my_Ok");
    EXPECT_EQ(editing.result(), std::vector{cone});
}

TEST_F(ConeEditor, NeedsATypeAndExplainsIt) {
    const ConeRec cone{"1500", "200", "70", "780", "", "", "3", "", "Q235-A", "20", ""};
    const auto editing = start([&] { return editCones(installation, {.ShellDN = 800}, {cone}); });
    const Shown dialog = window("Zfpza");
    EXPECT_EQ(dialog.items("Fpzgg1"), (Texts{"1", "2", "3", "4", ""}));
    EXPECT_EQ(dialog.focus("Fpzgg1").text("Tsnr"), "支承圈连接，锥体有小孔");

    dialog.pick("Fpzgg1", 4).click("my_Ok");
    const Message message = answer();
    EXPECT_TRUE(message.text.ends_with("：\n\n    1. 分配锥型式"));
    EXPECT_EQ(message.title, "数据输入错误");

    dialog.pick("Fpzgg1", "3").click("my_Ok");
    EXPECT_EQ(editing.result(), std::vector{cone});
}

} // namespace
} // namespace korvex::internals
