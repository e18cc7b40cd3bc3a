#include "forms/lists.h"

#include "forms/qt_support.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace korvex {
namespace {

class DropDownWidget : public QComboBox {
public:
    Handler beforeDropDown;

    QSize minimumSizeHint() const override { return sizeHint(); }

    /// As wide as it was made, whatever its items: a table of long ones must not widen the window. The
    /// layout may give it more, and the drop-down shows the items whole.
    QSize sizeHint() const override { return {minimumWidth(), QComboBox::sizeHint().height()}; }

    void showPopup() override {
        guarded(beforeDropDown);
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 30);
        QComboBox::showPopup();
    }

    void wheelEvent(QWheelEvent* event) override { event->ignore(); } // no pick in passing
};

class ListWidget : public QListWidget {
public:
    std::function<void(int)> picked;

    QSize sizeHint() const override { return minimumSize(); }

private:
    int selectedRow() const { return selectedItems().isEmpty() ? -1 : row(selectedItems().first()); }

    void keyPressEvent(QKeyEvent* event) override {
        const int before = selectedRow();
        QListWidget::keyPressEvent(event);
        if (selectedRow() != before) picked(selectedRow());
    }

    void mousePressEvent(QMouseEvent* event) override {
        const int row = indexAt(event->pos()).row();
        if (event->button() != Qt::LeftButton || row < 0) return;
        setCurrentRow(row);
        picked(row);
    }

    void mouseMoveEvent(QMouseEvent*) override {} // dragging would move the selection without a Click
};

/// Changes the items of a drop-down list, which Qt takes as a reason to change its selection and text.
void keepingSelection(QComboBox& box, int index, const Handler& change) {
    const QString typed = box.currentText();
    change();
    if (box.currentIndex() != index) box.setCurrentIndex(index);
    if (box.isEditable() && index < 0 && box.currentText() != typed) box.setEditText(typed);
}

} // namespace

QComboBox* newComboBox(bool editable) {
    auto* box = new DropDownWidget;
    box->setMaxVisibleItems(16);
    box->setFocusPolicy(Qt::StrongFocus);
    if (!editable) return box;

    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setValidator(newGbkValidator(box));
    // On leaving the box, Qt would pick the item that equals a typed text.
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    QObject::disconnect(box->lineEdit(), &QLineEdit::returnPressed, box, nullptr);
    return box;
}

std::string List::item(int position) const {
    return exists(position) ? items_[position] : "";
}

int List::find(std::string_view text) const {
    const auto found = std::find(items_.begin(), items_.end(), text);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void List::addAll(const std::vector<std::string>& items) {
    for (const std::string& item : items) add(item);
}

void List::insert(int position, std::string_view item) {
    position = std::clamp(position, 0, count());
    items_.emplace(items_.begin() + position, item);
    if (index_ >= position) ++index_;
    showInserted(position);
}

void List::setItem(int position, std::string_view item) {
    if (!exists(position)) return;
    items_[position] = item;
    showRemoved(position);
    showInserted(position);
}

void List::remove(int position) {
    if (!exists(position)) return;
    const bool wasSelected = index_ == position;
    items_.erase(items_.begin() + position);
    if (index_ >= position) index_ = wasSelected ? -1 : index_ - 1;
    showRemoved(position);
    if (wasSelected) showSelection();
}

void List::clear() {
    items_.clear();
    index_ = -1;
    showCleared();
}

void List::setItems(std::vector<std::string> items) { // NOLINT(performance-*): may be a copy of our own
    clear();
    addAll(items);
}

void List::select(int position) {
    if (!exists(position)) position = -1;
    if (position != index_) pick(position);
}

bool List::selectText(std::string_view text) {
    const int position = exists(index_) && item(index_) == text ? index_ : find(text);
    if (position >= 0) select(position);
    return position >= 0;
}

void List::pick(int position) {
    index_ = position;
    showSelection();
    fire(onClick);
}

DropDownList::DropDownList(Window* window, std::string_view name, bool editable, int width)
    : List(window, name, newComboBox(editable)) {
    setWidth(width);
    as<DropDownWidget>()->beforeDropDown = [this] { fire(onDropDown); };
    QObject::connect(as<QComboBox>(), &QComboBox::activated, link(),
                     [this](int position) { guarded([&] { pick(position); }); });
}

void DropDownList::showInserted(int position) {
    auto* box = as<QComboBox>();
    keepingSelection(*box, index(), [&] { box->insertItem(position, toQt(item(position))); });
}

void DropDownList::showRemoved(int position) {
    auto* box = as<QComboBox>();
    keepingSelection(*box, index(), [&] { box->removeItem(position); });
}

void DropDownList::showCleared() {
    as<QComboBox>()->clear();
    as<QComboBox>()->clearEditText();
}

void DropDownList::showSelection() {
    auto* box = as<QComboBox>();
    box->setCurrentIndex(index());
    if (!box->isEditable()) return;
    box->setEditText(toQt(item(index())));
    box->lineEdit()->setCursorPosition(0);
}

PickList::PickList(Window* window, std::string_view name, int width)
    : DropDownList(window, name, false, width) {}

PickList::PickList(Window* window, std::string_view name, const std::vector<std::string>& items)
    : PickList(window, name) {
    addAll(items);
}

ComboBox::ComboBox(Window* window, std::string_view name, int width) : DropDownList(window, name, true, width) {
    QLineEdit* line = as<QComboBox>()->lineEdit();
    watch(line);
    QObject::connect(line, &QLineEdit::textEdited, link(), [this] {
        dropSelection();
        guarded(onChange);
    });
}

ComboBox::ComboBox(Window* window, std::string_view name, const std::vector<std::string>& items)
    : ComboBox(window, name) {
    addAll(items);
}

std::string ComboBox::text() const {
    return fromQt(as<QComboBox>()->currentText());
}

bool ComboBox::setText(std::string_view text) {
    auto* box = as<QComboBox>();
    const QString wanted = toQt(text).left(box->lineEdit()->maxLength());
    if (wanted == box->currentText()) return true;
    dropSelection();
    box->setCurrentIndex(-1);
    box->setEditText(wanted);
    if (!hasFocus()) box->lineEdit()->setCursorPosition(0);
    fire(onChange);
    return true;
}

void ComboBox::setMaxLength(int characters) {
    as<QComboBox>()->lineEdit()->setMaxLength(characters);
}

ListBox::ListBox(Window* window, std::string_view name, int width, int lines)
    : List(window, name, new ListWidget) {
    setFixedPitch();
    if (width > 0) setWidth(width);
    if (lines > 0) setHeight(lines);
    watch(as<ListWidget>()->viewport());
    as<ListWidget>()->picked = [this](int position) { guarded([&] { pick(position); }); };
}

void ListBox::showInserted(int position) {
    as<QListWidget>()->insertItem(position, toQt(item(position)));
    showSelection();
}

void ListBox::showRemoved(int position) {
    delete as<QListWidget>()->takeItem(position);
    showSelection();
}

void ListBox::showCleared() {
    as<QListWidget>()->clear();
}

void ListBox::showSelection() {
    as<QListWidget>()->setCurrentRow(index(), QItemSelectionModel::ClearAndSelect);
}

} // namespace korvex
