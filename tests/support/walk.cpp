#include "support/walk.h"

#include "support/widgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace korvex {
namespace {

/// Null for a command.
const QMenu* submenuNamed(const std::string& name) {
    for (const QWidget* open : QApplication::topLevelWidgets())
        if (const auto* item = open->findChild<QAction*>(toQt(name))) return item->menu();
    return nullptr;
}

void gatherCommands(const QMenu& menu, Texts& commands) {
    for (const QAction* item : menu.actions()) {
        if (item->menu())
            gatherCommands(*item->menu(), commands);
        else if (!item->isSeparator())
            commands.push_back(fromQt(item->objectName()));
    }
}

bool cancels(const QAbstractButton& button) {
    const std::string caption = withoutBlanks(fromQt(button.text()));
    return button.isVisible() && button.isEnabled() && caption.starts_with("取消");
}

} // namespace

std::string modalWindowName() {
    std::string name;
    inspect([&] {
        if (const QWidget* modal = QApplication::activeModalWidget()) name = fromQt(modal->objectName());
    });
    return name;
}

Texts commandsBelow(const Shown& window, const std::string& menu) {
    bool isSubmenu = false;
    inspect([&] { isSubmenu = submenuNamed(menu) != nullptr; });
    if (!isSubmenu) return {menu};

    Texts commands;
    for (const std::string& item : window.choose(menu).enabledItems(menu))
        for (const std::string& command : commandsBelow(window, item)) commands.push_back(command);
    return commands;
}

Texts allCommandsBelow(const std::string& menu) {
    Texts commands;
    inspect([&] { gatherCommands(*submenuNamed(menu), commands); });
    return commands;
}

std::string windowBefore(const Shown& main) {
    std::string name = modalWindowName();
    if (!name.empty()) return name;

    const std::string caption = main.caption();
    inspect([&] {
        for (const QWidget* widget : QApplication::allWidgets())
            if (isWindow(*widget) && widget->isVisible() && !widget->objectName().isEmpty() &&
                fromQt(widget->windowTitle()) != caption)
                name = fromQt(widget->objectName());
    });
    return name;
}

void cancel(const std::string& window) {
    QAbstractButton* found = nullptr;
    inspect([&] {
        for (QAbstractButton* button : windowNamed(window).findChildren<QAbstractButton*>())
            if (cancels(*button)) found = button;
    });
    if (!found) return Shown{window}.closeBox();
    perform([found] { found->click(); });
}

Texts dismissMessages(Answer preferred) {
    constexpr std::size_t mostMessages = 100;
    Texts messages;
    while (messages.size() < mostMessages) {
        QAbstractButton* pressed = nullptr;
        inspect([&] {
            const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            messages.push_back(fromQt(box->text()));
            pressed = box->button(preferred == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
            if (!pressed) pressed = preferred == Answer::Yes ? box->defaultButton() : box->escapeButton();
        });
        if (!pressed) return messages;
        perform([pressed] { pressed->click(); });
    }
    refuse("the messages do not end: " + messages.back());
}

/// The boxes of a window that take typing now, by name.
Texts typingBoxes(const std::string& window) {
    Texts names;
    inspect([&] {
        QWidget& shown = windowNamed(window);
        for (const QWidget* box : shown.findChildren<QWidget*>()) {
            const auto* list = qobject_cast<const QComboBox*>(box);
            const bool takesTyping =
                list ? list->isEditable()
                     : box->inherits("QLineEdit") && !box->parentWidget()->inherits("QComboBox");
            if (takesTyping && !box->objectName().isEmpty() && box->isEnabled() && isShowable(*box, shown) &&
                !box->property("readOnly").toBool())
                names.push_back(fromQt(box->objectName()));
        }
    });
    return names;
}

Texts itemsOfList(const std::string& window, const std::string& box) {
    Texts items;
    inspect([&] {
        if (const auto* list = windowNamed(window).findChild<QComboBox*>(toQt(box)))
            for (int i = 0; i < list->count(); ++i) items.push_back(fromQt(list->itemText(i)));
    });
    return items;
}

void pickWhereNoneIsChosen(const std::string& window, const Texts& lists) {
    for (const std::string& name : lists) {
        bool unchosen = false;
        inspect([&] {
            QWidget& shown = windowNamed(window);
            const auto* list = shown.findChild<QComboBox*>(toQt(name));
            unchosen = list && list->isEnabled() && isShowable(*list, shown) && list->count() > 0 &&
                       list->currentIndex() < 0;
        });
        if (unchosen) Shown{window}.pick(name, 0);
    }
}

std::string confirmingButton(const std::string& window) {
    std::string name;
    inspect([&] {
        for (const QAbstractButton* button : windowNamed(window).findChildren<QAbstractButton*>()) {
            const std::string caption = withoutBlanks(fromQt(button->text()));
            if ((caption == "确认" || caption == "确定" || caption == "OK" || caption == "保存") &&
                button->isVisible())
                name = fromQt(button->objectName());
        }
    });
    return name;
}

Texts layoutFaultsOfEachPage(const std::string& window, const std::string& shot) {
    Texts faults;
    inspect([&] {
        QWidget& widget = windowNamed(window);
        forEachPage(widget, [&](int) {
            for (std::string& fault : layoutFaults(widget)) faults.push_back(std::move(fault));
        });
        saveShotOfEachPage(widget, shot);
    });
    return faults;
}

} // namespace korvex
