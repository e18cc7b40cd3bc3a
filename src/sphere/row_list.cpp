#include "sphere/row_list.h"

#include "sphere/palette.h"

#include <algorithm>
#include <utility>

namespace korvex::sphere {
namespace {

void paint(Label& caption, bool highlighted) {
    caption.setBackground(highlighted ? darkBlue : colours::white);
    caption.setColour(highlighted ? colours::white : colours::black);
}

} // namespace

void RowList::add(std::string_view caption, TextBox& box, ComboBox* list) {
    const int row = static_cast<int>(lines_.size());
    Label& label = captions_.emplace_back(window_, elementName("Label", row), caption);
    lines_.push_back({label, box, list});
    label.sink();
    paint(label, row == CurrentRow);

    label.onClick = [this, row] { closeList(row); };
    box.onGotFocus = [this, row] { highlight(row); };
    box.onKeyDown = [this](Key key) { return step(key); };
    if (list) wireList(row);
}

void RowList::wireList(int row) {
    TextBox& box = lines_[row].box;
    ComboBox& list = *lines_[row].list;
    list.setVisible(false);

    box.onClick = box.onChange = [this, row] { openList(row); };
    list.onChange = [&box, &list] { box.setText(list.text()); };
    list.onDropDown = [this] { ComboBrowsing = false; };
    list.onKeyDown = [this](Key key) {
        ComboBrowsing = key == Key::Up || key == Key::Down;
        return false;
    };
    list.onClick = [this, &box, &list, row] {
        if (std::exchange(ComboBrowsing, false)) return;
        box.setText(list.text());
        closeList(row);
    };
}

Item RowList::table() {
    std::vector<std::vector<Item>> rows;
    for (const Line& line : lines_)
        rows.push_back({line.caption, line.list ? Overlay{line.box, *line.list} : Item{line.box}});
    return Table{rows};
}

void RowList::highlight(int row) {
    if (row == CurrentRow) return;
    const Line& left = lines_[std::exchange(CurrentRow, row)];
    paint(left.caption, false);
    paint(lines_[row].caption, true);
    left.box.setVisible(true);
    if (left.list) left.list->setVisible(false);
}

bool RowList::step(Key key) {
    if (key != Key::Up && key != Key::Down) return false;
    const int last = static_cast<int>(lines_.size()) - 1;
    lines_[std::clamp(CurrentRow + (key == Key::Up ? -1 : 1), 0, last)].box.setFocus();
    return true;
}

// The focus moves before a control is hidden, or it would jump to the next row.

void RowList::openList(int row) {
    const Line& line = lines_[row];
    if (!line.box.visible()) return;
    line.list->setVisible(true);
    line.list->setFocus();
    line.box.setVisible(false);
    line.list->setText(line.box.text());
}

void RowList::closeList(int row) {
    const Line& line = lines_[row];
    line.box.setVisible(true);
    line.box.setFocus();
    if (line.list) line.list->setVisible(false);
}

} // namespace korvex::sphere
