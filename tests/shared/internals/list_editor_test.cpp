#include "shared/internals/distributor_plates.h"
#include "support/driver.h"

namespace korvex::internals {
namespace {

using Plates = std::vector<DistPlateRec>;

DistPlateRec plateAt(std::string height) {
    return {std::move(height), "57", "3.5", "107", "6", "30", "Q235-A", "20"};
}

class ListEditor : public WindowTest {
protected:
    auto edit(const Plates& plates, const Context& context = {.ShellDN = 2000, .ShellHeight = 30000}) {
        return start([=, this] { return editDistributorPlates(installation, context, plates); });
    }
    static Shown dialog() { return window("CYtFpp"); }

    static void emptyEveryField() {
        for (const char* name : {"H", "Dh", "S", "A", "Phi", "Dist", "FppMat", "PipeMat"})
            dialog().type(name, "");
    }
    static Texts enabledButtons() {
        Texts names{"my_Save", "my_Add", "my_Delete", "my_UnDelete"};
        std::erase_if(names, [shown = dialog()](const std::string& name) { return !shown.enabled(name); });
        return names;
    }
};

TEST_F(ListEditor, BuildsAListFromNothing) {
    const auto editing = edit({{}});
    EXPECT_EQ(dialog().items("myList1"), Texts{});
    EXPECT_EQ(enabledButtons(), Texts{"my_Save"});

    dialog().fill({{"H", " 1500"}, {"Dh", "57"}, {"S", "3.5"}, {"A", "107"}, {"Phi", "6"}, {"Dist", "30"}});
    dialog().pick("FppMat", "Q235-A").pick("PipeMat", "20").click("my_Save").click("my_Add");
    EXPECT_EQ(dialog().items("myList1"), Texts{" 1   57   1500"});
    EXPECT_EQ(dialog().texts({"YtfppXh", "H", "Dh"}), (Texts{"2", "", "57"}));

    dialog().type("H", "3000").click("my_Ok");
    EXPECT_EQ(editing.result(), (Plates{plateAt("1500"), plateAt("3000")}));
}

TEST_F(ListEditor, StaysOnAFaultyEntryAndListsEveryFault) {
    const auto editing = edit({plateAt("1500"), plateAt("3000")});
    dialog().type("H", "30000").type("A", "106").type("Phi", "6a").pick("myList1", 1);

    const Message message = answer();
    EXPECT_EQ(message.text,
              "序号1下列数据没有填写或填写错误，请核对：\n\n    1. 安装高度 (超过筒体总高度<30000>)"
              "\n\n    2. 升气管间距 (太小)\n\n    3. 小孔外径");
    EXPECT_EQ(message.title, "液体分配盘数据输入错误");
    EXPECT_EQ(message.icon, Icon::Warning);
    EXPECT_EQ(dialog().texts({"YtfppXh", "H"}), (Texts{"1", "30000"}));

    dialog().click("my_Cancel");
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(ListEditor, RestoresADeletedEntryAsTheLastAndRefusesASurplusOne) {
    const auto editing = edit({plateAt("1"), plateAt("2"), plateAt("3")}, {.ShellDN = 2000, .MaxItems = 3});
    EXPECT_EQ(enabledButtons(), (Texts{"my_Save", "my_Delete"}));

    dialog().type("H", "10").click("my_Delete");
    EXPECT_EQ(dialog().items("myList1"), (Texts{" 1   57   2", " 2   57   3"}));
    dialog().click("my_UnDelete").click("my_Add");
    EXPECT_EQ(answer().text, "液体分配盘最多只能选3个，不能再增加了");

    dialog().click("my_Ok");
    EXPECT_EQ(editing.result(), (Plates{plateAt("2"), plateAt("3"), plateAt("10")}));
}

TEST_F(ListEditor, PutsTheOnlyEntryBackInItsPlace) {
    const auto editing = edit({plateAt("1")});
    dialog().click("my_Delete");
    EXPECT_EQ(enabledButtons(), (Texts{"my_Save", "my_UnDelete"}));
    dialog().click("my_UnDelete").click("my_Ok");
    EXPECT_EQ(editing.result(), Plates{plateAt("1")});
}

TEST_F(ListEditor, DropsAnEmptiedEntryInTheMiddleAndNotTheLast) {
    const auto editing = edit({plateAt("1"), plateAt("2"), plateAt("3")});
    dialog().pick("myList1", 1);
    emptyEveryField();
    dialog().click("my_Ok");
    EXPECT_EQ(editing.result(), (Plates{plateAt("1"), plateAt("3")}));
}

TEST_F(ListEditor, RestoresIntoAnEmptiedEntryInTheMiddle) {
    const auto editing = edit({plateAt("1"), plateAt("2"), plateAt("3")});
    dialog().click("my_Delete");
    emptyEveryField();
    dialog().click("my_UnDelete").click("my_Ok");
    EXPECT_EQ(editing.result(), (Plates{plateAt("1"), plateAt("3")}));
}

TEST_F(ListEditor, ClosesWithNoEntriesForAShellOutsideItsRange) {
    for (const char* button : {"my_Save", "my_Add", "my_Delete", "my_Ok"}) {
        const auto editing = edit({plateAt("1"), plateAt("2")}, {.ShellDN = 1399});
        dialog().click(button);
        const Message message = answer();
        EXPECT_EQ(message.text, "筒体直径=1399，不在液体分配盘公称直径系列范围\n\n(1400--4600)之内");
        EXPECT_EQ(message.title, "警告");
        EXPECT_EQ(message.icon, Icon::Critical);
        EXPECT_EQ(editing.result(), Plates{}) << button;
    }
}

TEST_F(ListEditor, KeepsTheListButtonsOffForASingleEntry) {
    const auto editing = edit({plateAt("1")}, {.ShellDN = 2000, .singleEntry = true});
    dialog().type("H", "2").pick("myList1", 0);
    EXPECT_EQ(enabledButtons(), Texts{});
    dialog().click("my_Ok");
    EXPECT_EQ(editing.result(), Plates{plateAt("2")});
}

} // namespace
} // namespace korvex::internals
