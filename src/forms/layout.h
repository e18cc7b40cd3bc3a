#pragma once

#include "forms/control.h"

#include <memory>

namespace korvex {

// A window's layout is written as nested lists, so the code has the window's shape:
//
//     layout(Column{Row{Fields{{"安装方位角", azimuth}, {"载重量G  kg", load}}, sketch},
//                   hint,
//                   Buttons{ok, cancel}});
//
// Each list also takes a std::vector, for what is assembled at run time.

/// A control, a fixed text, one of the arrangements below, or nothing: `Item{}` is left out of any list.
class Item {
public:
    struct Node;

    Item() = default;
    Item(Control& control);
    Item(const char* text) : Item(std::string{text}) {}
    Item(const std::string& text);
    explicit Item(Node node);

    /// This item if the condition holds, else nothing.
    Item onlyIf(bool condition) const { return condition ? *this : Item{}; }
    const Node* node() const { return node_.get(); }

private:
    std::shared_ptr<const Node> node_;
};

/// A fixed text that has a name.
Item named(std::string_view name, std::string_view text);
/// Room that takes what is left over in a row or a column.
Item stretch();
Item gap(int pixels = 12);
/// A horizontal line.
Item rule();

struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(std::vector(items)) {}
    explicit Row(std::vector<Item> items);
};

struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(std::vector(items)) {}
    explicit Column(std::vector<Item> items);
};

/// A row of tool buttons, close together at the left.
struct Toolbar : Item {
    Toolbar(std::initializer_list<Item> items) : Toolbar(std::vector(items)) {}
    explicit Toolbar(std::vector<Item> items);
};

/// A dialog's row of buttons, at the right.
struct Buttons : Item {
    Buttons(std::initializer_list<Item> items) : Buttons(std::vector(items)) {}
    explicit Buttons(std::vector<Item> items);
};

/// Items in the same place, of which the dialog shows one at a time.
struct Overlay : Item {
    Overlay(std::initializer_list<Item> items) : Overlay(std::vector(items)) {}
    explicit Overlay(std::vector<Item> items);
};

/// Rows whose cells line up. `Item{}` leaves a cell empty.
struct Table : Item {
    Table(std::initializer_list<std::vector<Item>> rows) : Table(std::vector(rows)) {}
    explicit Table(const std::vector<std::vector<Item>>& rows);
};

struct Field {
    Item label;
    Item input;
    /// Stands behind the input: a unit, a button.
    Item after{};
};

/// Labelled inputs, one below the other. A fixed label is disabled and hidden with its control. A field
/// whose input is nothing is left out.
struct Fields : Item {
    Fields(std::initializer_list<Field> fields) : Fields(std::vector(fields)) {}
    explicit Fields(const std::vector<Field>& fields);
};

/// A frame that never changes. One that does is a Frame.
struct Group : Item {
    Group(std::string_view title, Item content, std::string_view name = {});
};

} // namespace korvex
