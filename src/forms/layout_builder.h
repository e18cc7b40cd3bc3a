#pragma once

// Private to the forms layer.

#include "forms/layout.h"

class QLayout;

namespace korvex {

struct Item::Node {
    enum Kind {
        Widget,
        Text,
        Stretch,
        Gap,
        Rule,
        Row,
        Column,
        Toolbar,
        Buttons,
        Overlay,
        Table,
        Fields,
        Group,
        Frame,
        Panel,
        Tabs
    };

    Kind kind;
    std::vector<Item> items;
    Control* control = nullptr;
    std::string text, name;
    int pixels = 0;
};

/// Turns a tree of items into Qt layouts.
class LayoutBuilder {
public:
    void fill(QWidget& parent, const Item& content, int margin = 10);

    /// The controls placed, in reading order.
    const ControlRefs& placed() const { return placed_; }

private:
    /// One of the two is set.
    struct Built {
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
    };

    Built build(const Item::Node& node);
    QLayout* box(const Item::Node& node);
    QLayout* table(const Item::Node& node);
    QLayout* overlay(const Item::Node& node);
    QWidget* tabs(const Item::Node& node);
    QWidget* place(Control& control);
    static void attachLabel(Control& control, QWidget& label);

    ControlRefs placed_;
};

} // namespace korvex
