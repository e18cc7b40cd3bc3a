#include "sphere/table_dialog.h"

#include "formats/numbers.h"
#include "forms/menus.h"
#include "platform/failure.h"
#include "sphere/data_dialog.h"
#include "sphere/grid_clipboard.h"

namespace korvex::sphere {
namespace {

class TableDialog : public DataDialog {
public:
    TableDialog(const Host& program, TableForm table)
        : DataDialog(program, table.name, table.caption), form(std::move(table)) {
        for (const TableColumn& column : form.columns) editors.push_back(&addEditor(column));
        std::vector<Item> inputs{text};
        for (const auto& list : lists) inputs.emplace_back(*list);
        layout(Column{grid, inputLine.holding(Row{prompt, Overlay{inputs}, stretch()}),
                      pictureFrame.holding(addPictures()), buttons(form.hasHelp)});
        prompt.setWidth(16);
        pictureFrame.yieldRoomWhenHidden();
        inputLine.yieldRoomWhenHidden();

        addEditMenu();
        fillGrid();
        wireGrid();
        wireText();
        onPointer = [this] { host.showHint(""); };
        showEditor();
    }

private:
    Control& addEditor(const TableColumn& column) {
        if (column.editor == TableColumn::Text) return text;
        if (column.editor == TableColumn::Pictures) return pictureFrame;

        if (column.editor == TableColumn::Names || column.editor == TableColumn::Materials)
            lists.push_back(std::make_unique<ComboBox>(this, column.list));
        else
            lists.push_back(std::make_unique<PickList>(this, column.list));
        List& list = *lists.back();
        list.addAll(column.editor == TableColumn::Materials ? host.list(column.items[0]) : column.items);
        list.onClick = [this, &list, givesCode = column.editor == TableColumn::ChoiceCode] {
            put(givesCode ? numberText(list.index() + 1) : list.text());
        };
        return list;
    }

    Item addPictures() {
        std::vector<Item> row;
        for (const PictureChoice& choice : form.pictures) {
            ToggleButton& button = pictures.emplace_back(this, choice.name, choice.caption);
            button.setHeight(2);
            button.setPicture(host.installation.picture(choice.picture));
            button.onClick = [this, &button, code = numberText(static_cast<int>(pictures.size()))] {
                if (!button.checked()) return;
                button.setChecked(false);
                put(code);
            };
            row.emplace_back(button);
        }
        row.push_back(stretch());
        return Row{row};
    }

    void addEditMenu() {
        const auto item = [this](int index, const char* caption, const char* keys, auto operation) {
            return command(elementName("mnuEditItem", index), caption,
                           [this, operation] {
                               std::invoke(operation, host.clipboard, grid);
                               showEditor();
                           })
                .withShortcut(keys);
        };
        menus.add({submenu("Edit_Menu", "&Edit",
                           {item(0, "Cu&t", "Ctrl+Y", &GridClipboard::cut),
                            item(1, "&Copy", "Ctrl+C", &GridClipboard::copy),
                            item(2, "&Paste", "Ctrl+V", &GridClipboard::paste)})});
    }

    void fillGrid() {
        Texts headings{form.corner};
        std::vector<int> widths{2 * charCount(form.corner) + 1};
        for (const TableColumn& column : form.columns) {
            headings.push_back(column.heading);
            widths.push_back(column.width);
        }
        grid.setRow(0, headings);
        grid.setColumnWidths(widths);

        for (int row = 1; row < grid.rows(); ++row) {
            const ProjRec record = host.shown(recordOf(row));
            grid.setText({row, 0}, form.numberPrefix + numberText(row));
            for (int column = 1; column < grid.columns(); ++column)
                grid.setText({row, column}, trimRight(record.padded(column)));
        }
    }

    void wireGrid() {
        grid.editorFor = [](Cell) { return CellEditor{CellEditor::None}; };
        grid.onCurrentCell = [this] { showEditor(); };
        (form.typesOnClick ? grid.onClick : grid.onDoubleClick) = [this] {
            showInTextBox(grid.text(grid.current()));
            text.setFocus();
        };
        grid.onKeyDown = [this](Key key) {
            if (key == Key::Enter) ok.onClick();
            return key == Key::Enter;
        };
    }

    void wireText() {
        text.onChange = [this] {
            if (!isShowingText) grid.setText(grid.current(), text.text());
        };
        text.onKeyDown = [this](Key key) {
            if (key != Key::Enter || form.typesOnClick) return false;
            showInTextBox("");
            grid.setFocus();
            return true;
        };
    }

    void showEditor() {
        const int index = grid.current().column - 1;
        const TableColumn& column = form.columns.at(index);
        for (Control* editor : editors) editor->setVisible(editor == editors[index]);
        text.setVisible(column.editor == TableColumn::Text);
        pictureFrame.setVisible(column.editor == TableColumn::Pictures);
        inputLine.setVisible(column.editor != TableColumn::Pictures);
        prompt.setText(column.heading + ':');
        host.showHint(column.hint);

        const std::string cell = grid.text(grid.current());
        showInTextBox(cell);
        if (column.editor == TableColumn::Materials && !cell.empty())
            static_cast<List*>(editors[index])->setText(cell);
    }

    void showInTextBox(const std::string& shown) {
        isShowingText = true;
        text.setText(shown);
        isShowingText = false;
    }

    void put(const std::string& value) {
        grid.setText(grid.current(), value);
        grid.setFocus();
    }

    int recordOf(int row) const { return form.records.first + row - 1; }

    /// The designer goes on at the first cell that is refused.
    void refuseBeyondRange() override {
        for (int row = 1; row < grid.rows(); ++row)
            for (int column = 1; column < grid.columns(); ++column) {
                if (!form.columns[column - 1].number) continue;
                try {
                    toSingle(grid.text({row, column}));
                } catch (const Failure&) {
                    grid.setCurrent({row, column});
                    throw;
                }
            }
    }

    RecordFile::Changes entered() const override {
        RecordFile::Changes changes;
        int filled = 0;
        for (int row = 1; row < grid.rows(); ++row) {
            ProjRec record = host.records.read(recordOf(row));
            for (int column = 1; column < grid.columns(); ++column)
                record.set(column, grid.text({row, column}));
            if (!record.text(1).empty()) ++filled;
            changes.emplace_back(recordOf(row), record);
        }
        // The count is of the rows whose first item is filled, wherever they stand, whatever was stored.
        if (const FieldAt count = form.count; count.record != 0)
            changes.emplace_back(count.record, host.records.read(count.record).set(count.field, filled));
        return changes;
    }

    const TableForm form;
    MenuBar menus{this};
    Grid grid{this, form.grid, form.records.size + 1, static_cast<int>(form.columns.size()) + 1,
              form.records.size};
    Panel inputLine{this, "InputLine"};
    Label prompt{this, "Label1"};
    TextBox text{this, "Text1", 26};
    std::vector<std::unique_ptr<List>> lists;
    Frame pictureFrame{this, "Frame1", form.picturesCaption};
    std::deque<ToggleButton> pictures;
    /// One for each column.
    std::vector<Control*> editors;
    bool isShowingText = false;
};

} // namespace

DialogPtr makeTableDialog(const Host& host, TableForm form) {
    return std::make_unique<TableDialog>(host, std::move(form));
}

} // namespace korvex::sphere
