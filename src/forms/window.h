#pragma once

#include "forms/layout.h"

#include <optional>
#include <type_traits>

namespace korvex {

class Button;
class DocumentArea;

/// A text that the designer can change in a window, with the label that names it there.
struct EnteredText {
    const Control& control;
    std::string label, text;
    /// Brings the text before the designer's eyes.
    Handler select;
};

/// A top-level window, centred on the screen. A subclass holds its controls as members, and its
/// constructor lays them out, fills them and sets their handlers.
class Window {
public:
    /// The window takes the size of its content.
    Window(std::string_view name, std::string_view caption);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// Runs once, after the window has first been painted.
    Handler onShown;
    /// The window has come to the front of the program's other windows, also when it is first shown.
    Handler onActivate;
    /// Takes the place of closing when the close box is pressed; it may call close().
    Handler onCloseBox;
    /// The window has closed, by whatever way.
    Handler onClosed;
    /// The pointer moves over the window's own background.
    Handler onPointer;
    /// A key that the control with the focus had no use for. Returning true takes it.
    std::function<bool(Key)> onKeyDown;

    std::string caption() const;
    void setCaption(std::string_view caption);

    /// Once for each window. The tab order is the order in which the controls are written here.
    void layout(const Item& content);
    /// These controls come first in the tab order; the others follow in reading order.
    void setTabOrder(const ControlRefs& controls);
    void moveToEndOfTabOrder(Control& control);
    /// Lets the designer resize the window, which opens at this size.
    void setResizable(int width, int height);
    /// For a window that only its own buttons close. Before it is shown.
    void removeCloseBox();
    /// Enter and Esc press a button only where one is named.
    void setDefaultButton(Button& button);
    void setCancelButton(Button& button);

    /// Shows the window, or raises it, and returns at once.
    void show();
    void showIn(DocumentArea& area);
    /// Moves a shown window to the top left corner of its document area, or else of the screen.
    void moveToCorner();
    /// Shows the window and returns when it has closed. For a program's main window.
    void showAndWait();
    /// As showAndWait, while the program's other windows take no input.
    void showModal();
    /// Closes without asking onCloseBox. A window closed before it was shown refuses to open.
    void close();
    bool isOpen() const { return state_ == State::Open; }
    /// The texts of the window's text boxes, drop-down lists and grid cells that the designer can change
    /// there, in tab order: not read-only, disabled or hidden, but on any page of tabs. A box is named by its
    /// field's label, else by its frame's title; a cell by its column's heading.
    std::vector<EnteredText> enteredTexts() const;
    /// Paints now, for a text that must be seen during a long step.
    void repaint();

private:
    friend class Control;
    friend class MenuBar;
    friend class Timer;
    class Widget;
    enum class State { New, Open, Closed };

    void adopt(Control& control);
    void forget(const Control& control);
    void moveFocusTo(Control& control);
    void focusEntered(Control& control);
    void activated();
    bool pressKey(Key key);
    bool beginShowing();
    QWidget& widget() const;

    std::unique_ptr<Widget> widget_;
    QWidget* unplaced_;
    ControlRefs tabOrder_;
    Control* focused_ = nullptr;
    Control* firstFocus_ = nullptr;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    State state_ = State::New;
};

/// A window that ends in OK or in Cancel. Its close box discards.
class Dialog : public Window {
public:
    using Window::Window;

    /// Shows the dialog modally. True if it was accepted.
    bool run();
    /// Runs `onAccept` first: if that fails, the dialog stays open.
    void accept();
    bool accepted() const { return accepted_; }

    Handler onAccept;

private:
    bool accepted_ = false;
};

/// Runs a dialog and hands back what its `entered()` gives, or nothing if it was cancelled. What is
/// entered is taken as the dialog accepts, so a number that does not fit keeps it open.
template <class Editor, class... Arguments>
auto runEditor(Arguments&&... arguments) {
    Editor editor{std::forward<Arguments>(arguments)...};
    std::optional<std::remove_cvref_t<decltype(editor.entered())>> entered;
    editor.onAccept = [&] { entered = editor.entered(); };
    if (!editor.run()) return decltype(entered){};
    if (!entered) entered = editor.entered(); // it accepted while it was made
    return entered;
}

/// The part of a multiple-document frame in which its child windows open.
/// Declare it before whatever owns those windows.
class DocumentArea : public Control {
public:
    DocumentArea(Window* window, std::string_view name);
};

} // namespace korvex
