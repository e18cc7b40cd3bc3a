#include "forms/desktop.h"
#include "sphere_test.h"

namespace korvex::sphere {
namespace {

using namespace std::string_literals;

using SphereTables = SphereTest;

TEST_F(SphereTables, ShellWeldsStoreCodesAndCountTheirMethods) {
    open();
    const Shown welds = edit("ShellNodeItem", "ShellNodeTable");
    EXPECT_EQ(welds.text("Label1"), "焊接方式:");
    welds.pick("Combo(0)", "自动焊").press("Right").shoot("ShellNodeTable-grooves").click("Groove(0)");
    EXPECT_FALSE(welds.checked("Groove(0)") || welds.visible("Combo(0)"));
    welds.clickCell("ShellNode", {2, 3}).pick("Combo(1)", 1).type("Combo(1)", "typed");
    welds.clickCell("ShellNode", {3, 1}).pick("Combo(0)", "手工焊").press("Return");
    EXPECT_EQ((Texts{stored(13), stored(14), stored(15), stored(11)}),
              (Texts{"2|1", "||环焊缝焊接尺寸", "1", "||||||||||2"}));
}

TEST_F(SphereTables, NozzleWeldsEndAnEntryWithEnter) {
    open();
    const Shown welds = edit("TubeNodeItem", "TubeNode");
    welds.clickCell("NodeTable", {10, 1}).click("NodeButton(4)");
    welds.clickCell("NodeTable", {10, 3}).type("Text1", "12").press("Return");
    EXPECT_EQ(welds.text("Text1"), "");
    EXPECT_EQ(main.text("SSPanel1/Label1"), "指法兰、厚壁管、整体锻件");
    welds.press("Right")
        .pick("Combo(1)", 1)
        .press("Right")
        .pick("Combo(0)", 1)
        .shoot("TubeNode-list")
        .click("Command1");
    EXPECT_EQ(stored(66), "3||12|下极板|接管与法兰对接焊缝");
}

TEST_F(SphereTables, ANumberBeyondASingleIsRefusedAtItsCellAndNothingIsStored) {
    const struct {
        const char *item, *dialog, *grid;
        int record;
        std::vector<int> columns;
    } rows[] = {
        {"NullPartItem", "NullPart", "NullTable", 18, {4, 5, 7, 8}},
        {"NullSupItem", "NullSup", "NullTable", 26, {4, 8}},
        {"TubeNodeItem", "TubeNode", "NodeTable", 58, {2, 3}},
    };
    RecordFile records{68};
    for (const auto& row : rows) records.write(row.record, ProjRec{}.set(1, "1").set(2, "2").set(4, "4"));
    open(records);
    for (const auto& row : rows) {
        const std::string before = stored(row.record);
        const Shown dialog = edit(row.item, row.dialog);
        for (const int column : row.columns) {
            const Cell at{2, column};
            const std::string shown = dialog.cell(row.grid, at);
            const std::string heading = dialog.cell(row.grid, {0, column});
            for (const auto& [text, number] : {std::pair{"1e40", "1E+40"}, {"-1e400", "-1E+400"}}) {
                dialog.clickCell(row.grid, at).type("Text1", text);
                dialog.clickCell(row.grid, {1, 1}).click("Command1");
                EXPECT_EQ(answer().text, "数值 "s + number + " 超出范围（-3.402823E+38～3.402823E+38）！")
                    << row.dialog << ' ' << column;
                EXPECT_TRUE(dialog.isOpen());
                EXPECT_EQ(dialog.text("Label1"), heading + ':') << row.dialog << ' ' << column;
            }
            dialog.clickCell(row.grid, at).type("Text1", shown);
        }
        dialog.click("Command2");
        EXPECT_EQ(stored(row.record), before) << row.dialog;
    }
}

TEST_F(SphereTables, ExtraPartsArePastedCellForCell) {
    RecordFile records{68};
    records.write(17, ProjRec{}.set(2, "垫 圈").set(9, "kept"));
    records.write(18, ProjRec{}.set(1, " GB 93").set(2, "螺母"));
    open(records);

    const Shown shell = edit("NullPartItem", "NullPart");
    shell.press("Shift+Right").press("Shift+Down").press("Ctrl+Y");
    EXPECT_EQ(shell.text("Text1"), "");
    shell.clickCell("NullTable", {4, 1}).choose("mnuEditItem(2)");
    EXPECT_EQ(answer().text, "空间不够！取消操作");

    const Shown columns = edit("NullSupItem", "NullSup");
    columns.clickCell("NullTable", {5, 1}).choose("mnuEditItem(2)");
    columns.clickCell("NullTable", {6, 3}).pick("Combo1", 0);
    const std::string material = columns.text("Combo1");
    columns.clickCell("NullTable", {6, 4}).type("Text1", "8").press("Return");
    shell.click("Command1");

    EXPECT_EQ((Texts{stored(29), stored(30), stored(21)}),
              (Texts{"|垫 圈", " GB 93|螺母|" + material + "|8", "||||1"}));
    EXPECT_EQ((Texts{stored(17), stored(18), stored(11)}), (Texts{"||||||||kept", "", "|||||||||||0"}));
}

TEST_F(SphereTables, OkCountsTheRowsWhoseFirstItemIsFilledWhateverCountWasStored) {
    const struct {
        const char *item, *dialog, *grid;
        FieldAt count;
        int firstRow;
    } tables[] = {
        {"NullPartItem", "NullPart", "NullTable", {11, 12}, 17},
        {"NullSupItem", "NullSup", "NullTable", {21, 5}, 25},
        {"ShellNodeItem", "ShellNodeTable", "ShellNode", {11, 11}, 13},
    };
    RecordFile records{68};
    for (const auto& table : tables) {
        records.set(table.count, "0");
        // Rows 1 and 3 filled, the second row with a name only.
        records.write(table.firstRow, ProjRec{}.set(1, "1").set(2, "2"));
        records.write(table.firstRow + 1, ProjRec{}.set(1, "  ").set(2, "name"));
        records.write(table.firstRow + 2, ProjRec{}.set(1, " 3"));
    }
    open(records);
    for (const auto& table : tables) {
        SCOPED_TRACE(table.dialog);
        edit(table.item, table.dialog).clickCell(table.grid, {1, 2}).click("Command1");
        EXPECT_EQ(workFile().read(table.count.record).text(table.count.field), "2");
    }
}

TEST_F(SphereTables, ACountThatWasNeverStoredIsCountedAtOk) {
    RecordFile records{68};
    records.write(17, ProjRec{}.set(1, "GB 93"));
    open(records);
    edit("NullPartItem", "NullPart").click("Command1");
    EXPECT_EQ(workFile().read(11).text(12), "1");
}

TEST_F(SphereTables, APasteOfWhatGbkLacksChangesNoCell) {
    struct Table {
        std::string item, dialog, grid;
        int column, record;
    };
    for (const Table& table : {Table{"NullSupItem", "NullSup", "NullTable", 1, 26},
                               Table{"TubeNodeItem", "TubeNode", "NodeTable", 2, 58}}) {
        for (const char* lacking : {"😀", "한"}) {
            SCOPED_TRACE(table.dialog + ' ' + lacking);
            open();
            const Shown dialog = edit(table.item, table.dialog);
            const Cell first{2, table.column}, second{3, table.column};
            dialog.clickCell(table.grid, first).focus(table.grid).press("Shift+Down").choose("mnuEditItem(1)");
            perform([&] { setClipboardText("7 "s + lacking + ' '); });
            dialog.clickCell(table.grid, first).choose("mnuEditItem(2)");
            EXPECT_EQ(hasMessage() ? answer().text : "", "剪贴板中有不能保存的字符！取消操作");
            EXPECT_EQ((Texts{dialog.cell(table.grid, first), dialog.cell(table.grid, second)}),
                      (Texts{"", ""}));
            dialog.click("Command1");
            EXPECT_EQ((Texts{stored(table.record), stored(table.record + 1)}), (Texts{"", ""}));
        }
    }
}

} // namespace
} // namespace korvex::sphere
