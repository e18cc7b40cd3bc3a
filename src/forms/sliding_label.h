#pragma once

#include "forms/containers.h"
#include "forms/texts.h"

namespace korvex {

/// A label that has a line of the layout to itself and moves along it.
class SlidingLabel : public Label {
public:
    SlidingLabel(Window* window, std::string_view name);

    /// For the layout.
    Item line();
    /// Puts the left edge at that of another control of the window, as far as the line's end allows.
    void alignWith(const Control& control);

private:
    Panel line_;
};

} // namespace korvex
