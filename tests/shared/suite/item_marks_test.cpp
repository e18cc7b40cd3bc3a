#include "forms/forms.h"
#include "forms/grid.h"
#include "shared/suite/item_marks.h"
#include "support/driver.h"

namespace korvex {
namespace {

/// Texts of every kind that the walk reaches, and a read-only, a disabled and a hidden one that it passes by,
/// since the designer could not change what they hold.
struct Entries : Dialog {
    TextBox material{this, "material"}, mark{this, "mark"}, shown{this, "shown"}, locked{this, "locked"},
        hidden{this, "hidden"};
    ComboBox standard{this, "standard", {"GB901"}};
    Grid grid{this, "grid", 3, 3};
    Button ok{this, "ok", "确认"};
    int stores = 0;

    explicit Entries(std::string_view marks) : Dialog("Entries", "接管") {
        layout(Column{Fields{{"材料:", material}, {"标准：", standard}, {"锁定", locked}, {"备用", hidden}},
                      Group{"接管编号", mark}, shown, grid, Buttons{ok}});
        grid.setRow(0, {"", " 序号", " 名称"});
        shown.setText("A$");
        shown.setReadOnly(true);
        locked.setText("B$");
        locked.setEnabled(false);
        hidden.setText("C$");
        hidden.setVisible(false);
        ok.onClick = [this] { ++stores; };
        refuseMarksAt(*this, ok, marks);
    }
};

using ItemMarks = WindowTest;

TEST_F(ItemMarks, OkRefusesTheFirstTextThatHoldsAMarkAndBringsItToTheFront) {
    const struct {
        std::function<void(Entries&)> enter;
        std::string message, focused;
    } cases[] = {
        {[](Entries& e) { e.material.setText("Q235$A"); }, "材料中不能有字符“$”", "material"},
        {[](Entries& e) { e.standard.setText("GB$901"); }, "标准中不能有字符“$”", "standard"},
        {[](Entries& e) { e.mark.setText("N,1"); }, "接管编号中不能有字符“,”", "mark"},
        {[](Entries& e) {
             e.grid.setText({2, 2}, "节点$");
         },
         "名称中不能有字符“$”", "grid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto editing = start([&] {
            Entries entries{",$"};
            c.enter(entries);
            entries.run();
            return entries.stores;
        });
        window("Entries").click("ok");
        EXPECT_EQ(answer().text, c.message + "，请重新输入！");
        EXPECT_EQ(window("Entries").focused(), c.focused);
        window("Entries").closeBox();
        EXPECT_EQ(editing.result(), 0);
    }
}

TEST_F(ItemMarks, WithoutMarksOrMarkedTextsOkGoesOn) {
    for (const std::string_view marks : {"$", ""}) {
        const auto editing = start([&] {
            Entries entries{marks};
            if (marks.empty()) entries.material.setText("Q235$A");
            entries.run();
            return entries.stores;
        });
        window("Entries").click("ok").closeBox();
        EXPECT_EQ(editing.result(), 1) << marks;
    }
}

} // namespace
} // namespace korvex
