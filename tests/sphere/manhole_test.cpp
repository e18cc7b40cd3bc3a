#include "sphere_test.h"

namespace korvex::sphere {
namespace {

class SphereManhole : public SphereTest {
protected:
    Shown editManhole() const { return edit("ManHoleItem", "ymanhole_Form"); }
};

TEST_F(SphereManhole, TheChecksLeadThroughAPaddedManhole) {
    main.choose("mnuFileItem(0)");
    const Shown manhole = editManhole();
    EXPECT_EQ(manhole.texts({"Cmb1", "Cmb5", "Cmb8", "Text11", "Label4"}),
              (Texts{"HG21515-95", "组合件", "坡口形式C", "0", "安装半径 R"}));
    manhole.click("Option2").pick("Cmb1", "HG21517-95").pick("Combo3", "石棉橡胶板垫片");

    const std::array<const char*, 3> steps[] = {
        {"人孔编号", "Text1", "M1"},      {"公称压力", "Cmb2", "1.6"},      {"公称直径", "Cmb3", "450"},
        {"密封面形式", "Cmb4", "凹凸面"}, {"人孔材料", "Cmb5", "V"},        {"安装位置", "Text3", ".5"},
        {"补强圈厚度", "Text11", "12"},   {"垫片型式", "Combo2", "耐油型"}, {"垫片材质代号", "Text12", "-"}};
    for (const auto& [missing, control, text] : steps) {
        manhole.click("Command3");
        EXPECT_EQ(answer().text, std::string{"请您正确输入"} + missing);
        manhole.fill({{control, text}});
    }
    EXPECT_EQ(stored(67), "");
    manhole.pick("Cmb8", "坡口形式E").pick("Combo4", "B型盖").type("Text6", "0.5").click("Command3");
    const std::string record =
        "M1||.5|0.5|HG21517-95|450|1.6|3|V|0|-5|12||B型盖|石棉橡胶板垫片|耐油型|-|||||MFMB 450-1.6$|V(A.O)$";
    EXPECT_EQ((Texts{stored(21), stored(67)}), (Texts{"||||||2", record}));

    editManhole().pick("List1", "M1   HG21517-95   1.6   450").shoot("ymanhole_Form-pad");
    EXPECT_EQ(manhole.texts({"Text10", "Cmb8"}), (Texts{"760", "坡口形式E"}));
    manhole.click("Command3");
    EXPECT_EQ(stored(67), record);
}

TEST_F(SphereManhole, APadThicknessBeyondRangeIsRefusedWithTheSuitesMessage) {
    main.choose("mnuFileItem(0)");
    const Shown manhole = editManhole();
    manhole.click("Option2").pick("Cmb1", "HG21517-95").pick("Combo3", "石棉橡胶板垫片");
    manhole.fill({{"Text1", "M1"}, {"Cmb2", "1.6"}, {"Cmb3", "450"}, {"Cmb4", "凹凸面"}, {"Cmb5", "V"}});
    manhole.fill({{"Text3", ".5"}, {"Combo2", "耐油型"}, {"Text12", "-"}});
    for (const auto& [typed, shown] : numbersBeyondRange) {
        SCOPED_TRACE(shown);
        manhole.type("Text11", typed).click("Command3");
        EXPECT_EQ(answer().text, beyondSingle(shown));
        EXPECT_EQ(stored(67), "");
    }
}

TEST_F(SphereManhole, AnAtmosphericForgedNeckComesBackWhole) {
    open();
    const Shown manhole = editManhole();
    manhole.fill(
        {{"Text1", "M1"}, {"Cmb1", "HG21515-95"}, {"Cmb2", "常压"}, {"Cmb3", "500"}, {"Cmb4", "平面"}});
    manhole.fill({{"Text3", "0"}, {"Combo2", "普通型"}, {"Text12", "-"}, {"Text15", "1/3"}, {"Text16", "1.5"}});
    manhole.focus("Text7");
    EXPECT_EQ(answer().text, "斜度应小于1.0!");
    manhole.type("Text7", "530").click("Command3");

    const std::string record =
        "M1||0|0|530|||||.333333333333333|||HG21515-95|500|0|1|组合件|A型盖||普通型|-|500$|(R.G)$";
    EXPECT_EQ(stored(67), record);
    editManhole().click("Command3");
    EXPECT_EQ((Texts{stored(21), stored(67)}), (Texts{"||||||0", record}));
}

TEST_F(SphereManhole, ASlopeWhoseQuotientNoDoubleHoldsIsRefusedAndStaysAsTyped) {
    open();
    const Shown manhole = editManhole();
    manhole.fill(
        {{"Text1", "M1"}, {"Cmb1", "HG21515-95"}, {"Cmb2", "常压"}, {"Cmb3", "500"}, {"Cmb4", "平面"}});
    manhole.fill({{"Text3", "0"}, {"Combo2", "普通型"}, {"Text12", "-"}});
    // Too small a quotient is 0, as a number too small is; one beyond a single is a slope as any other.
    const std::pair<const char*, const char*> converted[] = {
        {"1e-300:1e300", "0"}, {"1e39:1", "1E+39"}, {"1:2.5", ".4"}};
    for (const auto& [typed, slope] : converted) {
        manhole.type("Text15", typed).focus("Text7");
        EXPECT_EQ(manhole.text("Text15"), slope) << typed;
    }
    manhole.click("Command3");
    const std::string record = stored(67);
    EXPECT_EQ(workFile().read(67).text(10), ".4");

    const Shown again = editManhole();
    const std::array<const char*, 3> refused[] = {{"Text15", "9e307:0.1", "9E+308"},
                                                  {"Text15", "1e200:1e-200", "1E+400"},
                                                  {"Text15", "1:3e-324", "3.33333333333333E+323"},
                                                  {"Text15", "1e400:1", "1E+400"},
                                                  {"Text16", "9e307/0.1", "9E+308"}};
    for (const auto& [box, typed, shown] : refused) {
        SCOPED_TRACE(typed);
        again.type(box, typed).focus("Text7");
        EXPECT_EQ(answer().text, beyondSingle(shown));
        again.click("Command3");
        EXPECT_EQ(answer().text, beyondSingle(shown));
        EXPECT_EQ(again.text(box), typed);
        EXPECT_EQ(stored(67), record);
        again.type(box, "");
    }

    // A pad takes no slope, so what is left in the disabled box stops nothing.
    again.type("Text15", "9e307:0.1").focus("Text7");
    EXPECT_EQ(answer().text, beyondSingle("9E+308"));
    again.shoot("ymanhole_Form-slope").click("Option2").type("Text11", "12").click("Command3");
    EXPECT_FALSE(again.isOpen());
    EXPECT_EQ(workFile().read(67).text(12), "12");
}

TEST_F(SphereManhole, APadOfItsOwnSizeKeepsItsLayoutAndStaysWithItsProject) {
    main.choose("mnuFileItem(0)");
    const Shown manhole = editManhole();
    manhole.fill(
        {{"Text1", "M1"}, {"Cmb1", "JB2557-79"}, {"Cmb2", "常压"}, {"Cmb4", "平面"}, {"Cmb5", "碳钢"}});
    manhole.click("Option2").fill({{"Text3", "0"}, {"Text4", "250"}, {"Text10", "800"}, {"Text11", "8"}});
    EXPECT_FALSE(manhole.visible("Cmb8") || manhole.enabled("Frame5") || manhole.visible("Combo4"));
    manhole.click("Command3");
    EXPECT_EQ((Texts{stored(21), stored(67)}),
              (Texts{"||||||1", "M1||0|0|JB2557-79|400|0|1|碳钢|250|800|8||000||000|000|||||000|000"}));

    editManhole().click("Option1").click("Command3");
    EXPECT_EQ(editManhole().text("Text4"), "250");
    main.choose("mnuFileItem(0)");
    answer(Answer::No);
    EXPECT_EQ(editManhole().texts({"Text4", "Cmb1"}), (Texts{"0", ""}));
}

} // namespace
} // namespace korvex::sphere
