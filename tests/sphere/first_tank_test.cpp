#include "sphere_test.h"

namespace korvex::sphere {
namespace {

/// A new designer's way from an empty window to the drawings, on the starter tables.
class FirstTank : public SphereTest {
protected:
    void enterShell() const {
        const Shown shell = edit("ShellParamItem", "ShellParam");
        shell.pick("Combo1", "1000").pick("Combo2", 1).pick("Combo3", 0).pick("Combo4", 0).pick("Combo5", 1);
        shell.fill({{"Text1", "30"}, {"Text2", "9000"}, {"Text3", "2400"}}).click("Command1");
        edit("ComponentFormItem", "ComponentForm").click("Option5").click("Option8").click("Command1");
    }

    void enterColumnsAndTieRods() const {
        const struct {
            const char *item, *dialog;
            int sizes;
            bool hasMaterial = true;
        } parts[] = {
            {"CoverItem", "Cover1", 2},    {"UpEarItem", "Up_Ear", 6},      {"DwEarItem", "Dw_Ear", 5, false},
            {"SupSheetItem", "Sup_St", 7}, {"BoneItem", "Bone", 5},         {"BaseSheetItem", "BaseSheet", 4},
            {"SupItem", "Support1", 3},    {"RodItem", "Rod12", 6},         {"FlySheetItem", "Fly_Sheet", 5},
            {"ClevisItem", "Clevis", 6},   {"AdjustmentItem", "Adjust1", 7}};
        for (const auto& part : parts) {
            const Shown dialog = edit(part.item, part.dialog);
            for (int box = 0; box < part.sizes; ++box) dialog.type(elementName("Text", box), "40");
            if (part.hasMaterial) dialog.pick("Combo1", 0);
            dialog.click("Command1");
        }
    }

    void enterManhole() const {
        const Shown manhole = edit("ManHoleItem", "ymanhole_Form");
        manhole.fill(
            {{"Text1", "M1"}, {"Text2", "M2"}, {"Cmb1", "HG21521-95"}, {"Cmb2", "2.5"}, {"Cmb3", "500"}});
        manhole.fill({{"Cmb4", "凹凸面"}, {"Cmb5", "VI"}, {"Text3", "0"}, {"Text6", "90"}});
        manhole.fill(
            {{"Text7", "530"}, {"Text8", "500"}, {"Text9", "600"}, {"Text13", "760"}, {"Text14", "180"}});
        manhole.fill({{"Text15", "1:3"}, {"Text16", "1:4"}}).pick("Combo5", 0);
        manhole.pick("Combo3", "柔性石墨复合垫片").pick("Combo2", "凹凸面法兰").click("Command3");
    }

    void enterNozzles() const {
        const Shown table = edit("NozzleItem", "FlangeTube");
        table.click("Option4").pick("Cmb1", "HG20595-97");
        const std::array<const char*, 5> nozzles[] = {{"a", "100", "上极板", "45", "900"},
                                                      {"b", "50", "上极板", "200", "600"},
                                                      {"c", "150", "下极板", "270", "800"}};
        for (const auto& [number, dn, plate, azimuth, radius] : nozzles) {
            table.click("Command4").type("Text(0)", number).pick("Cmb3", dn).pick("Combo(0)", plate);
            table.type("Text(1)", azimuth).type("Text(2)", radius).type("Text(11)", "200").click("Cmd3");
        }
        table.turnTo("TubeTab", 3).doubleClick("TubeTab").shoot("FlangeTube-preview");
        EXPECT_TRUE(contains(table.text("PosNozzle(0)"), "a 45°\nb 200°"));
        EXPECT_TRUE(contains(table.text("PosNozzle(1)"), "c 270°"));
        main.shoot("Sphere-nozzles");
        table.click("cmd4");
    }
};

TEST_F(FirstTank, IsEnteredCheckedSavedReopenedAndDrawn) {
    standIn("ZUVUZ", "AssemblyGen", generalRunOf("tank", {"97 x", "1001 x"}));
    main.choose("mnuFileItem(0)");
    enterShell();
    enterColumnsAndTieRods();
    enterManhole();
    enterNozzles();
    edit("JoinPartItem", "DPlink").click("SSCommand1");
    EXPECT_EQ(linesOf("GPLink.txt").at(1), "'GB/T5782-2000','六角头螺栓','Q235-A'");

    main.choose("mnuFileItem(2)");
    answerFileDialog(tank);
    const std::string saved = bytesOf(tank);
    EXPECT_EQ(saved.size(), 74936U);

    main.choose("mnuFileItem(0)").choose("mnuFileItem(1)");
    answerFileDialog(tank);
    answer(Answer::No); // to saving the empty project, which has no progress to save
    edit("ManHoleItem", "ymanhole_Form").click("Command3");
    edit("NozzleItem", "FlangeTube").click("Cmd3").click("cmd4");
    edit("JoinPartItem", "DPlink").click("SSCommand1");
    EXPECT_TRUE(bytesOf("desdata") == saved);

    const Shown check = edit("Assemble", "CheckForm");
    for (int item = 0; item < 14; ++item) EXPECT_TRUE(check.checked(elementName("Check", item))) << item;
    check.click("Command1");
    main.choose("Q10011");
    EXPECT_EQ(takeRuns(), (Texts{"SphereAssembly.exe", "Acad.exe", "SphereColumnParts.exe|1", "Acad.exe"}));
}

} // namespace
} // namespace korvex::sphere
