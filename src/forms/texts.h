#pragma once

#include "forms/control.h"

namespace korvex {

/// A text that the code changes or that takes clicks. A fixed one is just a string in the layout.
class Label : public Control {
public:
    Label(Window* window, std::string_view name, std::string_view text = {});

    std::string text() const;
    void setText(std::string_view text);
    void centre();
    /// Breaks long lines at the label's width.
    void wrap();
    /// Shows the text in a sunken box, as a value.
    void sink();
    void enlarge(double factor);
};

/// The sunken panel that explains the field at hand.
class HintPanel : public Label {
public:
    struct Hint {
        Control& control;
        std::string text;
    };

    HintPanel(Window* window, std::string_view name, int lines = 2);

    /// A hint shows before the control's own onGotFocus or onPointer runs, which may replace it.
    void showOnFocus(const std::vector<Hint>& hints);
    void showOnPointer(const std::vector<Hint>& hints);
};

/// A control whose text the designer can enter or choose.
class Input : public Control {
public:
    /// Runs when the text has changed, by typing or by setText. A PickList has none.
    Handler onChange;

    virtual std::string text() const = 0;
    /// False only from a list that has no such item.
    virtual bool setText(std::string_view text) = 0;
    std::string trimmed() const;

protected:
    using Control::Control;
};

class TextBox : public Input {
public:
    TextBox(Window* window, std::string_view name, int width = 10);

    std::string text() const override;
    bool setText(std::string_view text) override;
    void setMaxLength(int characters);
    void setReadOnly(bool readOnly);
    void selectAll();
};

/// A text box of several lines, which "\n" separates.
class TextArea : public Input {
public:
    TextArea(Window* window, std::string_view name, int width = 40, int lines = 4);

    std::string text() const override;
    bool setText(std::string_view text) override;
    void setReadOnly(bool readOnly);
};

} // namespace korvex
