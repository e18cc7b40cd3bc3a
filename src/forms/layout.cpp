#include "forms/layout_builder.h"

namespace korvex {

using Node = Item::Node;

Item::Item(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}
Item::Item(Control& control) : Item(Node{.kind = Node::Widget, .control = &control}) {}
Item::Item(const std::string& text) : Item(Node{.kind = Node::Text, .text = text}) {}

Item named(std::string_view name, std::string_view text) {
    return Item{Node{.kind = Node::Text, .text = std::string{text}, .name = std::string{name}}};
}

Item stretch() {
    return Item{Node{Node::Stretch}};
}

Item gap(int pixels) {
    return Item{Node{.kind = Node::Gap, .pixels = pixels}};
}

Item rule() {
    return Item{Node{Node::Rule}};
}

Row::Row(std::vector<Item> items) : Item(Node{Node::Row, std::move(items)}) {}
Column::Column(std::vector<Item> items) : Item(Node{Node::Column, std::move(items)}) {}
Toolbar::Toolbar(std::vector<Item> items) : Item(Node{Node::Toolbar, std::move(items)}) {}
Buttons::Buttons(std::vector<Item> items) : Item(Node{Node::Buttons, std::move(items)}) {}
Overlay::Overlay(std::vector<Item> items) : Item(Node{Node::Overlay, std::move(items)}) {}

namespace {

std::vector<Item> rowsOf(const std::vector<std::vector<Item>>& cells) {
    std::vector<Item> rows;
    rows.reserve(cells.size());
    for (const auto& row : cells) rows.push_back(Row(row));
    return rows;
}

std::vector<Item> rowsOf(const std::vector<Field>& fields) {
    std::vector<Item> rows;
    for (const Field& field : fields)
        if (field.input.node()) rows.push_back(Row{field.label, field.input, field.after});
    return rows;
}

} // namespace

Table::Table(const std::vector<std::vector<Item>>& rows) : Item(Node{Node::Table, rowsOf(rows)}) {}
Fields::Fields(const std::vector<Field>& fields) : Item(Node{Node::Fields, rowsOf(fields)}) {}

Group::Group(std::string_view title, Item content, std::string_view name)
    : Item(Node{.kind = Node::Group,
                .items = {std::move(content)},
                .text = std::string{title},
                .name = std::string{name}}) {}

} // namespace korvex
