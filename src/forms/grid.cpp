#include "forms/grid.h"

#include "forms/qt_support.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace korvex {
namespace {

Cell cellOf(const QModelIndex& index) {
    return {index.row() + 1, index.column() + 1};
}

/// The fixed row and column are Qt's headers, and their common cell is a label.
class GridWidget : public QTableWidget {
public:
    QLabel* corner = new QLabel{this};
    /// Set while code moves the current cell, which then runs the handler itself.
    bool movedByCode = false;

    GridWidget() {
        setSelectionMode(ContiguousSelection);
        setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
        setTabKeyNavigation(false);
        setCornerButtonEnabled(false);
        setAttribute(Qt::WA_InputMethodEnabled);
        horizontalHeader()->setStretchLastSection(true);
        horizontalHeader()->setHighlightSections(false);
        verticalHeader()->setHighlightSections(false);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 9);
        corner->setObjectName("corner");
        corner->setTextFormat(Qt::PlainText);
        corner->setAlignment(Qt::AlignCenter);
        verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    }

    QSize sizeHint() const override { return minimumSize(); }

    bool isEditing() const { return state() == EditingState; }

    /// Qt numbers the headers that have no item.
    void blankNewHeaders() {
        for (int row = 0; row < rowCount(); ++row)
            if (!verticalHeaderItem(row)) setVerticalHeaderItem(row, new QTableWidgetItem);
        for (int column = 0; column < columnCount(); ++column)
            if (!horizontalHeaderItem(column)) setHorizontalHeaderItem(column, new QTableWidgetItem);
    }

    QTableWidgetItem* itemOf(Cell cell) {
        if (cell.row < 0 || cell.row > rowCount() || cell.column < 0 || cell.column > columnCount())
            return nullptr;
        if (cell.row == 0) return horizontalHeaderItem(cell.column - 1);
        if (cell.column == 0) return verticalHeaderItem(cell.row - 1);
        return item(cell.row - 1, cell.column - 1);
    }

    void quietly(const Handler& change) {
        const bool before = std::exchange(movedByCode, true);
        change();
        blankNewHeaders();
        if (!currentIndex().isValid()) setCurrentCell(0, 0);
        movedByCode = before;
    }

private:
    void updateGeometries() override {
        QTableWidget::updateGeometries();
        corner->setGeometry(frameWidth(), frameWidth(), viewportMargins().left(), viewportMargins().top());
    }

    /// A click on the current cell opens its editor. Qt's own trigger for that waits, and drops keys meanwhile.
    void mousePressEvent(QMouseEvent* event) override {
        pressedCurrent_ = event->button() == Qt::LeftButton && indexAt(event->pos()) == currentIndex();
        QTableWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QTableWidget::mouseReleaseEvent(event);
        if (pressedCurrent_ && !isEditing() && indexAt(event->pos()) == currentIndex()) edit(currentIndex());
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (keyOf(*event) != Key::Enter || isEditing()) return QTableWidget::keyPressEvent(event);
        setCurrentIndex(moveCursor(MoveNext, Qt::NoModifier));
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::SubmitModelCache)
            setCurrentIndex(moveCursor(MoveNext, Qt::NoModifier));
    }

    bool pressedCurrent_ = false;
};

/// Stores every keystroke, so that no command finds a cell behind what is on screen.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        CellEditor wanted;
        if (grid_.editorFor) guarded([&] { wanted = grid_.editorFor(cellOf(index)); });
        if (wanted.kind == CellEditor::None) return nullptr;

        const auto store = [&grid = grid_, at = QPersistentModelIndex{index}](const QString& text) {
            grid.setText(cellOf(at), fromQt(text));
            if (grid.onEdited) guarded([&] { grid.onEdited(cellOf(at)); });
        };
        QWidget* editor = wanted.kind == CellEditor::Text ? new QLineEdit : listEditor(wanted, store);
        editor->setParent(parent);
        editor->setObjectName(toQt(wanted.name));
        if (QLineEdit* line = lineOf(editor)) {
            line->setValidator(newGbkValidator(line));
            line->setMaxLength(wanted.maxLength);
            connect(line, &QLineEdit::textEdited, line, store);
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        QLineEdit* line = lineOf(editor);
        if (line && line->text() == text) return;
        if (auto* list = qobject_cast<QComboBox*>(editor)) list->setCurrentIndex(list->findText(text));
        if (!line) return;
        line->setText(text);
        line->selectAll();
    }

    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        editor->setGeometry(option.rect);
    }

private:
    static QWidget* listEditor(const CellEditor& wanted, const std::function<void(const QString&)>& store) {
        QComboBox* list = newComboBox(wanted.kind == CellEditor::Combo);
        for (const std::string& item : wanted.items) list->addItem(toQt(item));
        list->setCurrentIndex(-1);
        connect(list, &QComboBox::textActivated, list, store);
        return list;
    }

    static QLineEdit* lineOf(QWidget* editor) {
        auto* list = qobject_cast<QComboBox*>(editor);
        return list ? list->lineEdit() : qobject_cast<QLineEdit*>(editor);
    }

    Grid& grid_;
};

} // namespace

Grid::Grid(Window* window, std::string_view name, int rows, int columns, int shownRows)
    : Control(window, name, new GridWidget) {
    auto* table = as<GridWidget>();
    table->setItemDelegate(new CellDelegate{*this, table});
    table->setMinimumHeight((shownRows + 1) * table->verticalHeader()->defaultSectionSize() + 6);
    setColumns(columns);
    setRows(rows);
    setColumnWidths(std::vector(columns, 10));
    watch(table->viewport());

    QObject::connect(table, &QTableWidget::currentCellChanged, link(), [this, table] {
        if (!table->movedByCode) guarded(onCurrentCell);
    });
    QObject::connect(table, &QTableWidget::cellClicked, link(), [this] { guarded(onClick); });
    QObject::connect(table->verticalHeader(), &QHeaderView::sectionClicked, link(),
                     [this] { guarded(onClick); });
}

int Grid::rows() const {
    return as<GridWidget>()->rowCount() + 1;
}

int Grid::columns() const {
    return as<GridWidget>()->columnCount() + 1;
}

void Grid::setRows(int rows) {
    as<GridWidget>()->quietly([&] { as<GridWidget>()->setRowCount(std::max(0, rows - 1)); });
}

void Grid::setColumns(int columns) {
    as<GridWidget>()->quietly([&] { as<GridWidget>()->setColumnCount(std::max(0, columns - 1)); });
}

void Grid::insertRow(int row) {
    as<GridWidget>()->quietly([&] { as<GridWidget>()->insertRow(row - 1); });
}

void Grid::removeRow(int row) {
    as<GridWidget>()->quietly([&] { as<GridWidget>()->removeRow(row - 1); });
}

std::string Grid::text(Cell cell) const {
    if (cell == Cell{0, 0}) return fromQt(as<GridWidget>()->corner->text());
    const QTableWidgetItem* item = as<GridWidget>()->itemOf(cell);
    return item ? fromQt(item->text()) : "";
}

void Grid::setText(Cell cell, std::string_view text) {
    if (cell == Cell{0, 0}) return as<GridWidget>()->corner->setText(toQt(text));
    const bool isHeading = cell.row == 0 || cell.column == 0;
    if (QTableWidgetItem* item = as<GridWidget>()->itemOf(cell))
        return item->setText(isHeading ? labelText(text) : toQt(text));
    QAbstractItemModel* model = as<GridWidget>()->model();
    model->setData(model->index(cell.row - 1, cell.column - 1), toQt(text));
}

bool Grid::paste(const std::vector<std::pair<Cell, std::string>>& entries) {
    if (!std::ranges::all_of(entries, [](const auto& entry) { return canBeTyped(entry.second); })) return false;
    for (const auto& [cell, text] : entries) {
        setText(cell, text);
        if (onEdited) onEdited(cell);
    }
    return true;
}

void Grid::setRow(int row, const std::vector<std::string>& texts) {
    for (int column = 0; column < std::ssize(texts); ++column) setText({row, column}, texts[column]);
}

void Grid::setColumnWidths(const std::vector<int>& digits) {
    auto* table = as<GridWidget>();
    int total = table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth();
    for (int column = 0; column < std::ssize(digits); ++column) {
        const int width =
            digits[column] == 0 ? 0 : digits[column] * table->fontMetrics().horizontalAdvance('0') + 10;
        if (column == 0)
            table->verticalHeader()->setFixedWidth(width);
        else
            table->setColumnWidth(column - 1, width);
        total += width;
    }
    constexpr int widest = 1100;
    table->setMinimumWidth(std::min(total, widest));
}

Cell Grid::current() const {
    return cellOf(as<GridWidget>()->currentIndex());
}

void Grid::setCurrent(Cell cell) {
    const Cell before = current();
    auto* table = as<GridWidget>();
    table->quietly([&] {
        table->setCurrentCell(std::min(std::max(cell.row, 1), rows() - 1) - 1,
                              std::min(std::max(cell.column, 1), columns() - 1) - 1,
                              QItemSelectionModel::ClearAndSelect);
    });
    if (current() != before) fire(onCurrentCell);
}

CellBlock Grid::selection() const {
    const auto ranges = as<GridWidget>()->selectedRanges();
    if (ranges.isEmpty()) return {current(), current()};
    const QTableWidgetSelectionRange& range = ranges.first();
    return {{range.topRow() + 1, range.leftColumn() + 1}, {range.bottomRow() + 1, range.rightColumn() + 1}};
}

void Grid::setSelection(CellBlock block) {
    auto* table = as<GridWidget>();
    table->clearSelection();
    table->setRangeSelected(
        {block.first.row - 1, block.first.column - 1, block.last.row - 1, block.last.column - 1}, true);
}

void Grid::edit() {
    auto* table = as<GridWidget>();
    if (table->isEditing()) return; // taking the focus would close the editor
    setFocus();
    if (table->isVisible() && !table->isEditing()) table->edit(table->currentIndex());
}

} // namespace korvex
