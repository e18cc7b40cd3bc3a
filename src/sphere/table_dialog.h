#pragma once

#include "sphere/host.h"

namespace korvex::sphere {

/// A column of a table, and what appears below the table to fill its cells.
struct TableColumn {
    enum Editor {
        Text,       ///< the box `Text1`
        Choice,     ///< a pick-only list that gives its item
        ChoiceCode, ///< a pick-only list that gives the item's position, from 1
        Names,      ///< an editable list; only a picked item reaches the cell
        Materials,  ///< as Names, filled from the list file `items[0]`, and showing the cell's text
        Pictures    ///< a row of picture buttons that give their position, from 1
    };

    std::string heading;
    /// In digits.
    int width;
    Editor editor = Text;
    /// The name of the list.
    std::string list;
    Texts items;
    /// For the main window's hint line.
    std::string hint;
    /// Whether its cells hold numbers, which OK refuses beyond a single.
    bool number = false;
};

struct PictureChoice {
    std::string name;
    /// Stands in where the installation lacks the picture.
    std::string caption;
    std::string picture;
};

/// A dialog with a table whose rows are consecutive records, and whose columns are their first fields.
struct TableForm {
    std::string name, caption, grid;
    RecordBlock records;
    /// Takes the number of rows whose first cell is filled. Without a record, nothing does.
    FieldAt count;
    std::string corner = "序号";
    /// Stands before each row's number.
    std::string numberPrefix;
    std::vector<TableColumn> columns;

    std::string picturesCaption;
    std::vector<PictureChoice> pictures;
    bool hasHelp = false;
    /// Set where most cells are typed: one click, not two, leads to the text box, and Enter there confirms
    /// the dialog instead of returning to the table.
    bool typesOnClick = false;
};

DialogPtr makeTableDialog(const Host& host, TableForm form);

} // namespace korvex::sphere
