#include "shared/flanges/equipment_flange.h"

#include "support/driver.h"

namespace korvex::flanges {
namespace {

const FlangeJoint joint{"16MnR",    "铝", "JB/T4707-2000", "35", "GB/T3077-1999", "25", "JB/T4704-2000",
                        "石棉橡胶", 3};

TEST(FlangeCheck, ListsWhatIsMissingInOrder) {
    FlangeData flange{.StdIndex = 1, .PN = -1, .DN = 800, .FacingCode = 1, .joint = joint};
    flange.joint.RingMat = " ";
    EXPECT_EQ(Flange_Check_Data(flange), std::nullopt);

    flange.joint.NutMat = "  25";
    flange.joint.GasketThick = 0;
    EXPECT_EQ(Flange_Check_Data(flange), "设备法兰数据输入错误: \n螺母材料没有输入；\n垫片厚度没有输入；\n");
}

struct EquipmentFlangeEditor : WindowTest {
    auto edit(const FlangeData& flange, const FlangeForm& form) {
        return start([=, this] { return editEquipmentFlange(installation, flange, form); });
    }
};

TEST_F(EquipmentFlangeEditor, KnowsTheDiametersOfAStandardAndPressure) {
    EXPECT_EQ(FillDiameter(installation, "JB/T4702-2000", " .25"), (Texts{"2600", "2800", "3000"}));
    EXPECT_EQ(FillDiameter(installation, "JB/T4701-2000", " 4"), Texts{});
}

TEST_F(EquipmentFlangeEditor, ShowsStoredDataAgainUnchangedInEveryForm) {
    const struct {
        FlangeForm form;
        std::int16_t standard, code;
        const char* facing;
    } cases[] = {
        {towerFlangeForm(), 1, 8, "衬环平面 PII"},       {towerFlangeForm(), 3, 8, "衬环平面 PI"},
        {horizontalVesselFlangeForm(), 1, 3, "凹面 "},   {agitatedVesselFlangeForm(), 1, 10, "衬环平面"},
        {agitatedVesselFlangeForm(), 3, 14, "衬环槽面"}, {verticalVesselFlangeForm(), 3, 3, "平面"},
    };
    for (const auto& [form, standard, code, facing] : cases) {
        const FlangeData flange{standard, standard == 1 ? 0.6F : 1.6F, 1000, code, joint, 1, 2, {500, 0}};
        const auto editing = edit(flange, form);
        EXPECT_EQ(window("Flange_Form").shoot("flange" + form.helpFile).text("Combo4"), facing);
        window("Flange_Form").click("CmOk");
        EXPECT_EQ(editing.result(), flange) << facing;
    }
}

TEST_F(EquipmentFlangeEditor, ShowsAndKeepsWhatItsListsLack) {
    // JB/T4701 gives .6 only up to DN 1200, but .25 at DN 1600.
    const FlangeJoint unlisted{"16MnR", "铝", "GB901", "35", "GB41", "25", "JB4704", "石棉橡胶", 3};
    const FlangeData flange{1, 0.6F, 1600, 1, unlisted, 1, 1, {}};
    for (const FlangeForm& form :
         {agitatedVesselFlangeForm(), verticalVesselFlangeForm(), horizontalVesselFlangeForm()}) {
        const auto editing = edit(flange, form);
        const Shown dialog = window("Flange_Form").shoot("unlisted" + form.helpFile);
        EXPECT_EQ(dialog.texts({"Combo2", "Combo11", "Combo12", "Combo13"}),
                  (Texts{".6", "GB901", "GB41", "JB4704"}));
        EXPECT_FALSE(hasMessage());
        dialog.click("CmOk");
        EXPECT_EQ(editing.result(), flange) << form.helpFile;
    }
}

TEST_F(EquipmentFlangeEditor, ListsFollowTheStandardAndTheGasket) {
    const auto editing = edit({.DN = 2200}, towerFlangeForm());
    const Shown dialog = window("Flange_Form").pick("Combo1", "JB/T4701-2000");
    EXPECT_TRUE(dialog.visible("warn"));
    EXPECT_EQ(dialog.shoot("warning").text("Combo7"), "石棉橡胶");

    dialog.pick("Combo1", "JB/T4703-2000").pick("Combo7", "聚四氟乙烯");
    EXPECT_FALSE(dialog.visible("warn"));
    EXPECT_EQ(dialog.items("Combo2"), (Texts{".6", "1", "1.6", "2.5"}));
    EXPECT_EQ(dialog.picture("VFPicture"), "flange3.Bmp");
    EXPECT_EQ(dialog.items("Combo6").size(), 10U);
    EXPECT_EQ(dialog.pick("Combo7", "1060 (铝L2)").items("Combo6"), Texts{});
}

TEST_F(EquipmentFlangeEditor, StepsThroughNoMorePairsThanThereIsRoomFor) {
    const auto editing = edit({1, 0.6F, 1000, 1, joint}, towerFlangeForm());
    const Shown dialog = window("Flange_Form").type("Text2", "2").type("Distance", "100");
    dialog.click("SpinButton1/up").type("Distance", "200").click("SpinButton1/up");
    EXPECT_EQ(dialog.texts({"OrderNumber", "Distance"}), (Texts{"2", "200"}));
    EXPECT_EQ(dialog.click("SpinButton1/down").text("Distance"), "100");

    dialog.type("Text2", "11").click("CmOk");
    EXPECT_EQ(answer().text, "法兰对数应为0～10，请修改法兰对数。");
    dialog.type("Text2", "3").click("CmOk");
    EXPECT_EQ(editing.result()->Height, (std::vector<float>{100, 200, 0}));
}

TEST_F(EquipmentFlangeEditor, OffersToGiveUpIncompleteData) {
    const auto editing = edit({1, 0, 1000, 1, joint}, towerFlangeForm());
    window("Flange_Form").click("CmOk");
    EXPECT_EQ(answer(Answer::No).text,
              "设备法兰数据输入错误: \n设备法兰公称压力没有输入；\n如现在退出将失去所输入的数据。是否要退出?");
    window("Flange_Form").click("CmOk");
    answer(Answer::Yes);
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(EquipmentFlangeEditor, ReportsAFacingThatThePlainSchemeLacksAndGoesOn) {
    const auto editing = edit({.DN = 1000}, agitatedVesselFlangeForm());
    EXPECT_EQ(answer().text, "此种密封类型不存在!");
    window("Flange_Form").pick("Combo1", "JB/T4702-2000").click("CmOk");
    EXPECT_EQ(answer().text, "此种密封类型不存在！");
    EXPECT_EQ(editing.result(), (FlangeData{.StdIndex = 2, .DN = 1000, .joint = {.GasketThick = 3}}));
}

TEST_F(EquipmentFlangeEditor, ForgetsTheFacingOfAnotherStandard) {
    const auto editing = edit({3, 1, 1000, 7, joint}, horizontalVesselFlangeForm());
    window("Flange_Form").pick("Combo1", "JB/T4701-2000").click("CmOk");
    EXPECT_EQ(editing.result()->FacingCode, 0);
}

} // namespace
} // namespace korvex::flanges
