#pragma once

#include "forms/buttons.h"
#include "forms/sliding_label.h"
#include "forms/timer.h"

#include <map>

namespace korvex::vessels {

/// The main window's toolbar, with the caption that shows below the button under the pointer.
class CommandBar {
public:
    explicit CommandBar(Window* window);

    ToolButton& add(const std::string& name, const std::string& face, const std::string& hint, Handler command);
    ToolButton& operator[](const std::string& name) { return buttons_.at(name); }

    /// For the layout: the buttons by name, column by column. An empty column is a gap.
    Item arranged(const std::vector<std::vector<std::string>>& columns);
    void hideCaption();

private:
    Window* window_;
    Panel surface_{window_, "Picture1"};
    SlidingLabel caption_{window_, "Label1"};
    Timer hoverTimer_{window_, "Timer1", 500};
    std::map<std::string, ToolButton> buttons_;
    const ToolButton* hovered_ = nullptr;
    std::string hoveredHint_;
};

} // namespace korvex::vessels
