#include "vessels/upright/command_bar.h"

namespace korvex::vessels {

CommandBar::CommandBar(Window* window) : window_(window) {
    caption_.setBackground(colours::lightYellow);
    caption_.sink();
    caption_.setVisible(false);

    surface_.onPointer = [this] { hideCaption(); };
    hoverTimer_.onTick = [this] {
        caption_.setText(hoveredHint_);
        caption_.alignWith(*hovered_);
        caption_.setVisible(true);
    };
}

ToolButton& CommandBar::add(const std::string& name, const std::string& face, const std::string& hint,
                            Handler command) {
    ToolButton& button = buttons_.try_emplace(name, window_, name, face).first->second;
    button.onClick = std::move(command);
    button.onPointer = [this, &button, hint] {
        hovered_ = &button;
        hoveredHint_ = hint;
        if (!hoverTimer_.running()) hoverTimer_.start();
    };
    return button;
}

Item CommandBar::arranged(const std::vector<std::vector<std::string>>& columns) {
    std::vector<Item> items;
    for (const auto& names : columns) {
        std::vector<Item> column;
        for (const std::string& name : names) column.emplace_back(buttons_.at(name));
        // A lone button stands level with the middle of its neighbours.
        items.push_back(column.empty() ? gap(8) : column.size() == 1 ? column.front() : Column{column});
    }
    return Column{surface_.holding(Toolbar{items}), rule(), caption_.line()};
}

void CommandBar::hideCaption() {
    caption_.setVisible(false);
    hoverTimer_.stop();
}

} // namespace korvex::vessels
