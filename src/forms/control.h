#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QEvent;
class QObject;
class QWidget;

namespace korvex {

class Window;

/// A Failure that leaves a handler is shown where the designer's event came in, and ends the command.
using Handler = std::function<void()>;

/// Makes `handler` run `more` as well, after what it does already.
void also(Handler& handler, Handler more);

enum class Key {
    Other,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Insert,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    F1
};

struct Colour {
    int red = 0, green = 0, blue = 0;
};

namespace colours {
constexpr Colour black{0, 0, 0}, white{255, 255, 255}, grey{128, 128, 128}, red{200, 0, 0}, green{0, 128, 0},
    blue{0, 0, 200}, lightYellow{255, 255, 192};
}

/// A member of a window. It shows once the window's layout has placed it, and keeps its room while hidden.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Handler onClick, onDoubleClick, onRightClick;
    Handler onGotFocus, onLostFocus;
    /// The pointer moves over the control; it has left it.
    Handler onPointer, onPointerLeft;
    /// Returning true keeps the key from the control.
    std::function<bool(Key)> onKeyDown;
    /// A key that makes a character, Enter ("\r") and Backspace ("\b") among them. Returning true drops it.
    std::function<bool(const std::string&)> onKeyPress;
    Handler onKeyUp;

    std::string name() const;
    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }
    bool hasFocus() const;

    /// The label that a layout's Fields gave the control follows these two.
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    /// Makes the layout close up while the control is hidden.
    void yieldRoomWhenHidden();
    /// Before the window shows, this chooses where the focus starts.
    void setFocus();
    void skipInTabOrder();

    /// The least width, in digits.
    void setWidth(int digits);
    /// The least height, in lines.
    void setHeight(int lines);
    void setColour(Colour text);
    void setBackground(Colour background);
    void setBold(bool bold);
    /// For columns that are lined up with blanks.
    void setFixedPitch();
    void setToolTip(std::string_view text);

protected:
    Control(Window* window, std::string_view name, QWidget* widget);

    template <class Widget>
    Widget* as() const {
        return static_cast<Widget*>(widget_);
    }
    /// Connections made with this object as their context end with the control.
    QObject* link() const { return link_; }
    /// Takes pointer and key events from an inner widget too.
    void watch(QWidget* inner);
    /// For controls whose Click is a click of the mouse and nothing else.
    void clickByMouse() { clicksByMouse_ = true; }

private:
    friend class HintPanel;
    friend class LayoutBuilder;
    friend class Window;
    friend class FocusRing;

    /// Returning true keeps the event from the widget.
    bool filter(QEvent& event);

    Window* window_;
    QWidget* widget_;
    std::vector<QWidget*> labels_;
    QObject* link_;
    Handler focusHint_, pointerHint_;
    std::function<bool(Key)> ringKey_;
    bool enabled_ = true, visible_ = true, clicksByMouse_ = false;
};

using ControlRefs = std::vector<std::reference_wrapper<Control>>;

void setEnabled(const ControlRefs& controls, bool enabled);
void setVisible(const ControlRefs& controls, bool visible);

/// Down and Enter move the focus to the next of these controls, Up to the one before, round and round.
class FocusRing {
public:
    static void join(const ControlRefs& controls);
};

/// `Text(3)`
std::string elementName(std::string_view array, int index);

/// A control array: `Controls<TextBox> texts{this, "Text", 9}` holds `Text(0)` to `Text(8)`.
/// Positions in the array count from 0 even where the names start at `firstIndex`.
template <class Kind>
class Controls : public std::deque<Kind> {
public:
    Controls(Window* window, std::string_view name, int count, int firstIndex = 0) {
        for (int i = 0; i < count; ++i) this->emplace_back(window, elementName(name, firstIndex + i));
    }
    Controls(Window* window, const std::vector<std::string>& names) {
        for (const std::string& name : names) this->emplace_back(window, name);
    }
};

} // namespace korvex
