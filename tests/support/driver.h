#pragma once

#include "forms/grid.h"
#include "forms/messages.h"
#include "support/gui_thread.h"
#include "support/office.h"

#include <memory>

namespace korvex {

/// An open window, as a designer sees and uses it. Controls go by their names. Using one that is missing,
/// hidden, disabled or behind a modal window throws, and so fails the test; a control on another tab page
/// has its page brought to the front.
class Shown {
public:
    explicit Shown(std::string name) : name_(std::move(name)) {}

    /// Replaces the text of a box or an editable list, key by key.
    const Shown& type(std::string_view control, std::string_view text) const;
    /// Types into boxes and editable lists, and picks in pick-only lists, in the order given.
    const Shown& fill(const std::vector<std::pair<std::string, std::string>>& entries) const;
    const Shown& pick(std::string_view list, std::string_view item) const;
    const Shown& pick(std::string_view list, int position) const;
    /// A button, an option, a check box, a label, a picture; "Spin1/up" for the arrow of a spin button.
    const Shown& click(std::string_view control) const;
    const Shown& doubleClick(std::string_view control) const;
    const Shown& rightClick(std::string_view control) const;
    const Shown& focus(std::string_view control) const;
    /// Moves the pointer over a control; with no name, over the window's background.
    const Shown& point(std::string_view control = {}) const;
    /// To the control that has the focus: "Return", "Esc", "Tab", "Down", "Ctrl+S".
    const Shown& press(std::string_view keys) const;
    const Shown& turnTo(std::string_view tabs, int page) const;
    const Shown& clickCell(std::string_view grid, Cell cell) const;
    /// Types or picks in a cell's own editor.
    const Shown& typeCell(std::string_view grid, Cell cell, std::string_view text) const;
    /// Opens the menus down to an item and chooses it. For a submenu, only opens and closes it.
    const Shown& choose(std::string_view menuItem) const;
    /// Lets a running timer tick now.
    const Shown& tick(std::string_view timer) const;
    void closeBox() const;

    bool isOpen() const;
    std::string caption() const;
    /// The text or caption of a control or a menu item; what is printed in a picture box.
    std::string text(std::string_view control) const;
    Texts texts(const Texts& controls) const;
    Texts items(std::string_view list) const;
    /// The selected position of a list, the front page of tabs, the value of a scroll bar.
    int index(std::string_view control) const;
    std::string cell(std::string_view grid, Cell cell) const;
    /// With the fixed row.
    int rows(std::string_view grid) const;
    /// The name of the file that a picture box was given.
    std::string picture(std::string_view box) const;
    // These take controls and menu items; a timer is enabled while it runs.
    bool checked(std::string_view control) const;
    bool enabled(std::string_view control) const;
    bool visible(std::string_view control) const;
    std::string focused() const;
    /// The names of the items of a menu that are visible and enabled.
    Texts enabledItems(std::string_view menu) const;

    /// With $KORVEX_SHOTS set to a folder, saves the window there as it looks now.
    const Shown& shoot(std::string_view name) const;

private:
    std::string name_;
};

struct Message {
    std::string text, title;
    Icon icon = Icon::None;
    Choices choices = Choices::Ok;
    Answer defaultAnswer = Answer::Ok;
    /// Whether the box fits the smallest screen.
    bool fits = true;
};

struct FileDialogSeen {
    std::string title, directory, proposed;
    Texts filters;
};

/// A number as it is typed, and as a refusal shows it.
struct TypedNumber {
    std::string typed, shown;
};
/// Beyond a single, beyond a double either way, and more digits than any number has.
inline const std::vector<TypedNumber> numbersBeyondRange = {
    {"1e40", "1E+40"}, {"1e400", "1E+400"}, {"-1e400", "-1E+400"}, {std::string(500, '9'), "1E+500"}};
/// The suite's refusals of a number beyond a single and beyond an int16, as a refusal shows the number.
inline std::string beyondSingle(std::string_view shown) {
    return "数值 " + std::string{shown} + " 超出范围（-3.402823E+38～3.402823E+38）！";
}
inline std::string beyondInt16(std::string_view shown) {
    return "数值 " + std::string{shown} + " 超出范围（-32768～32767）！";
}

/// Closes every window, whatever it would have asked.
void closeEverything();

/// Something that was started on the windows' thread, and its result once it has returned.
template <class Result>
class Running {
public:
    template <class Function>
    explicit Running(Function function) {
        perform([function, result = result_] { *result = function(); });
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        if (!ended()) closeEverything(); // while what the function refers to still lives
    }

    bool ended() const { return result_->has_value(); }
    /// Throws if the function has not returned.
    const Result& result() const { return result_->value(); }

private:
    std::shared_ptr<std::optional<Result>> result_ = std::make_shared<std::optional<Result>>();
};

/// A test that acts as a designer does:
///
///     const auto editing = start([&] { return editDavit(installation, {}); });
///     window("Dtddz_F").type("dzzl", "300").click("tddzok");
///     EXPECT_EQ(answer().text, "载重量G输入错误！");
///
/// A message that is left unanswered fails the test.
class WindowTest : public OfficeTest {
protected:
    WindowTest();
    ~WindowTest() override;

    /// Calls an editor, or runs a whole program. Keep the result for as long as its windows are used.
    template <class Function>
    [[nodiscard]] static auto start(Function function) {
        if constexpr (std::is_void_v<decltype(function())>)
            return Running<bool>{[function] { return function(), true; }};
        else
            return Running<decltype(function())>{function};
    }

    /// The open window of this name. It must fit the screen, with nothing clipped or overlapping. With
    /// $KORVEX_SHOTS set to a folder, each of its tab pages is saved there.
    static Shown window(std::string name);
    static bool isOpen(std::string name) { return Shown{std::move(name)}.isOpen(); }

    static bool hasMessage();
    /// Types 1e40 into `box` and presses `ok`: the number is refused as beyond a single, by a message.
    static void expectBeyondSingleRefused(const Shown& dialog, const std::string& box, const std::string& ok);
    /// Presses a button of the message box that is showing, and tells what the box said. With
    /// $KORVEX_SHOTS set to a folder, the box is saved there first.
    static Message answer(Answer button = Answer::Ok);
    /// Types a drive path into the file dialog that is showing, and confirms it.
    static FileDialogSeen answerFileDialog(std::string_view path);
    static FileDialogSeen cancelFileDialog();
    /// For a command that waits for the working directory and looks again at each `tick`: puts `way` in
    /// its way, another program's run where it is "another program's run", else a designer's file of that
    /// name in place of the note of the last run, and checks that it is waited out: the file is named once and
    /// kept, nothing runs, and `waiting` holds. Then takes it away again.
    void expectWaitedOut(std::string_view way, const std::function<void()>& tick,
                         const std::function<bool()>& waiting) const;
    /// The names of the help files that have been opened.
    static Texts takeHelpShown();

    /// What `program` says as it starts where the working directory cannot be entered, then where a file
    /// takes its place, and then where a symbolic link to itself does. The working directory is empty
    /// afterwards.
    Texts startUpFaultsOfTheWorkDir(const std::function<void()>& program) const;
};

} // namespace korvex
