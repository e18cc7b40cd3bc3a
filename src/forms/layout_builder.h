#pragma once

// Private to the forms layer.

#include "forms/layout.h"

class QGridLayout;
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
    void fill(QWidget& parent, const Item& content);

    /// The controls placed, in reading order.
    const ControlRefs& placed() const { return placed_; }

private:
    /// A table of labelled fields, and how far the frames around it move it to the right.
    struct FieldTable {
        QGridLayout* grid;
        int indent = 0;
    };

    /// One of the two is set.
    struct Built {
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
    };

    Built build(const Item::Node& node);
    Built buildApart(const Item::Node& node);
    QLayout* box(const Item::Node& node);
    QLayout* table(const Item::Node& node);
    QLayout* overlay(const Item::Node& node);
    QWidget* tabs(const Item::Node& node);
    QWidget* place(Control& control);
    QWidget* framed(QWidget& frame, const Item& content, int margin);
    static void attachLabel(Control& control, QWidget& label);
    static void alignBoxes(const std::vector<FieldTable>& tables);

    ControlRefs placed_;
    /// The tables built so far that stand one above the other.
    std::vector<FieldTable> stacked_;
};

} // namespace korvex
