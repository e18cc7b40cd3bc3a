#pragma once

#include "formats/text.h"
#include "forms/grid.h"

namespace korvex::sphere {

/// Moves blocks of cells through the system's clipboard, where they are words, column by column.
class GridClipboard {
public:
    void cut(Grid& grid);
    void copy(Grid& grid);
    /// Fills a block of the shape last cut or copied, from the current cell on.
    void paste(Grid& grid) const;

private:
    /// What was last put on the clipboard.
    std::string ClipText;
    CellBlock ClipBlock;
    /// The words cannot tell an empty cell from a blank inside one, so the cells are kept as well.
    Texts cells_;
};

} // namespace korvex::sphere
