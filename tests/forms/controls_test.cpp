#include "forms/desktop.h"
#include "forms/file_dialog.h"
#include "forms/forms.h"
#include "forms/modeless.h"
#include "forms/steppers.h"
#include "forms/timer.h"
#include "platform/files.h"
#include "support/driver.h"
#include "support/live_objects.h"

namespace korvex {
namespace {

using Forms = WindowTest;

TEST_F(Forms, AGridHoldsEachKeystrokeAtOnce) {
    Texts edits;
    const auto running = start([&] {
        Dialog form{"Form", "表"};
        Grid grid{&form, "grid", 3, 4};
        grid.setRow(0, {"序号", "名称", "材料", "型式"});
        grid.editorFor = [](Cell cell) {
            return CellEditor{CellEditor::Kind(cell.column), {"Q235-A", "16MnR"}};
        };
        grid.onEdited = [&](Cell cell) { edits.push_back(grid.text(cell)); };
        form.layout(grid);
        form.run();
    });
    const Shown form = window("Form");
    form.typeCell("grid", {1, 1}, "垫板").typeCell("grid", {2, 2}, "20").typeCell("grid", {2, 3}, "16MnR");
    EXPECT_EQ(edits, (Texts{"垫", "垫板", "2", "20", "16MnR"}));

    form.clickCell("grid", {2, 1}).press("7").press("Return").press("8");
    EXPECT_EQ(form.cell("grid", {2, 1}), "7");
    EXPECT_EQ(form.cell("grid", {2, 2}), "8");
    EXPECT_EQ(form.cell("grid", {0, 0}), "序号");
}

TEST_F(Forms, APasteIntoABoxOrACellTakesOnlyWhatTypingTakes) {
    const auto running = start([&] {
        Dialog form{"Form", "表"};
        Grid grid{&form, "grid", 3, 3};
        TextBox box{&form, "box"};
        ComboBox combo{&form, "combo"};
        form.layout(Column{grid, box, combo});
        form.run();
    });
    const Shown form = window("Form");
    for (const char* clipped : {"a한b", "a😀b"}) {
        SCOPED_TRACE(clipped);
        perform([&] { setClipboardText(clipped); });
        form.clickCell("grid", {1, 1}).clickCell("grid", {1, 1}).press("Ctrl+V").press("Return");
        form.focus("box").press("Ctrl+V").focus("combo").press("Ctrl+V");
        EXPECT_EQ((Texts{form.cell("grid", {1, 1}), form.text("box"), form.text("combo")}),
                  (Texts{"", "", ""}));
    }
    perform([] { setClipboardText("钢"); });
    form.clickCell("grid", {1, 1}).clickCell("grid", {1, 1}).press("Ctrl+V").press("Return");
    form.focus("box").press("Ctrl+V");
    EXPECT_EQ((Texts{form.cell("grid", {1, 1}), form.text("box")}), (Texts{"钢", "钢"}));
}

TEST_F(Forms, TabsSpinButtonsTimersAndHintsAnswer) {
    int count = 0;
    const auto running = start([&] {
        Dialog form{"Form", "页"};
        Tabs tabs{&form, "tabs"};
        TextBox first{&form, "first"}, second{&form, "second"};
        SpinButton spin{&form, "spin"};
        HintPanel hint{&form, "hint"};
        Timer timer{&form, "timer", 60'000};
        form.layout(
            Column{tabs.holding({{"一", Fields{{"甲", first, spin}}}, {"二", Fields{{"乙", second}}}}), hint});
        hint.showOnPointer({{second, "乙的提示"}});
        spin.onUp = [&] { ++count; };
        timer.onTick = [&] { count += 10; };
        timer.start();
        form.run();
    });
    const Shown form = window("Form");
    form.click("spin/up").tick("timer");
    EXPECT_EQ(count, 11);
    EXPECT_EQ(form.press("Alt+Right").index("tabs"), 1);
    EXPECT_EQ(form.point("second").text("hint"), "乙的提示");
    EXPECT_EQ(form.type("first", "1").index("tabs"), 0);
}

TEST_F(Forms, AModelessWindowOpensOnceAloneOrInAFrame) {
    struct Child : Window {
        TextBox box{this, "box"};
        Child() : Window("Child", "子窗口") { layout(box); }
    };
    for (const bool inFrame : {false, true}) {
        const auto running = start([&] {
            Window frame{"Frame", "主窗口"};
            DocumentArea area{&frame, "area"};
            Button open{&frame, "open", "打开"};
            ModelessWindows children{inFrame ? &area : nullptr};
            frame.layout(Column{open, area});
            frame.setResizable(600, 400);
            open.onClick = [&] { children.show("child", [] { return std::make_unique<Child>(); }); };
            frame.showAndWait();
        });
        window("Frame").click("open");
        window("Child").type("box", "kept");
        window("Frame").click("open");
        EXPECT_EQ(window("Child").text("box"), "kept");

        window("Child").closeBox();
        EXPECT_FALSE(isOpen("Child"));
        window("Frame").click("open");
        EXPECT_EQ(window("Child").text("box"), "");
        window("Frame").closeBox();
        EXPECT_TRUE(running.ended());
    }
}

// What the desktop keeps of a window's drawing, such as its coloured lists and its buttons' pictures, serves
// the next window like it: a window shown again, alone or in a frame, leaves nothing behind.
TEST_F(Forms, AWindowShownAgainLeavesNothingBehind) {
    struct Child : Window {
        PickList kind{this, "kind", {"平焊", "对焊"}};
        ComboBox material{this, "material", {"Q235-A", "16MnR"}};
        TextBox box{this, "box"};
        ToolButton next{this, "next"};
        Button save{this, "save", "保存"};
        Child() : Window("Child", "子窗口") {
            kind.select(0);
            material.select(1);
            for (Control* coloured : std::initializer_list<Control*>{&kind, &material, &box})
                coloured->setColour(colours::blue);
            box.setBackground(colours::lightYellow);
            next.setIcon(StandardIcon::Next);
            save.setIcon(StandardIcon::Save);
            save.setEnabled(false);
            layout(Column{Row{kind, material, box}, Row{next, save}});
        }
    };
    const LiveObjects live;
    const auto running = start([&] {
        Window frame{"Frame", "主窗口"};
        DocumentArea area{&frame, "area"};
        Button inFrame{&frame, "inFrame", "框内"}, alone{&frame, "alone", "单独"};
        ModelessWindows framed{&area}, single{nullptr};
        frame.layout(Column{Row{inFrame, alone}, area});
        frame.setResizable(600, 400);
        const auto child = [] { return std::make_unique<Child>(); };
        inFrame.onClick = [&] { framed.show("child", child); };
        alone.onClick = [&] { single.show("child", child); };
        frame.showAndWait();
    });
    for (const std::string button : {"inFrame", "alone"}) {
        SCOPED_TRACE(button);
        const auto showAndClose = [&] {
            window("Frame").click(button);
            window("Child").closeBox();
        };
        showAndClose();
        const Holdings first = live.now();
        for (int again = 0; again < 3; ++again) showAndClose();
        EXPECT_EQ(live.now(), first);
    }
    window("Frame").closeBox();
}

TEST_F(Forms, TheFileDialogFindsFilesInAnySpelling) {
    putBytes("Tower.091", "");
    const auto choosing = start([&] {
        return chooseFile({.title = "打开",
                           .filter = "塔(*.091;*.COL)|*.091;*.COL",
                           .defaultExtension = ".091",
                           .directory = installation.WorkDir});
    });
    const FileDialogSeen seen = answerFileDialog("none");
    EXPECT_EQ(seen.directory, "C:\\ZqTemp");
    EXPECT_EQ(seen.filters, Texts{"塔(*.091 *.COL)"});
    EXPECT_TRUE(answer().text.starts_with("C:\\ZqTemp\\none.091\n找不到"));

    answerFileDialog("c:\\zqtemp\\TOWER");
    EXPECT_EQ(choosing.result()->text(), "c:\\zqtemp\\TOWER.091");
}

TEST_F(Forms, TheFileDialogRefusesANameThatGbkLacksAndAsksAgain) {
    putBytes("塔😀.091", "");
    for (const FileRequest::Mode mode : {FileRequest::Open, FileRequest::OpenAny, FileRequest::OpenOrCreate,
                                         FileRequest::Save, FileRequest::SaveAsking}) {
        SCOPED_TRACE(mode);
        const auto choosing =
            start([&] { return chooseFile({.mode = mode, .title = "存盘", .defaultExtension = ".091"}); });
        for (const char* name : {"C:\\ZqTemp\\塔😀", "C:\\ZqTemp\\塔한.091", "C:\\😀\\塔.091"}) {
            answerFileDialog(name);
            const Message refused = answer();
            EXPECT_TRUE(refused.text.starts_with("文件名 C:\\")) << refused.text;
            EXPECT_TRUE(refused.text.ends_with(" 含有不能保存的字符，请换一个。")) << refused.text;
            EXPECT_EQ(refused.title, "存盘");
        }
        cancelFileDialog();
        EXPECT_EQ(choosing.result(), std::nullopt);
    }
    EXPECT_EQ(listFiles(installation.WorkDir), Texts{"塔😀.091"});
}

TEST_F(Forms, HelpOpensItsFileOrSaysThatItIsMissing) {
    perform([&] { showHelp(installation.help("塔.HLP")); });
    EXPECT_EQ(answer().text, "找不到帮助文件 C:\\Korvex\\Help\\塔.HLP。");

    // One that is there but holds no file's bytes is never handed to the viewer.
    makeDirectory(Path{"C:\\Korvex\\Help"});
    withNodesOfEachKind(
        {"C:\\Korvex\\Help\\塔.hlp"}, [] {},
        [&] {
            perform([&] { showHelp(installation.help("塔.HLP")); });
            EXPECT_EQ(answer().text, "无法读取文件 C:\\Korvex\\Help\\塔.HLP：该名称不是一个普通文件。");
            EXPECT_EQ(takeHelpShown(), Texts{});
        });

    putBytes("C:\\Korvex\\Help\\塔.hlp", "");
    perform([&] { showHelp(installation.help("塔.HLP")); });
    EXPECT_EQ(takeHelpShown(), Texts{"塔.hlp"});
}

TEST_F(Forms, APictureWhoseNameHoldsNoFileIsShownAsMissingWithoutWaitingOnIt) {
    // One red pixel, as a bitmap file.
    putBytes("drawn.bmp", std::string{"BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0"
                                      "\0\0\0\0\4\0\0\0\x13\x0B\0\0\x13\x0B\0\0\0\0\0\0\0\0\0\0\0\0\xFF\0",
                                      58});
    withNodesOfEachKind(
        {"pic.bmp"}, [] {},
        [&] {
            const auto running = start([&] {
                Dialog form{"Form", "图"};
                PictureBox picture{&form, "picture", 60, 40};
                Button button{&form, "button", "确定"}, drawn{&form, "drawn", "画"};
                picture.load(Path{"pic.bmp"});
                button.setPicture(Path{"pic.bmp"});
                drawn.setPicture(Path{"drawn.bmp"});
                form.layout(Column{picture, button, drawn});
                form.run();
            });
            const Shown form = window("Form");
            EXPECT_EQ(form.picture("picture"), "pic.bmp");
            EXPECT_EQ(form.text("button"), "确定");
            EXPECT_EQ(form.text("drawn"), ""); // its picture instead
            form.closeBox();
        });
}

} // namespace
} // namespace korvex
