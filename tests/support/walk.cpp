#include "support/walk.h"

#include "support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace korvex {

std::string modalWindowName() {
    std::string name;
    inspect([&] {
        if (const QWidget* modal = QApplication::activeModalWidget()) name = fromQt(modal->objectName());
    });
    return name;
}

Texts commandsBelow(const Shown& window, const std::string& menu) {
    bool isSubmenu = false;
    inspect([&] {
        for (const QWidget* open : QApplication::topLevelWidgets())
            if (const auto* item = open->findChild<QAction*>(toQt(menu))) isSubmenu = item->menu() != nullptr;
    });
    if (!isSubmenu) return {menu};

    Texts commands;
    for (const std::string& item : window.choose(menu).enabledItems(menu))
        for (const std::string& command : commandsBelow(window, item)) commands.push_back(command);
    return commands;
}

} // namespace korvex
