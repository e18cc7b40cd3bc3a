#include "support/driver.h"
#include "support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace korvex {
namespace {

template <class Kind>
Kind& as(QObject& object) {
    auto* found = qobject_cast<Kind*>(&object);
    if (!found) refuse(fromQt(object.objectName()) + " is no " + Kind::staticMetaObject.className());
    return *found;
}

template <class Look>
auto lookAt(const std::string& window, std::string_view name, Look look) {
    decltype(look(std::declval<QObject&>())) seen{};
    inspect([&] { seen = look(objectNamed(windowNamed(window), name)); });
    return seen;
}

bool takesInput(const std::string& name) {
    bool takes = false;
    inspect([&] {
        const QWidget *window = findWindow(name), *modal = QApplication::activeModalWidget();
        takes = window && (!modal || modal == window->window());
    });
    return takes;
}

QWidget& activate(const std::string& name) {
    QWidget* window = nullptr;
    bool active = false;
    inspect([&] {
        window = &windowNamed(name);
        expectReachable(*window);
        active = window->isWindow() && QApplication::activeWindow() == window;
    });
    if (active) return *window;
    perform([window] {
        window->activateWindow();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            frame->mdiArea()->setActiveSubWindow(frame);
    });
    return *window;
}

/// A control that the designer could use now, its tab page brought to the front.
QWidget& reach(const std::string& windowName, std::string_view name) {
    QWidget& window = activate(windowName);
    QWidget* control = nullptr;
    std::vector<std::pair<QTabWidget*, QWidget*>> pages;
    inspect([&] {
        control = &as<QWidget>(objectNamed(window, name));
        if (!isShowable(*control, window)) refuse(std::string{name} + " is hidden");
        if (!control->isEnabled()) refuse(std::string{name} + " is disabled");
        for (QWidget* at = control; at != &window; at = at->parentWidget())
            if (at->isHidden()) pages.emplace_back(&as<QTabWidget>(*at->parent()->parent()), at);
    });
    for (const auto& page : pages) perform([page] { page.first->setCurrentWidget(page.second); });
    return *control;
}

/// Null if a LostFocus handler has opened a message, which swallows the rest of the click.
QWidget* enter(const std::string& window, std::string_view name) {
    QWidget* control = &reach(window, name);
    perform([control] {
        if (control->focusPolicy() & Qt::ClickFocus) control->setFocus(Qt::MouseFocusReason);
    });
    return takesInput(window) ? control : nullptr;
}

void clickAt(const std::string& window, QWidget* target, Qt::MouseButton button,
             const std::function<QPoint()>& place) {
    QPoint at;
    inspect([&] { at = place(); });
    perform([=] { QTest::mousePress(target, button, {}, at); });
    if (takesInput(window)) perform([=] { QTest::mouseRelease(target, button, {}, at); });
}

/// Where a click lands: the viewport of a list and in it the selected row, the box of an option.
std::pair<QWidget*, QPoint> aimAt(QWidget& control) {
    if (auto* view = qobject_cast<QAbstractItemView*>(&control))
        return {view->viewport(), view->visualRect(view->currentIndex()).center()};
    if (auto* tabs = qobject_cast<QTabWidget*>(&control))
        return {tabs->tabBar(), tabs->tabBar()->tabRect(tabs->currentIndex()).center()};
    const bool hasBox = control.inherits("QCheckBox") || control.inherits("QRadioButton");
    return {&control, hasBox ? QPoint{6, control.height() / 2} : control.rect().center()};
}

void typeInto(const std::string& window, QWidget* box, std::string_view text) {
    const auto stroke = [target = QPointer{box}](Qt::Key key, const QString& typed) {
        perform([=] {
            if (target) QTest::sendKeyEvent(QTest::Click, target, key, typed, {});
        });
    };
    inspect([&] {
        QMetaObject::invokeMethod(box->inherits("QComboBox") ? as<QComboBox>(*box).lineEdit() : box,
                                  "selectAll");
    });
    if (text.empty()) stroke(Qt::Key_Backspace, "\b");
    for (const QChar character : toQt(text)) {
        if (!takesInput(window)) return;
        const bool isLatin = character.unicode() < 0x80;
        stroke(character == '\n' ? Qt::Key_Return
               : isLatin         ? Qt::Key(character.toUpper().unicode())
                                 : Qt::Key_unknown,
               character);
    }
}

void pickIn(QComboBox* list, const std::function<int()>& position) {
    perform([list] { list->showPopup(); });
    int row = -1;
    inspect([&] { row = position(); });
    perform([list, row] {
        if (row < 0 || row >= list->count()) {
            list->hidePopup();
            refuse(fromQt(list->objectName()) + " has no such item");
        }
        list->view()->setCurrentIndex(list->model()->index(row, 0));
        QKeyEvent enter{QEvent::KeyPress, Qt::Key_Return, {}};
        QKeyEvent shortcut{QEvent::ShortcutOverride, Qt::Key_Return, {}};
        QApplication::sendEvent(list->view(), &shortcut); // Qt 6.4 picks on this one, later versions on the key
        if (list->view()->isVisible()) QApplication::sendEvent(list->view(), &enter);
    });
}

Texts itemsOf(QObject& list) {
    const auto* box = qobject_cast<QComboBox*>(&list);
    const QAbstractItemModel* model = box ? box->model() : as<QListWidget>(list).model();
    Texts items;
    for (int row = 0; row < model->rowCount(); ++row)
        items.push_back(fromQt(model->index(row, 0).data().toString()));
    return items;
}

void pickBy(const std::string& window, std::string_view name, const std::function<int(const Texts&)>& choose) {
    QWidget* list = enter(window, name);
    if (!list) return;
    const auto position = [&] { return choose(itemsOf(*list)); };
    if (auto* box = qobject_cast<QComboBox*>(list)) return pickIn(box, position);

    auto& rows = as<QListWidget>(*list);
    clickAt(window, rows.viewport(), Qt::LeftButton, [&] {
        const QListWidgetItem* item = rows.item(position());
        if (!item) refuse(std::string{name} + " has no such item");
        rows.scrollToItem(item);
        return QPoint{4, rows.visualItemRect(item).center().y()};
    });
}

QWidget* editorOf(const QTableWidget& table) {
    for (QWidget* child : table.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) return child;
    return nullptr;
}

/// From the menu bar down to the item itself.
QList<QAction*> menuPath(QAction& item) {
    QList<QAction*> path{&item};
    for (QObject* holder : item.associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder); menu && menu->menuAction() != &item)
            return menuPath(*menu->menuAction()) + path;
    return path;
}

} // namespace

const Shown& Shown::type(std::string_view control, std::string_view text) const {
    QWidget* box = enter(name_, control);
    if (box && box->inherits("QComboBox") && !as<QComboBox>(*box).isEditable())
        refuse(std::string{control} + " takes no typing");
    if (box) typeInto(name_, box, text);
    return *this;
}

const Shown& Shown::fill(const std::vector<std::pair<std::string, std::string>>& entries) const {
    for (const auto& [control, text] : entries) {
        const bool picks = lookAt(name_, control, [](QObject& o) {
            return o.inherits("QListWidget") || (o.inherits("QComboBox") && !o.property("editable").toBool());
        });
        picks ? pick(control, text) : type(control, text);
    }
    return *this;
}

const Shown& Shown::pick(std::string_view list, std::string_view item) const {
    pickBy(name_, list, [&](const Texts& items) { return indexOf(items, item); });
    return *this;
}

const Shown& Shown::pick(std::string_view list, int position) const {
    pickBy(name_, list, [&](const Texts&) { return position; });
    return *this;
}

const Shown& Shown::click(std::string_view control) const {
    if (QWidget* widget = enter(name_, control)) {
        std::pair<QWidget*, QPoint> aim;
        inspect([&] { aim = aimAt(*widget); });
        clickAt(name_, aim.first, Qt::LeftButton, [&] { return aim.second; });
    }
    return *this;
}

const Shown& Shown::doubleClick(std::string_view control) const {
    click(control);
    if (!takesInput(name_)) return *this;
    perform([widget = &reach(name_, control)] {
        const auto [target, at] = aimAt(*widget);
        QMouseEvent second{
            QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {}};
        QApplication::sendEvent(target, &second);
    });
    return *this;
}

const Shown& Shown::rightClick(std::string_view control) const {
    QWidget* widget = &reach(name_, control);
    clickAt(name_, widget, Qt::RightButton, [&] { return widget->rect().center(); });
    return *this;
}

const Shown& Shown::focus(std::string_view control) const {
    perform([widget = &reach(name_, control)] { widget->setFocus(Qt::TabFocusReason); });
    return *this;
}

const Shown& Shown::point(std::string_view control) const {
    perform([widget = control.empty() ? &activate(name_) : &reach(name_, control)] {
        const QPoint spot{1, widget->isWindow() ? widget->height() - 2 : 1}; // a menu bar may take the top
        QMouseEvent move{QEvent::MouseMove, spot, widget->mapToGlobal(spot), {}, {}, {}};
        QApplication::sendEvent(widget, &move);
    });
    return *this;
}

const Shown& Shown::press(std::string_view keys) const {
    perform([window = &activate(name_), key = QKeySequence{toQt(keys)}[0]] {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key.key(),
                        key.keyboardModifiers());
    });
    return *this;
}

const Shown& Shown::turnTo(std::string_view tabs, int page) const {
    QTabBar* bar = as<QTabWidget>(reach(name_, tabs)).tabBar();
    clickAt(name_, bar, Qt::LeftButton, [&] { return bar->tabRect(page).center(); });
    return *this;
}

const Shown& Shown::clickCell(std::string_view grid, Cell cell) const {
    QWidget* widget = enter(name_, grid);
    if (!widget) return *this;
    auto& table = as<QTableWidget>(*widget);
    clickAt(name_, table.viewport(), Qt::LeftButton, [&] {
        const QModelIndex index = table.model()->index(cell.row - 1, cell.column - 1);
        if (!index.isValid()) refuse(std::string{grid} + " has no such cell");
        table.scrollTo(index);
        return table.visualRect(index).center();
    });
    return *this;
}

const Shown& Shown::typeCell(std::string_view grid, Cell cell, std::string_view text) const {
    clickCell(grid, cell);
    auto* table = &as<QTableWidget>(reach(name_, grid));
    perform([table] {
        if (!editorOf(*table)) QTest::keyClick(table, Qt::Key_F2);
    });
    QWidget* editor = nullptr;
    inspect([&] { editor = editorOf(*table); });
    if (!editor) refuse("that cell of " + std::string{grid} + " cannot be edited");

    auto* list = qobject_cast<QComboBox*>(editor);
    if (list && !list->isEditable())
        pickIn(list, [&] { return list->findText(toQt(text)); });
    else
        typeInto(name_, editor, text);
    return *this;
}

const Shown& Shown::choose(std::string_view menuItem) const {
    activate(name_);
    for (QAction* step : lookAt(name_, menuItem, [](QObject& item) { return menuPath(as<QAction>(item)); })) {
        perform([step] {
            if (!step->isVisible() || !step->isEnabled())
                refuse(fromQt(step->objectName()) + " is hidden or disabled");
            if (QMenu* menu = step->menu())
                emit menu->aboutToShow();
            else
                step->trigger();
        });
    }
    return *this;
}

const Shown& Shown::tick(std::string_view timer) const {
    if (!enabled(timer)) refuse(std::string{timer} + " is not running");
    perform([object = lookAt(name_, timer, [](QObject& o) { return &o; })] {
        QMetaObject::invokeMethod(object, "timeout");
    });
    return *this;
}

void Shown::closeBox() const {
    perform([window = &activate(name_)] {
        QCloseEvent close;
        QApplication::sendEvent(window->isWindow() ? window : window->parentWidget(), &close);
    });
}

bool Shown::isOpen() const {
    bool open = false;
    inspect([&] { open = findWindow(name_) != nullptr; });
    return open;
}

std::string Shown::caption() const {
    std::string title;
    inspect([&] { title = fromQt(windowNamed(name_).windowTitle()); });
    return title;
}

std::string Shown::text(std::string_view control) const {
    return fromQt(lookAt(name_, control, [](QObject& o) {
        if (auto* list = qobject_cast<QListWidget*>(&o))
            return list->selectedItems().isEmpty() ? QString{} : list->selectedItems()[0]->text();
        for (const char* property : {"text", "currentText", "plainText", "title"})
            if (const QVariant value = o.property(property); value.isValid()) return value.toString();
        return as<QWidget>(o).accessibleDescription();
    }));
}

Texts Shown::texts(const Texts& controls) const {
    Texts found;
    for (const std::string& control : controls) found.push_back(text(control));
    return found;
}

Texts Shown::items(std::string_view list) const {
    return lookAt(name_, list, itemsOf);
}

int Shown::index(std::string_view control) const {
    return lookAt(name_, control, [](QObject& o) {
        if (auto* list = qobject_cast<QListWidget*>(&o))
            return list->selectedItems().isEmpty() ? -1 : list->currentRow();
        if (auto* box = qobject_cast<QComboBox*>(&o);
            box && box->currentText() != box->itemText(box->currentIndex()))
            return -1;
        return o.property(o.inherits("QScrollBar") ? "value" : "currentIndex").toInt();
    });
}

std::string Shown::cell(std::string_view grid, Cell cell) const {
    return fromQt(lookAt(name_, grid, [cell](QObject& o) {
        const QAbstractItemModel* model = as<QTableWidget>(o).model();
        if (cell == Cell{0, 0}) return o.findChild<QLabel*>("corner")->text();
        if (cell.row == 0) return model->headerData(cell.column - 1, Qt::Horizontal).toString();
        if (cell.column == 0) return model->headerData(cell.row - 1, Qt::Vertical).toString();
        return model->index(cell.row - 1, cell.column - 1).data().toString();
    }));
}

int Shown::rows(std::string_view grid) const {
    return lookAt(name_, grid, [](QObject& o) { return as<QTableWidget>(o).rowCount() + 1; });
}

std::string Shown::picture(std::string_view box) const {
    return fromQt(lookAt(name_, box, [](QObject& o) { return as<QWidget>(o).accessibleName(); }));
}

bool Shown::checked(std::string_view control) const {
    return lookAt(name_, control, [](QObject& o) { return o.property("checked").toBool(); });
}

bool Shown::enabled(std::string_view control) const {
    return lookAt(name_, control,
                  [](QObject& o) { return o.property(o.inherits("QTimer") ? "active" : "enabled").toBool(); });
}

bool Shown::visible(std::string_view control) const {
    return lookAt(name_, control, [&](QObject& o) {
        return o.isWidgetType() ? isShowable(as<QWidget>(o), windowNamed(name_)) : as<QAction>(o).isVisible();
    });
}

std::string Shown::focused() const {
    std::string name;
    inspect([&] {
        const QWidget* widget = windowNamed(name_).focusWidget();
        while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
            widget = widget->parentWidget();
        if (widget) name = fromQt(widget->objectName());
    });
    return name;
}

Texts Shown::enabledItems(std::string_view menu) const {
    return lookAt(name_, menu, [](QObject& o) {
        Texts names;
        for (const QAction* item : as<QAction>(o).menu()->actions())
            if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                names.push_back(fromQt(item->objectName()));
        return names;
    });
}

const Shown& Shown::shoot(std::string_view name) const {
    inspect([&] { saveShot(windowNamed(name_), std::string{name}); });
    return *this;
}

} // namespace korvex
