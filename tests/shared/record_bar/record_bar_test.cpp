#include "shared/record_bar/record_bar.h"

#include "support/driver.h"

namespace korvex::record_bar {
namespace {

constexpr auto first = "ARW(0)", previous = "ARW(1)", next = "ARW(2)", last = "ARW(3)", cancel = "ARW(4)",
               mark = "ARW(5)", save = "ARW(6)";

/// Edits a list of texts, and refuses an empty one.
class TextList : public Dialog {
public:
    TextList(const Installation& installation, const Texts& texts, const BarOptions& options)
        : Dialog("List", "加强圈"), bar(*this, prompt, installation, options, texts) {
        layout(Column{bar.item(), tabs.holding({{"一", box}, {"二", "空"}}), prompt});
        bar.onShow = [this](const std::string& text) { box.setText(text); };
        bar.onStore = [this](std::string& text) { text = box.text(); };
        bar.check = [this] { return !box.text().empty(); };
        bar.browseWith(tabs);
        bar.start();
    }

    Texts entered() const { return bar.kept(); }

private:
    HintPanel prompt{this, "Prompt", 1};
    BrowsingTabs tabs{this, "tabs"};
    TextBox box{this, "box"};
    RecordBar<std::string> bar;
};

class RecordBars : public WindowTest {
protected:
    auto edit(const Texts& texts, const BarOptions& options = {stiffeningRingTexts}) {
        return start([=, this] { return runEditor<TextList>(installation, texts, options); });
    }
};

TEST_F(RecordBars, MoveRoundTheListAndStoreWhatTheyLeave) {
    const auto editing = edit({"a", "b", "c"});
    const Shown list = window("List");
    EXPECT_EQ(list.type("box", "A").click(previous).texts({"box", "RecordText", "Record"}),
              (Texts{"c", "3", "3"}));
    EXPECT_EQ(list.click(next).text("box"), "A");
    EXPECT_EQ(list.click(last).click(previous).text("box"), "b");
    EXPECT_EQ(list.type("box", "").click(first).text("RecordText"), "2");
    list.type("box", "B").click(save);
    EXPECT_EQ(editing.result(), (Texts{"A", "B", "c"}));
}

TEST_F(RecordBars, LeaveOutWhatIsMarkedDroppedOrNeverShown) {
    const auto editing = edit({"a", "b", "c", "d"});
    const Shown list = window("List");
    EXPECT_EQ(list.click(mark).point(mark).text("Prompt"), "恢复当前被删除的加强圈数据");
    EXPECT_EQ(list.click(next).click(mark).click(mark).point(mark).text("Prompt"), "删除当前加强圈数据");

    EXPECT_EQ(list.click(last).rightClick("Record").text("box"), "d");
    EXPECT_EQ(list.click(previous).text("box"), "c");
    EXPECT_EQ(list.click("Record").click("Record").click(next).texts({"box", "RecordText"}), (Texts{"c", "4"}));
    list.click(save);
    EXPECT_EQ(editing.result(), (Texts{"b", "c", "c"}));
}

TEST_F(RecordBars, KeepOneRecordAtLeastAndTheRoomAtMost) {
    const auto editing = edit({}, {.texts = blankPartTexts, .mostRecords = 2, .newRecordsStartEmpty = true});
    const Shown list = window("List");
    EXPECT_EQ(list.rightClick("Record").text("Record"), "1");
    list.click("Record").click("Record");
    EXPECT_EQ(answer().text, "最多只能输入2个空件号数据!");
    EXPECT_EQ(list.type("box", "a").click(last).text("box"), "");
    list.click(cancel);
    EXPECT_EQ(editing.result(), std::nullopt);
}

TEST_F(RecordBars, BrowseUncheckedWithAltAndTheArrows) {
    const auto editing = edit({"a", "b", "c"});
    const Shown list = window("List");
    list.type("box", "").focus("tabs");
    for (const auto& [keys, text] :
         {std::pair{"Alt+Right", "c"}, {"Alt+Up", "b"}, {"Alt+Left", ""}, {"Alt+Down", "b"}})
        EXPECT_EQ(list.press(keys).text("box"), text) << keys;
    EXPECT_EQ(list.index("tabs"), 0);
}

TEST_F(RecordBars, ExplainTheControlUnderThePointer) {
    const auto editing = edit({"a"}, {gaugeTexts});
    const Shown list = window("List");
    EXPECT_EQ(list.point(first).text("Prompt"), " 第一个液面计数据");
    EXPECT_EQ(list.point("Record").text("Prompt"), gaugeTexts.count);
    EXPECT_EQ(list.point("Frame7").text("Prompt"), "");
}

} // namespace
} // namespace korvex::record_bar
