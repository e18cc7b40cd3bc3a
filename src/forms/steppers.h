#pragma once

#include "forms/control.h"

namespace korvex {

/// Two small arrows, one above the other.
class SpinButton : public Control {
public:
    SpinButton(Window* window, std::string_view name);

    Handler onUp, onDown;
};

class ScrollBar : public Control {
public:
    enum Direction { Horizontal, Vertical };

    ScrollBar(Window* window, std::string_view name, Direction direction = Horizontal);

    /// Runs when the value has changed, by the designer or by code.
    Handler onChange;

    int value() const;
    void setValue(int value);
    /// Moves the value into the range without running a handler.
    void setRange(int least, int greatest);
};

} // namespace korvex
