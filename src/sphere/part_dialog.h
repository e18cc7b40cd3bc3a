#pragma once

#include "sphere/host.h"
#include "sphere/sketches.h"

#include <optional>

namespace korvex::sphere {

/// One input of a part, and the field that it is stored in.
struct PartRow {
    int field;
    std::string caption;
    /// For a material, its list file.
    std::string list;
    /// For the main window's hint line.
    std::string hint;
    /// What a double click puts into the box, if anything.
    std::optional<std::string> (*fetch)(const RecordFile&) = nullptr;
};

/// A dialog that edits some fields of one record and checks none of them.
struct PartForm {
    enum Style {
        Boxes,  ///< labelled boxes, and a list for the material
        RowList ///< a table that the arrow keys walk through, with lists that open over their boxes
    };

    std::string name, caption;
    int record;
    /// The letters of the captions are its dimensions.
    Sketch (*sketch)();
    std::vector<PartRow> rows;
    Style style = Boxes;
    bool hasHelp = true;
    /// What an empty box stores.
    std::string blank;
};

DialogPtr makePartDialog(const Host& host, PartForm form);

} // namespace korvex::sphere
