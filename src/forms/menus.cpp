#include "forms/menus.h"

#include "forms/qt_support.h"
#include "forms/window.h"
#include "platform/letters.h"

#include <QMenuBar>

namespace korvex {

MenuRow MenuRow::withShortcut(std::string keys) && {
    shortcut = std::move(keys);
    return std::move(*this);
}

MenuRow MenuRow::disabled() && {
    enabled = false;
    return std::move(*this);
}

MenuRow MenuRow::hidden() && {
    visible = false;
    return std::move(*this);
}

MenuRow command(std::string name, std::string caption, Handler handler) {
    return {MenuRow::Command, std::move(name), std::move(caption), std::move(handler)};
}

MenuRow submenu(std::string name, std::string caption, MenuRows rows, Handler onOpen) {
    return {MenuRow::Submenu, std::move(name), std::move(caption), std::move(onOpen), std::move(rows)};
}

MenuRow separator(std::string name) {
    return {MenuRow::Separator, std::move(name)};
}

std::string literalCaption(std::string_view text) {
    return fromQt(toQt(text).replace("&", "&&"));
}

std::string MenuItem::caption() const {
    return fromQt(action_->text());
}

bool MenuItem::enabled() const {
    return enabled_; // Qt calls a hidden action disabled
}

bool MenuItem::visible() const {
    return action_->isVisible();
}

bool MenuItem::checked() const {
    return action_->isChecked();
}

void MenuItem::setCaption(std::string_view caption) {
    action_->setText(toQt(caption));
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void MenuItem::setVisible(bool visible) {
    action_->setVisible(visible);
}

void MenuItem::setChecked(bool checked) {
    action_->setCheckable(checked); // an empty box would suggest that a click ticks it
    action_->setChecked(checked);
}

MenuBar::MenuBar(Window* window) : bar_(new QMenuBar{&window->widget()}) {
    bar_->setObjectName("menuBar");
}

void MenuBar::add(const MenuRows& menus) {
    for (const MenuRow& row : menus) append(*bar_, row);
}

void MenuBar::addTo(std::string_view menu, const MenuRow& row) {
    append(*(*this)[menu].action_->menu(), row);
}

MenuItem& MenuBar::operator[](std::string_view name) {
    if (!has(name)) throw std::out_of_range("menu item " + std::string{name});
    return items_.at(lower(name));
}

bool MenuBar::has(std::string_view name) const {
    return items_.contains(lower(name));
}

void MenuBar::append(QWidget& parent, const MenuRow& row) {
    QAction* action = nullptr;
    if (row.kind == MenuRow::Submenu) {
        auto* menu = new QMenu{&parent};
        action = menu->menuAction();
        QObject::connect(menu, &QMenu::aboutToShow, menu, [handler = row.handler] { guarded(handler); });
        for (const MenuRow& inner : row.rows) append(*menu, inner);
    } else {
        action = new QAction{&parent};
        action->setSeparator(row.kind == MenuRow::Separator);
        if (!row.shortcut.empty()) action->setShortcut(QKeySequence{toQt(row.shortcut)});
        QObject::connect(action, &QAction::triggered, action, [action, handler = row.handler] {
            action->setChecked(true); // only code takes a tick away
            guarded(handler);
        });
    }
    action->setObjectName(toQt(row.name));
    parent.addAction(action);

    MenuItem& item = items_.insert_or_assign(lower(row.name), MenuItem{action}).first->second;
    item.setCaption(row.caption);
    item.setEnabled(row.enabled);
    item.setVisible(row.visible);
}

} // namespace korvex
