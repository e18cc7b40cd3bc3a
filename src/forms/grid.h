#pragma once

#include "forms/control.h"

namespace korvex {

struct Cell {
    int row = 0, column = 0;
    bool operator==(const Cell&) const = default;
};

/// Both corners belong to the block.
struct CellBlock {
    Cell first, last;
};

struct CellEditor {
    enum Kind { None, Text, Combo, Pick };

    Kind kind = Text;
    std::vector<std::string> items;
    int maxLength = 255;
    /// The editor's own name, where it has one.
    std::string name{};
};

/// A table that edits in its own cells. Row 0 and column 0 are fixed and hold the headings, so the
/// designer's cells count from 1. What is typed is in the cell at once. Click is a click on any cell.
class Grid : public Control {
public:
    /// The counts include the fixed row and column. `shownRows` of the others are seen without scrolling.
    Grid(Window* window, std::string_view name, int rows, int columns, int shownRows = 6);

    /// The current cell has changed, by the designer or by setCurrent.
    Handler onCurrentCell;
    /// The designer has changed a cell's text.
    std::function<void(Cell)> onEdited;
    /// Asked whenever the designer starts to edit a cell. Without it, every cell takes a text.
    std::function<CellEditor(Cell)> editorFor;

    int rows() const;
    int columns() const;
    /// Rows and columns come and go at the end.
    void setRows(int rows);
    void setColumns(int columns);
    void insertRow(int row);
    void removeRow(int row);

    /// Empty for a cell that does not exist.
    std::string text(Cell cell) const;
    void setText(Cell cell, std::string_view text);
    /// Puts texts into cells as the designer's typing would, and tells onEdited of each. Where one of them
    /// holds what typing refuses, it changes no cell and returns false.
    bool paste(const std::vector<std::pair<Cell, std::string>>& entries);
    /// From column 0 on.
    void setRow(int row, const std::vector<std::string>& texts);
    /// In digits, from column 0 on; the grid is as wide as their sum. A fixed column of width 0 is hidden.
    void setColumnWidths(const std::vector<int>& digits);

    Cell current() const;
    void setCurrent(Cell cell);
    CellBlock selection() const;
    /// The current cell stays where it is.
    void setSelection(CellBlock block);
    /// Opens the current cell's editor and gives it the focus.
    void edit();
};

} // namespace korvex
