#include "forms/layout_builder.h"

#include "forms/qt_support.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace korvex {
namespace {

using Node = Item::Node;

constexpr int betweenFields = 6, betweenItems = 8, betweenColumns = 12, usualMargin = 10;

bool isArrangement(const Item& item) {
    return item.node() && item.node()->kind >= Node::Row;
}

/// Takes the height that is left over without asking for any.
QSpacerItem* newSlack() {
    return new QSpacerItem{0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred};
}

} // namespace

void LayoutBuilder::fill(QWidget& parent, const Item& content) {
    std::vector<FieldTable> outside = std::exchange(stacked_, {});
    framed(parent, content, usualMargin);
    alignBoxes(std::exchange(stacked_, std::move(outside)));
}

QWidget* LayoutBuilder::framed(QWidget& frame, const Item& content, int margin) {
    const std::size_t first = stacked_.size();
    QLayout* layout = box(Node{Node::Column, {content}});
    layout->setContentsMargins(margin, margin, margin, margin);
    frame.setLayout(layout);
    for (std::size_t i = first; i < stacked_.size(); ++i)
        stacked_[i].indent += margin + frame.contentsMargins().left();
    return &frame;
}

/// For what stands beside something else: its fields line up among themselves only.
LayoutBuilder::Built LayoutBuilder::buildApart(const Node& node) {
    std::vector<FieldTable> outside = std::exchange(stacked_, {});
    const Built built = build(node);
    alignBoxes(std::exchange(stacked_, std::move(outside)));
    return built;
}

/// Widens the label columns, so that the boxes of all the tables begin on one line.
void LayoutBuilder::alignBoxes(const std::vector<FieldTable>& tables) {
    if (tables.size() < 2) return;
    int edge = 0;
    for (const auto& [grid, indent] : tables)
        for (int row = 0; row < grid->rowCount(); ++row)
            if (const QLayoutItem* label = grid->itemAtPosition(row, 0); label && label->widget())
                edge = std::max(edge, indent + label->widget()->sizeHint().width());
    for (const auto& [grid, indent] : tables) grid->setColumnMinimumWidth(0, edge - indent);
}

LayoutBuilder::Built LayoutBuilder::build(const Node& node) {
    switch (node.kind) {
    case Node::Widget: return {place(*node.control)};
    case Node::Text: {
        auto* label = new QLabel{labelText(node.text)};
        label->setTextFormat(Qt::PlainText);
        label->setObjectName(toQt(node.name));
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return {label};
    }
    case Node::Rule: {
        auto* line = new QFrame;
        line->setFrameStyle(static_cast<int>(QFrame::HLine) | QFrame::Sunken);
        return {line};
    }
    case Node::Group: {
        auto* group = new QGroupBox{toQt(node.text)};
        group->setObjectName(toQt(node.name));
        return {framed(*group, node.items[0], usualMargin)};
    }
    case Node::Frame: return {framed(*place(*node.control), node.items[0], usualMargin)};
    case Node::Panel: return {framed(*place(*node.control), node.items[0], 0)};
    case Node::Tabs: return {tabs(node)};
    case Node::Overlay: return {.layout = overlay(node)};
    case Node::Table:
    case Node::Fields: return {.layout = table(node)};
    default: return {.layout = box(node)};
    }
}

QLayout* LayoutBuilder::box(const Node& node) {
    const bool isColumn = node.kind == Node::Column;
    const bool hasColumns =
        node.kind == Node::Row && std::any_of(node.items.begin(), node.items.end(), isArrangement);
    auto* box = new QBoxLayout{isColumn ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight};
    box->setSpacing(node.kind == Node::Toolbar ? 2 : hasColumns ? betweenColumns : betweenItems);

    if (node.kind == Node::Buttons) box->addStretch();
    for (const Item& item : node.items) {
        if (!item.node()) continue;
        if (item.node()->kind == Node::Stretch) {
            box->addStretch(1);
        } else if (item.node()->kind == Node::Gap) {
            box->addSpacing(item.node()->pixels);
        } else if (const Built built = isColumn ? build(*item.node()) : buildApart(*item.node());
                   built.widget) {
            box->addWidget(built.widget);
        } else {
            box->addLayout(built.layout);
        }
    }
    if (node.kind == Node::Toolbar) box->addStretch();
    if (isColumn && !(box->expandingDirections() & Qt::Vertical)) box->addItem(newSlack());
    return box;
}

QLayout* LayoutBuilder::table(const Node& node) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(betweenItems);
    grid->setVerticalSpacing(betweenFields);

    int row = 0;
    for (const Item& line : node.items) {
        const std::vector<Item>& cells = line.node()->items;
        for (int column = 0; column < std::ssize(cells); ++column) {
            const Node* cell = cells[column].node();
            if (!cell) continue;
            const Built built = buildApart(*cell);
            if (built.layout) grid->addLayout(built.layout, row, column);
            if (built.widget) grid->addWidget(built.widget, row, column);

            const bool isLabel = node.kind == Node::Fields && cell->kind == Node::Text && column != 1;
            if (isLabel && cells[1].node()->control) attachLabel(*cells[1].node()->control, *built.widget);
        }
        ++row;
    }
    if (node.kind == Node::Fields) {
        grid->setColumnStretch(1, 1);
        stacked_.push_back({grid});
    }
    if (!(grid->expandingDirections() & Qt::Vertical)) grid->setAlignment(Qt::AlignTop);
    return grid;
}

QLayout* LayoutBuilder::overlay(const Node& node) {
    auto* grid = new QGridLayout;
    for (const Item& item : node.items) {
        if (!item.node()) continue;
        const Built built = buildApart(*item.node());
        if (built.layout) grid->addLayout(built.layout, 0, 0);
        if (built.widget) grid->addWidget(built.widget, 0, 0);
    }
    return grid;
}

QWidget* LayoutBuilder::tabs(const Node& node) {
    auto* tabs = static_cast<QTabWidget*>(place(*node.control));
    const QSignalBlocker quiet{tabs};
    for (const Item& titled : node.items) {
        auto* page = new QWidget;
        fill(*page, titled.node()->items[0]);
        tabs->addTab(page, toQt(titled.node()->text));
    }
    return tabs;
}

QWidget* LayoutBuilder::place(Control& control) {
    placed_.emplace_back(control);
    return control.widget_;
}

void LayoutBuilder::attachLabel(Control& control, QWidget& label) {
    QSizePolicy policy = label.sizePolicy();
    policy.setRetainSizeWhenHidden(control.widget_->sizePolicy().retainSizeWhenHidden());
    label.setSizePolicy(policy);
    label.setEnabled(control.enabled_);
    if (!control.visible_) label.hide();
    control.labels_.push_back(&label);
}

} // namespace korvex
