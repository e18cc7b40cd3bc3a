#pragma once

#include "forms/control.h"

#include <map>

class QAction;

namespace korvex {

/// A line of a menu, as declared. Make one with command, submenu or separator.
struct MenuRow {
    enum Kind { Command, Submenu, Separator };

    Kind kind = Command;
    std::string name, caption;
    /// A submenu's handler runs when it opens, before its items show.
    Handler handler;
    std::vector<MenuRow> rows;
    std::string shortcut;
    bool enabled = true, visible = true;

    /// "Ctrl+N", "F1"
    MenuRow withShortcut(std::string keys) &&;
    MenuRow disabled() &&;
    MenuRow hidden() &&;
};

using MenuRows = std::vector<MenuRow>;

MenuRow command(std::string name, std::string caption, Handler handler);
MenuRow submenu(std::string name, std::string caption, MenuRows rows, Handler onOpen = {});
MenuRow separator(std::string name = {});

class MenuItem {
public:
    explicit MenuItem(QAction* action) : action_(action) {}

    std::string caption() const;
    bool enabled() const;
    bool visible() const;
    bool checked() const;
    void setCaption(std::string_view caption);
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setChecked(bool checked);

private:
    friend class MenuBar;
    QAction* action_;
    bool enabled_ = true;
};

/// The menus of a window or a dialog.
class MenuBar {
public:
    explicit MenuBar(Window* window);

    void add(const MenuRows& menus);
    /// Appends to a menu that exists, as for the recent files.
    void addTo(std::string_view menu, const MenuRow& row);

    /// By name, without regard to case.
    MenuItem& operator[](std::string_view name);
    bool has(std::string_view name) const;

private:
    void append(QWidget& parent, const MenuRow& row);

    QWidget* bar_;
    std::map<std::string, MenuItem> items_;
};

/// A caption that shows as it stands, for a path: "&" would mark a shortcut.
std::string literalCaption(std::string_view text);

} // namespace korvex
