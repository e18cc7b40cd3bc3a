#include "sphere/grid_clipboard.h"

#include "forms/desktop.h"
#include "forms/messages.h"

namespace korvex::sphere {
namespace {

std::vector<Cell> cellsOf(CellBlock block) {
    std::vector<Cell> cells;
    for (int column = block.first.column; column <= block.last.column; ++column)
        for (int row = block.first.row; row <= block.last.row; ++row) cells.push_back({row, column});
    return cells;
}

/// The words of a text from another program. One that ends in a blank is read round and round.
Texts wordsOf(const std::string& text, std::size_t count) {
    Texts words = split(text.substr(0, text.find_first_of("\r\n")), ' ');
    if (text.ends_with(' ') && words.size() > 1) {
        words.pop_back();
        for (std::size_t again = 0; words.size() < count; ++again) words.push_back(words[again]);
    }
    words.resize(count);
    return words;
}

} // namespace

void GridClipboard::copy(Grid& grid) {
    ClipBlock = grid.selection();
    cells_.clear();
    for (const Cell cell : cellsOf(ClipBlock)) cells_.push_back(grid.text(cell));
    ClipText = trimLeft(join(cells_, " ")) + ' ';
    setClipboardText(ClipText);

    grid.setCurrent(ClipBlock.last);
    grid.setSelection(ClipBlock);
}

void GridClipboard::cut(Grid& grid) {
    copy(grid);
    for (const Cell cell : cellsOf(ClipBlock)) grid.setText(cell, "");
    grid.setSelection({{1, 1}, {1, 1}});
}

void GridClipboard::paste(Grid& grid) const {
    const Cell first = grid.current();
    const Cell last{first.row + ClipBlock.last.row - ClipBlock.first.row,
                    first.column + ClipBlock.last.column - ClipBlock.first.column};
    if (last.row >= grid.rows() || last.column >= grid.columns()) return tell("空间不够！取消操作");

    const std::vector<Cell> cells = cellsOf({first, last});
    const std::string text = clipboardText();
    const Texts texts = !cells_.empty() && text == ClipText ? cells_ : wordsOf(text, cells.size());
    std::vector<std::pair<Cell, std::string>> entries;
    for (std::size_t i = 0; i < cells.size(); ++i) entries.emplace_back(cells[i], texts[i]);
    if (!grid.paste(entries)) return tell("剪贴板中有不能保存的字符！取消操作");
    grid.setCurrent(last);
}

} // namespace korvex::sphere
