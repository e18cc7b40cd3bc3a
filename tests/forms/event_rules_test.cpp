#include "forms/forms.h"
#include "forms/menus.h"
#include "platform/failure.h"
#include "support/driver.h"

namespace korvex {
namespace {

/// One control of each kind, whose handlers all write to a log.
struct Sample : Dialog {
    TextBox box{this, "box"};
    PickList picks{this, "picks", {"a", "b"}};
    ComboBox combo{this, "combo", {"a", "b"}};
    ListBox rows{this, "rows"};
    Options options{this, "option", {"one", "two"}};
    CheckBox check{this, "check", "check"};
    Button button{this, "button", "button"};
    MenuBar menus{this};

    explicit Sample(Texts& log) : Dialog("Sample", "样例") {
        const auto logs = [&log](const char* event) { return [&log, event] { log.emplace_back(event); }; };
        layout(Column{box, picks, combo, rows, options.across(), check, Buttons{button}});
        menus.add({submenu("menu", "菜单", {command("item", "命令", logs("item")).withShortcut("Ctrl+K")},
                           logs("menu"))});
        rows.addAll({"x", "x"});

        box.onChange = logs("box.Change");
        picks.onClick = logs("picks.Click");
        picks.onChange = logs("picks.Change");
        combo.onClick = logs("combo.Click");
        combo.onChange = logs("combo.Change");
        rows.onClick = logs("rows.Click");
        options.onClick = logs("options.Click");
        check.onClick = logs("check.Click");
        button.onClick = logs("button.Click");
    }
};

class EventRules : public WindowTest {
protected:
    ~EventRules() override {
        closeEverything();
        perform([&] { form.reset(); });
    }

    /// Opens the sample, after `prepare` has added to it.
    Shown open(const Handler& prepare = [] {}) {
        perform([&] {
            form = std::make_unique<Sample>(log);
            prepare();
            form->run();
        });
        return Shown{"Sample"};
    }

    Texts events() { return std::exchange(log, {}); }
    Texts eventsOf(const Handler& code) {
        perform(code);
        return events();
    }

    Texts log;
    std::unique_ptr<Sample> form;
};

TEST_F(EventRules, CodeRunsAHandlerAtOnceAndOnlyForAChange) {
    open();
    const auto setAll = [&] {
        form->box.setText("t");
        log.emplace_back("between");
        form->picks.select(1);
        form->rows.select(0);
        form->options.select(1);
        form->check.setChecked(true);
    };
    EXPECT_EQ(eventsOf(setAll),
              (Texts{"box.Change", "between", "picks.Click", "rows.Click", "options.Click", "check.Click"}));
    EXPECT_EQ(eventsOf(setAll), Texts{"between"});
}

TEST_F(EventRules, PickingTheSameItemClicksAgain) {
    const Shown sample = open();
    sample.pick("picks", "b").pick("picks", "b").pick("rows", 1).pick("rows", 1).press("Up");
    EXPECT_EQ(events(), (Texts{"picks.Click", "picks.Click", "rows.Click", "rows.Click", "rows.Click"}));
    EXPECT_EQ(form->rows.index(), 0);

    sample.click("option(0)").click("option(0)").press("Down");
    EXPECT_EQ(events(), (Texts{"options.Click", "options.Click"}));
    EXPECT_FALSE(sample.checked("option(0)"));
    EXPECT_TRUE(sample.checked("option(1)"));
}

TEST_F(EventRules, APickOnlyListTakesOnlyItsOwnTexts) {
    const Shown sample = open();
    EXPECT_EQ(eventsOf([&] { EXPECT_TRUE(form->picks.setText("b")); }), Texts{"picks.Click"});
    EXPECT_EQ(eventsOf([&] { EXPECT_FALSE(form->picks.setText("c")); }), Texts{});
    EXPECT_EQ(sample.text("picks"), "b");
}

TEST_F(EventRules, AnEditableListRunsChangeOrClickButNeverBoth) {
    const Shown sample = open();
    sample.pick("combo", "a");
    EXPECT_EQ(events(), Texts{"combo.Click"});

    sample.type("combo", "b").press("Return").focus("box");
    EXPECT_EQ(events(), Texts{"combo.Change"});
    EXPECT_EQ(form->combo.index(), -1);

    sample.pick("combo", "a");
    EXPECT_EQ(sample.text("combo"), "a");
    EXPECT_EQ(eventsOf([&] { form->combo.setText("b"); }), (Texts{"combo.Click", "combo.Change"}));
    EXPECT_EQ(form->combo.index(), -1);
}

TEST_F(EventRules, ChangingTheItemsSelectsNothingAndRunsNothing) {
    const Shown sample = open();
    EXPECT_EQ(sample.texts({"picks", "combo", "rows"}), (Texts{"", "", ""}));
    sample.pick("picks", "a").pick("rows", 1).type("combo", "t");
    events();

    EXPECT_EQ(eventsOf([&] {
                  form->picks.setItems({"c"});
                  form->combo.insert(0, "c");
                  form->rows.setItem(1, "y");
                  form->rows.remove(0);
              }),
              Texts{});
    EXPECT_EQ(sample.texts({"picks", "combo", "rows"}), (Texts{"", "t", "y"}));
    EXPECT_EQ(eventsOf([&] { form->combo.clear(); }), Texts{});
    EXPECT_EQ(sample.text("combo"), "");
}

TEST_F(EventRules, OnlyAMoveBetweenControlsIsAFocusEvent) {
    const Shown sample = open([&] {
        form->onActivate = [&] { log.emplace_back("Activate"); };
        form->combo.onGotFocus = [&] { log.emplace_back("GotFocus"); };
        form->combo.onLostFocus = [&] { log.emplace_back("LostFocus"); };
    });
    sample.pick("combo", "a").choose("item");
    perform([] { tell("消息"); });
    answer();
    sample.click("button");
    EXPECT_EQ(events(),
              (Texts{"Activate", "GotFocus", "combo.Click", "menu", "item", "LostFocus", "button.Click"}));
}

TEST_F(EventRules, LostFocusCanTakeTheFocusBack) {
    const Shown sample = open([&] {
        form->box.onLostFocus = [&] {
            tell("不对");
            form->box.setFocus();
        };
    });
    sample.click("button");
    EXPECT_EQ(answer().text, "不对");
    EXPECT_EQ(sample.focused(), "box");
    EXPECT_EQ(events(), Texts{});
}

TEST_F(EventRules, TheFirstPaintRunsItsStepOnce) {
    const Shown sample = open([&] { form->onShown = [&] { log.emplace_back("shown"); }; });
    perform([&] { form->show(); });
    EXPECT_EQ(events(), Texts{"shown"});
}

TEST_F(EventRules, ADialogMayRefuseToOpenOrToClose) {
    EXPECT_FALSE(open([&] { form->close(); }).isOpen());

    const Shown sample = open([&] { form->onCloseBox = [&] { log.emplace_back("asked"); }; });
    sample.closeBox();
    EXPECT_TRUE(sample.isOpen());
    EXPECT_EQ(events(), Texts{"asked"});
}

TEST_F(EventRules, EnterAndEscapePressOnlyNamedButtons) {
    const Shown sample = open();
    sample.press("Return").press("Esc").press("Ctrl+K");
    EXPECT_EQ(events(), Texts{"item"});

    perform([&] {
        form->setDefaultButton(form->button);
        form->setCancelButton(form->button);
    });
    sample.press("Return").press("Esc").focus("combo").press("Return");
    EXPECT_EQ(events(), (Texts{"button.Click", "button.Click", "button.Click"}));
}

TEST_F(EventRules, AFailureEndsTheWholeCommandWithOneMessage) {
    const Shown sample = open([&] {
        form->box.onChange = [] { throw Failure("失败"); };
        form->button.onClick = [&] {
            form->box.setText("t");
            log.emplace_back("went on");
        };
    });
    sample.click("button");
    EXPECT_EQ(answer().text, "失败");
    EXPECT_EQ(events(), Texts{});
}

/// Hands back what its box holds, and fails while that is not a whole number.
struct Entering : Dialog {
    TextBox box{this, "box"};
    Button ok{this, "ok", "确  认"};

    Entering() : Dialog("Entering", "样例") {
        layout(Column{box, Buttons{ok}});
        ok.onClick = [this] { accept(); };
    }
    int entered() const {
        if (!box.text().empty() && box.text().find_first_not_of("0123456789") != std::string::npos)
            throw Failure("不是整数");
        return std::stoi("0" + box.text());
    }
};

TEST_F(EventRules, AnEditorThatCannotHandBackWhatIsEnteredStaysOpen) {
    const auto editing = start([] { return runEditor<Entering>(); });
    window("Entering").type("box", "1.5").click("ok");
    EXPECT_EQ(answer().text, "不是整数");
    EXPECT_FALSE(editing.ended());
    window("Entering").type("box", "15").click("ok");
    EXPECT_EQ(editing.result(), 15);
}

TEST_F(EventRules, KeysReachAControlOnceAndCanBeKeptFromIt) {
    const Shown sample = open([&] {
        form->combo.onKeyPress = [&](const std::string& key) { return log.push_back(key), key == "x"; };
        FocusRing::join({form->box, form->picks, form->check});
        form->picks.setEnabled(false);
    });
    sample.type("combo", "x钢");
    EXPECT_EQ(events(), (Texts{"x", "钢", "combo.Change"}));
    EXPECT_EQ(sample.type("box", "a한b").text("box"), "ab") << "GBK has no Korean";
    EXPECT_EQ(sample.press("Return").focused(), "check");
    EXPECT_EQ(sample.press("Down").focused(), "box");
}

} // namespace
} // namespace korvex
