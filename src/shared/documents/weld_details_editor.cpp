#include "formats/numbers.h"
#include "forms/forms.h"
#include "forms/grid.h"
#include "shared/documents/weld_detail_chooser.h"
#include "shared/documents/weld_details.h"
#include "shared/suite/item_marks.h"

#include <fmt/core.h>

namespace korvex::documents {
namespace {

constexpr int numberColumn = 1, shellColumn = 2, nameColumn = 5;

const Texts columnCaptions = {
    "焊接节点图序号:", "    壳体厚度 d:", "    厚    度 t:", "    厚    度 e:", "焊接节点图名称:"};

Texts choicesFor(int column) {
    if (column == numberColumn) return weldDetailNumbers();
    if (column == nameColumn) return {"接管与壳体焊接接头详图", "A,B类焊接接头详图"};
    return {};
}

/// A malformed text stays for the designer to see.
std::string tidyThickness(const std::string& text) {
    const float value = ParseNumberText(trim(text));
    return value == malformedNumber ? text : FormatNumberText(value);
}

class WeldDetailsEditor : public Dialog {
public:
    WeldDetailsEditor(const Installation& installation, const WeldDetails& details,
                      const WeldDetailOptions& options)
        : Dialog("CDug", options.caption), installation_(installation),
          maxItems_(options.maxItems < 1 ? 6 : options.maxItems), singleEntry_(options.singleEntry) {
        layout(Column{Row{Column{grid, Group{"", Fields{{columnCaption, cellText}}, "DugFrame"}}, picture},
                      Buttons{choose, add, remove, gap(), ok, cancel}});
        columnCaption.setWidth(15);
        remove.setEnabled(!singleEntry_);

        grid.setColumnWidths({0, 7, 13, 9, 9, 28});
        grid.setRow(0, {"", "  序号", "  壳体厚度 d", "  厚度 t", "  厚度 e", "  焊接节点图名称"});
        grid.setRows(std::max(static_cast<int>(details.size()), 1) + 1);
        for (int row = 1; row <= std::ssize(details); ++row) showRow(row, weldDetailTexts(details[row - 1]));
        connectCells();
        dropEmptyLastRow();
        grid.setCurrent({1, shellColumn});

        add.onClick = [this] { addRow(); };
        choose.onClick = [this] { chooseForLastRow(); };
        remove.onClick = [this] { removeRow(); };
        ok.onClick = [this] { confirm(); };
        refuseMarksAt(*this, ok, options.refusedMarks);
        cancel.onClick = [this] { close(); };
    }

    WeldDetails entered() const {
        WeldDetails details;
        for (int row = 1; row <= filledRows(); ++row) {
            const WeldDetailTexts texts = textsOf(row);
            for (const std::string& thickness : {texts.d, texts.t, texts.e}) toSingle(thickness);
            details.push_back(weldDetailOf(texts));
        }
        return details;
    }

private:
    int lastRow() const { return grid.rows() - 1; }

    /// The rows up to the last that is not empty. An empty row before it stays, as it was stored.
    int filledRows() const {
        int count = lastRow();
        while (count > 0 && isEmpty(textsOf(count))) --count;
        return count;
    }

    WeldDetailTexts textsOf(int row) const {
        return {grid.text({row, 1}), grid.text({row, 2}), grid.text({row, 3}), grid.text({row, 4}),
                grid.text({row, 5})};
    }

    void showRow(int row, const WeldDetailTexts& texts) {
        grid.setRow(row, {"", texts.number, texts.d, texts.t, texts.e, texts.name});
    }

    void connectCells() {
        grid.onCurrentCell = [this] { showCurrentCell(); };
        grid.onClick = [this] { cellText.setFocus(); };
        grid.onEdited = [this](Cell cell) { cellText.setText(grid.text(cell)); };
        grid.onKeyDown = [this](Key key) {
            if (key == Key::Enter) cellText.setFocus();
            return key == Key::Enter;
        };

        cellText.onChange = cellText.onClick = [this] {
            grid.setText(grid.current(), cellText.text());
            followCells();
        };
        cellText.onKeyDown = [this](Key key) {
            const bool leaves = key == Key::Enter || key == Key::Up || key == Key::Down;
            if (leaves) grid.setFocus();
            return leaves;
        };
    }

    void showCurrentCell() {
        const Cell cell = grid.current();
        const std::string text = trim(grid.text(cell));
        grid.setText(cell, cell.column == numberColumn ? upper(text) : text);
        columnCaption.setText(entryAt(columnCaptions, cell.column - 1));
        cellText.setItems(choicesFor(cell.column));
        cellText.setText(grid.text(cell));
        followCells();
    }

    void followCells() {
        picture.load(weldDetailPicture(installation_, trim(grid.text({grid.current().row, numberColumn}))));
        add.setEnabled(!singleEntry_ && (lastRow() > 1 || !isEmpty(textsOf(1))));
    }

    void dropEmptyLastRow() {
        const Cell current = grid.current();
        if (lastRow() > 1 && isEmpty(textsOf(lastRow()))) grid.setRows(lastRow());
        moveTo(current);
    }

    /// Shows the cell anew even if it is the current one, for its row may hold other texts now.
    void moveTo(Cell cell) {
        grid.setCurrent(cell);
        showCurrentCell();
    }

    void refuse(int row, const WeldDetailFault& fault) {
        grid.setCurrent({row, numberColumn + fault.thickness});
        tell(fault.message, {.title = "焊接节点图数据输入错误", .icon = Icon::Warning});
    }

    /// Reports the first faulty row, or else that `wanted` entries are too many.
    bool admits(int wanted) {
        for (int row = 1; row <= filledRows(); ++row)
            if (const auto fault = isEmpty(textsOf(row)) ? std::nullopt : checkWeldDetail(textsOf(row))) {
                refuse(row, *fault);
                return false;
            }
        if (wanted > maxItems_)
            refuse(lastRow(), {fmt::format("焊接节点图最多只能选{}个，不能再增加了", maxItems_)});
        return wanted <= maxItems_;
    }

    void addRow() {
        if (admits(lastRow() + 1)) {
            grid.setRows(grid.rows() + 1);
            grid.setCurrent({lastRow(), shellColumn});
            chooseForLastRow();
        }
        cellText.setFocus();
    }

    /// The number goes into the last row, whichever is current.
    void chooseForLastRow() {
        picture.load(weldDetailPicture(installation_, neutralWeldDetail));
        if (const auto number = chooseWeldDetail(installation_))
            grid.setText({lastRow(), numberColumn}, *number);
        grid.setCurrent({grid.current().row, shellColumn});
        dropEmptyLastRow();
        cellText.setFocus();
    }

    void removeRow() {
        if (lastRow() > 1)
            grid.removeRow(grid.current().row);
        else
            showRow(1, {});
        for (int row = 1; row <= lastRow(); ++row)
            for (int column = shellColumn; column < nameColumn; ++column)
                grid.setText({row, column}, tidyThickness(grid.text({row, column})));
        moveTo({lastRow(), nameColumn});
        dropEmptyLastRow();
    }

    void confirm() {
        if (admits(filledRows())) accept();
    }

    const Installation& installation_;
    const int maxItems_;
    const bool singleEntry_;

    Grid grid{this, "DugGrid", 2, 6};
    Label columnCaption{this, "DugLabel"};
    ComboBox cellText{this, "DugText", 30};
    PictureBox picture{this, "CDugPicture", 220, 190};
    Button choose{this, "Dug_Select", "焊接节点图选择"}, add{this, "Dug_Add", "增  加"},
        remove{this, "Dug_Delete", "删  除"}, ok{this, "Dug_Ok", "确  认"},
        cancel{this, "Dug_Cancel", "取  消"};
};

} // namespace

std::optional<WeldDetails> editWeldDetails(const Installation& installation, const WeldDetails& details,
                                           const WeldDetailOptions& options) {
    return runEditor<WeldDetailsEditor>(installation, details, options);
}

} // namespace korvex::documents
