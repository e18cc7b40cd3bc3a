#pragma once

#include "forms/forms.h"

namespace korvex::sphere {

/// Captions and boxes in two columns, with one highlighted row that the arrow keys move.
class RowList {
public:
    explicit RowList(Window* window) : window_(window) {}

    /// A list, if there is one, takes the box's place when the box is clicked or typed in. It only helps
    /// to fill the box.
    void add(std::string_view caption, TextBox& box, ComboBox* list);
    /// For the layout, once the rows have been added.
    Item table();

private:
    struct Line {
        Label& caption;
        TextBox& box;
        ComboBox* list;
    };

    void wireList(int row);
    void highlight(int row);
    bool step(Key key);
    void openList(int row);
    void closeList(int row);

    Window* window_;
    std::deque<Label> captions_;
    std::vector<Line> lines_;
    int CurrentRow = 0;
    /// The arrow keys are moving through a list, which chooses nothing.
    bool ComboBrowsing = false;
};

} // namespace korvex::sphere
