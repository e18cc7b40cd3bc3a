#include "forms/control.h"
#include "sphere/shell_series.h"
#include "sphere_test.h"

namespace korvex::sphere {
namespace {

class SphereParts : public SphereTest {
protected:
    /// Types the letters from `first` on into a dialog's boxes and then its list, and confirms.
    void enter(const char* item, const char* name, char first, int boxes, bool hasList = true) const {
        const Shown dialog = edit(item, name);
        for (int box = 0; box < boxes; ++box) dialog.type(elementName("Text", box), {&first, 1}), ++first;
        if (hasList) dialog.type("Combo1", {&first, 1});
        dialog.click("Command1");
    }
};

TEST_F(SphereParts, EachBoxGoesToItsOwnField) {
    main.choose("mnuFileItem(0)");
    edit("ComponentFormItem", "ComponentForm").click("Option5").click("Command1");
    EXPECT_EQ(stored(21), "1|1|1|1|0|0");

    main.choose("BaseSheetItem"); // open meanwhile, on the same record
    enter("BoneItem", "Bone", 'a', 5);
    enter("BaseSheetItem", "BaseSheet", 'g', 4);
    enter("CoverItem", "Cover1", 'l', 2);
    EXPECT_EQ(stored(22), "a|b|c|d|e|f|g|h|i|j|k|l|m|n");
    enter("UpEarItem", "Up_Ear", 'a', 6);
    enter("DwEarItem", "Dw_Ear", '1', 5, false);
    enter("SupSheetItem", "Sup_St", 'm', 7);
    EXPECT_EQ(stored(23), "a|b|1|c|2|d|f|e|3|4|5|g|m|n|o|p|q|r|s|t");
    enter("SupItem", "Support1", 'a', 3);
    EXPECT_EQ(stored(24), "a|b|c|d");
    enter("RodItem", "Rod12", 'a', 6);
    enter("ClevisItem", "Clevis", 'h', 6);
    EXPECT_EQ(stored(31), "a|b|c|d|e|f|g|h|i|j|k|l|m|n");
    enter("FlySheetItem", "Fly_Sheet", 'a', 5);
    enter("AdjustmentItem", "Adjust1", 'g', 7);
    EXPECT_EQ(stored(32), "a|b|c|d|e|f|g|h|i|j|k|l|m|n");

    edit("ComponentFormItem", "ComponentForm")
        .click("Option2")
        .click("Option4")
        .click("Option6")
        .press("Return");
    enter("CoverItem", "Cover2", '1', 3);
    EXPECT_EQ(stored(22), "a|b|c|d|e|f|g|h|i|j|k|2|3|1|4");
    enter("SupItem", "Support2", 'a', 13, false);
    EXPECT_EQ(stored(24), "a|b|c|d|e|g|h|i|j|k|l|m|f");
    enter("AdjustmentItem", "Adjust2", 'o', 11, false);
    EXPECT_EQ(stored(32), "a|b|c|d|e|f|o|p|q|r|s|t|u|v|w|x|y");

    edit("RodItem", "Rod12").type("Text(0)", " 8 ").type("Combo1", " 35").press("Return");
    edit("RodItem", "Rod12").type("Text(1)", "discarded").press("Esc");
    EXPECT_TRUE(stored(31).starts_with("8|b|c|d|e|f| 35|h"));
}

TEST_F(SphereParts, AChangeOfTypeLeadsThroughTheNewDialogsEmpty) {
    RecordFile records = complete();
    records.set({21, 6}, "0");
    open(records);
    edit("ComponentFormItem", "ComponentForm")
        .click("Option2")
        .click("Option4")
        .click("Option6")
        .click("Option8")
        .click("Command1");

    EXPECT_EQ(answer().text, "盖板类型已被修改，进入盖板输入对话框");
    EXPECT_EQ(window("Cover2").text("Text(0)"), "");
    EXPECT_EQ(edit("BoneItem", "Bone").text("Text(0)"), "1");
    window("Cover2").closeBox();
    EXPECT_EQ(answer().text, "支柱类型已被修改，进入支柱输入对话框");
    window("Support2").click("Command2");
    EXPECT_EQ(answer().text, "松紧节类型已被修改，进入松紧节输入对话框");
    EXPECT_EQ(answer().text, "有连接件,进入连接件输入对话框");
    EXPECT_TRUE(isOpen("Adjust2"));
    EXPECT_EQ(edit("SupItem", "Support2").text("Text(0)"), "1");
}

TEST_F(SphereParts, AnotherProjectEndsTheChain) {
    open();
    edit("ComponentFormItem", "ComponentForm").click("Command1");
    answer();
    main.choose("mnuFileItem(0)");
    answer(Answer::No);
    EXPECT_FALSE(hasMessage() || isOpen("Cover2") || isOpen("Support2"));
}

TEST_F(SphereParts, ADoubleClickFetchesFromOtherRecords) {
    RecordFile records = complete();
    records.set({11, 2}, "1000.0");
    records.set({11, 3}, "38");
    records.set({22, 8}, "30.5");
    open(records);
    EXPECT_EQ(edit("SupItem", "Support1").doubleClick("Text(2)").text("Text(2)"), "7970");
    EXPECT_EQ(edit("CoverItem", "Cover1").doubleClick("Text(0)").point("Text(0)").text("Text(0)"), "38");
    EXPECT_EQ(main.text("SSPanel1/Label1"), "如果球壳厚度已输入,双击输入区可自动获得该值");
    window("Cover1").point();
    EXPECT_EQ(main.text("SSPanel1/Label1"), "");

    EXPECT_EQ(standardColumnHeight("700", "24"), std::nullopt);
    EXPECT_EQ(standardColumnHeight("2000", ""), std::nullopt);
}

TEST_F(SphereParts, ARowListWalksAndFillsItsBoxesFromLists) {
    open();
    const Shown dialog = edit("SupItem", "Support2");
    EXPECT_EQ(dialog.press("Up").press("Down").focused(), "Text(1)");
    EXPECT_EQ(dialog.click("Label(12)").press("Down").focused(), "Text(12)");

    dialog.click("Text(4)");
    EXPECT_FALSE(dialog.visible("Text(4)"));
    const std::string picked = dialog.items("Combo(0)").at(1);
    EXPECT_EQ(dialog.pick("Combo(0)", 1).text("Text(4)"), picked);
    dialog.click("Text(5)").type("Combo(1)", "own");
    dialog.click("Text(12)").press("Down").press("Return");
    EXPECT_EQ(stored(24), "||||" + picked + "||||||||own");
}

TEST_F(SphereParts, TheShellOffersTheStandardSets) {
    main.choose("mnuFileItem(0)");
    const Shown shell = edit("ShellParamItem", "ShellParam");
    EXPECT_FALSE(shell.visible("Picture1"));
    EXPECT_EQ(shell.pick("Combo1", "2000").pick("Combo3", "5").items("Combo4"), (Texts{"10", "12"}));
    EXPECT_EQ(shell.pick("Combo1", "400").pick("Combo3", "4").pick("Combo3", "5").items("Combo4"),
              (Texts{"8", "8"}));
    EXPECT_EQ(shell.type("Combo1", "700").items("Combo3"), Texts{});

    EXPECT_EQ(shell.click("Option4").items("Combo1").size(), 9U);
    EXPECT_EQ(shell.click("Option2").items("Combo1").size(), 14U);
    shell.pick("Combo1", "1000").pick("Combo2", "7").pick("Combo3", "4").pick("Combo4", "10");
    shell.fill({{"Text1", " 38"}, {"Text2", "8000"}, {"Text3", "2500"}, {"Combo5", "16MnR"}, {"Text4", "20"}});
    shell.shoot("ShellParam-filled").click("Picture1").click("Command1");
    window("Divide").type("Text(1)", " 45 ").click("Command1");
    EXPECT_EQ(stored(11), "1|1000|38|2|7|4|10|8000|2500|16MnR||0|20");
    EXPECT_EQ(stored(12), "0|45|0|0|0|0|0|0|0|0|0|0");

    edit("ShellParamItem", "ShellParam").click("Command1");
    EXPECT_EQ(stored(11), "1|1000|38|2|7|4|10|8000|2500|16MnR||0|20");
}

TEST_F(SphereParts, EveryNumberBoxRefusesANumberBeyondASingleAndStoresNothing) {
    const std::pair<std::string, std::string> typed[] = {
        {"1e40", "1E+40"}, {"1e400", "1E+400"}, {"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
    const struct {
        const char *item, *dialog;
        int record;
        Texts boxes;
    } rows[] = {
        {"ShellParamItem",
         "ShellParam",
         11,
         {"Combo1", "Text1", "Combo3", "Combo4", "Text2", "Text3", "Text4"}},
        {"BoneItem", "Bone", 22, {"Text(0)", "Text(1)", "Text(2)", "Text(3)", "Text(4)"}},
        {"CoverItem", "Cover1", 22, {"Text(0)", "Text(1)"}},
        {"UpEarItem", "Up_Ear", 23, {"Text(0)", "Text(5)"}},
        {"DwEarItem", "Dw_Ear", 23, {"Text(4)"}},
        {"SupItem", "Support1", 24, {"Text(2)"}},
        {"ClevisItem", "Clevis", 31, {"Text(5)"}},
        {"AdjustmentItem", "Adjust1", 32, {"Text(6)"}},
    };
    open(complete());
    for (const auto& row : rows) {
        const std::string before = stored(row.record);
        const Shown dialog = edit(row.item, row.dialog);
        for (const std::string& box : row.boxes) {
            const std::string shown = dialog.text(box);
            for (const auto& [text, number] : typed) {
                dialog.type(box, text).click("Command1");
                EXPECT_EQ(answer().text, "数值 " + number + " 超出范围（-3.402823E+38～3.402823E+38）！")
                    << row.dialog << ' ' << box;
                EXPECT_TRUE(dialog.isOpen()) << row.dialog << ' ' << box;
            }
            dialog.type(box, shown);
        }
        dialog.click("Command2");
        EXPECT_EQ(stored(row.record), before) << row.dialog;
    }

    // A material is a name.
    edit("BoneItem", "Bone").type("Combo1", "1e40").click("Command1");
    EXPECT_EQ(stored(22).substr(0, 12), "1|1|1|1|1|1e");
}

TEST_F(SphereParts, APolePlateThatTheTypeLacksIsReportedAndKept) {
    RecordFile records = complete();
    records.set({11, 4}, "2");
    for (const char* leaving : {"Command2", "close box", "Command1"}) {
        SCOPED_TRACE(leaving);
        open(records);
        const std::string before = stored(11);
        main.choose("ShellParamItem");
        EXPECT_EQ(answer().text, "数据文件有错！忽略");
        const Shown shell = window("ShellParam");
        EXPECT_EQ(shell.texts({"Combo2", "Combo3", "Combo4"}), (Texts{"2", "1", "1"}));
        if (leaving == std::string{"close box"})
            shell.closeBox();
        else
            shell.click(leaving);
        main.choose("mnuFileItem(2)");
        EXPECT_EQ(stored(11), before);
    }
}

TEST_F(SphereParts, AComponentTypeCodeThatNoOptionHasIsKeptUntilAnotherIsChosen) {
    RecordFile records = complete();
    records.set({21, 1}, "3");
    records.set({21, 2}, "0");
    open(records);
    edit("ComponentFormItem", "ComponentForm").click("Command1");
    EXPECT_EQ(stored(21).substr(0, 6), "3|0|1|");
    edit("ComponentFormItem", "ComponentForm").click("Option2").click("Option4").click("Command1");
    EXPECT_EQ(stored(21).substr(0, 6), "3|0|1|");
    // Another option, then back to the one that the code showed: the designer has chosen it.
    edit("ComponentFormItem", "ComponentForm").click("Option1").click("Option2").click("Command1");
    EXPECT_EQ(answer().text, "支柱类型已被修改，进入支柱输入对话框");
    window("Support2").click("Command2");
    EXPECT_EQ(stored(21).substr(0, 6), "2|0|1|");
}

TEST_F(SphereParts, TheDocumentsGoToTheirRecords) {
    RecordFile records{68};
    records.set({1, 9}, "kept");
    records.set({3, 9}, "dropped");
    records.write(5, ProjRec{}.set(1, "16MnR").set(2, "20R"));
    records.set({7, 1}, "J427");
    open(records);

    edit("DrwaSign", "gtuqian_form").type("Text1", " 球罐").type("Combo2", "1:12.5").click("Command1");
    EXPECT_EQ(stored(1), "球罐||||||2|12.5|kept");

    edit("Speciality", "gjishu2_form")
        .type("Tx1", "1.8")
        .pick("Co10", 1)
        .type("Com7", "外")
        .type("Com6", "漆")
        .type("Comb2", "正火")
        .click("Command1");
    EXPECT_EQ((Texts{stored(2), stored(3), stored(4), stored(5), stored(7)}),
              (Texts{"1.8|||||||||2", "|||||外,漆", "|正火", "16MnR|20R||||2", "J427"}));
    EXPECT_EQ(bytesOf("sb10.yq"), "\r\n");
}

TEST_F(SphereParts, TheRequirementsKeepWhatIsStoredUnlessTheyAreEdited) {
    RecordFile records{68};
    records.write(3, ProjRec{}.set(6, "红丹"));
    records.write(5, ProjRec{}.set(1, "16MnR").set(3, "20R").set(6, "3"));
    records.set({7, 1}, "J427");
    for (const char* leaving : {"Command2", "close box", "Command1"}) {
        SCOPED_TRACE(leaving);
        open(records);
        const Shown requirements = edit("Speciality", "gjishu2_form");
        if (leaving == std::string{"close box"})
            requirements.closeBox();
        else
            requirements.click(leaving);
        main.choose("mnuFileItem(2)");
        EXPECT_EQ((Texts{stored(3), stored(5), stored(7)}), (Texts{"|||||红丹", "16MnR||20R|||3", "J427"}));
    }
}

} // namespace
} // namespace korvex::sphere
