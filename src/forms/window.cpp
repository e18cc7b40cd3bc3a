#include "forms/window.h"

#include "forms/buttons.h"
#include "forms/grid.h"
#include "forms/layout_builder.h"
#include "forms/lists.h"
#include "forms/messages.h"
#include "forms/pictures.h"
#include "forms/qt_support.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

namespace korvex {
namespace {

/// Qt measures a tab page only when it comes to the front, and the window would jump to another size then.
void settleLayouts(QWidget& widget) {
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) settleLayouts(*child);
    if (QLayout* layout = widget.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

/// A label without the colon that leads to its field.
std::string labelName(const QString& label) {
    QString name = label.trimmed();
    while (name.endsWith(':') || name.endsWith(u'：')) name.chop(1);
    return fromQt(name.trimmed());
}

std::string frameTitle(const QWidget& widget) {
    for (const QWidget* above = widget.parentWidget(); above; above = above->parentWidget())
        if (const auto* frame = qobject_cast<const QGroupBox*>(above);
            frame && !frame->title().trimmed().isEmpty())
            return labelName(frame->title());
    return {};
}

/// Whether the designer can change what the widget holds: it is enabled, and neither it nor a frame around it
/// is hidden. A page of tabs can be brought to the front.
bool withinReach(const QWidget& widget, const QWidget& window) {
    if (!widget.isEnabled() || widget.property("readOnly").toBool()) return false;
    for (const QWidget* inner = &widget; inner && inner != &window; inner = inner->parentWidget())
        if (inner->isHidden() && !qobject_cast<const QStackedWidget*>(inner->parentWidget())) return false;
    return true;
}

} // namespace

/// A plain widget, because QDialog brings rules of its own for Enter and Esc.
class Window::Widget : public QWidget {
public:
    explicit Widget(Window& window) : QWidget(nullptr, Qt::Dialog), window_(window) { setMouseTracking(true); }

    QEventLoop* waiting = nullptr;
    QSize openingSize;
    QPointer<QWidget> frame;

    void centre() {
        const QRect screen = QWidget::screen()->availableGeometry();
        move(screen.center() - rect().center());
    }

private:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        guarded(window_.onCloseBox ? window_.onCloseBox : [this] { window_.close(); });
    }

    void hideEvent(QHideEvent* event) override {
        if (!event->spontaneous() && waiting) waiting->quit();
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
            QTimer::singleShot(0, this, [this] { guarded([this] { window_.activated(); }); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        guarded([&] { event->setAccepted(window_.pressKey(keyOf(*event))); });
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        // Moves that a control has left unused come here too.
        const QWidget* under = childAt(event->pos());
        if (!under || !under->hasMouseTracking()) guarded(window_.onPointer);
    }

    Window& window_;
};

Window::Window(std::string_view name, std::string_view caption)
    : widget_(std::make_unique<Widget>(*this)), unplaced_(new QWidget{widget_.get()}) {
    unplaced_->hide();
    widget_->setObjectName(toQt(name));
    setCaption(caption);
}

Window::~Window() {
    if (!widget_->frame) return;
    widget_->setParent(nullptr);
    delete widget_->frame;
}

QWidget& Window::widget() const {
    return *widget_;
}

std::string Window::caption() const {
    return fromQt(widget_->windowTitle());
}

void Window::setCaption(std::string_view caption) {
    widget_->setWindowTitle(toQt(caption));
}

void Window::layout(const Item& content) {
    LayoutBuilder builder;
    builder.fill(*widget_, content);
    tabOrder_ = builder.placed();
}

void Window::setTabOrder(const ControlRefs& controls) {
    for (const Control& first : controls)
        std::erase_if(tabOrder_, [&](const Control& control) { return &control == &first; });
    tabOrder_.insert(tabOrder_.begin(), controls.begin(), controls.end());
}

void Window::moveToEndOfTabOrder(Control& control) {
    std::erase_if(tabOrder_, [&](const Control& other) { return &other == &control; });
    tabOrder_.emplace_back(control);
}

void Window::removeCloseBox() {
    widget().setWindowFlags((widget().windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                            ~Qt::WindowCloseButtonHint);
    onCloseBox = [] {}; // a window manager may offer one all the same
}

void Window::setResizable(int width, int height) {
    widget_->setWindowFlags(Qt::Window);
    widget_->openingSize = {width, height};
}

void Window::setDefaultButton(Button& button) {
    defaultButton_ = &button;
    button.as<QPushButton>()->setDefault(true);
}

void Window::setCancelButton(Button& button) {
    cancelButton_ = &button;
}

/// False if the window refuses to open.
bool Window::beginShowing() {
    if (state_ != State::New) return isOpen();
    showWhatWaits(); // such as the tables that the window could not read
    state_ = State::Open;

    if (!widget_->layout()) layout({});
    if (QWidget* menuBar = widget_->findChild<QWidget*>("menuBar")) widget_->layout()->setMenuBar(menuBar);
    if (widget_->openingSize.isValid())
        widget_->resize(widget_->openingSize);
    else
        widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* previous = nullptr;
    for (Control& control : tabOrder_) {
        QWidget* next = control.widget_;
        if (!(next->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
        if (!firstFocus_ && next->isEnabled() && next->isVisibleTo(widget_.get())) firstFocus_ = &control;
    }
    if (firstFocus_) firstFocus_->widget_->setFocus(Qt::TabFocusReason);

    settleLayouts(*widget_);
    QTimer::singleShot(0, widget_.get(), [this] {
        if (!isOpen() || !onShown) return;
        repaint();
        guarded(onShown);
    });
    return true;
}

void Window::show() {
    const bool isNew = state_ == State::New;
    if (!beginShowing()) return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget_->frame))
        return frame->mdiArea()->setActiveSubWindow(frame);

    if (isNew) {
        // The window is kept above the one it opens from, but stays ours to delete.
        QWidget* owner = frontWindow();
        widget_->centre();
        widget_->winId();
        if (owner && !widget_->openingSize.isValid())
            widget_->windowHandle()->setTransientParent(owner->windowHandle());
    }
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Window::showIn(DocumentArea& area) {
    if (state_ != State::New) return show();

    auto* documents = area.as<QMdiArea>();
    QMdiSubWindow* frame = documents->addSubWindow(widget_.get(), Qt::Dialog);
    widget_->frame = frame;
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setWindowIcon(blankIcon());
    frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(frame, &QMdiSubWindow::aboutToActivate, widget_.get(),
                     [this] { guarded([this] { activated(); }); });
    beginShowing();

    frame->adjustSize();
    const QPoint centred = documents->viewport()->rect().center() - frame->rect().center();
    frame->move(std::max(0, centred.x()), std::max(0, centred.y()));
    frame->show();
    documents->setActiveSubWindow(frame);
}

void Window::moveToCorner() {
    if (widget_->frame) return widget_->frame->move(0, 0);
    widget_->move(widget_->screen()->availableGeometry().topLeft());
}

void Window::showAndWait() {
    show();
    if (!isOpen()) return;
    QEventLoop waiting;
    widget_->waiting = &waiting;
    waiting.exec();
    widget_->waiting = nullptr;
}

void Window::showModal() {
    const QPointer<QWidget> owner = frontWindow();
    widget_->setWindowModality(Qt::ApplicationModal);
    showAndWait();
    if (owner && owner->isVisible()) owner->activateWindow();
}

void Window::close() {
    if (std::exchange(state_, State::Closed) == State::Closed) return;
    if (widget_->frame) widget_->frame->hide();
    widget_->hide();
    forgetToldMessages();
    fire(onClosed);
}

std::vector<EnteredText> Window::enteredTexts() const {
    std::vector<EnteredText> texts;
    for (Control& control : tabOrder_) {
        if (!withinReach(*control.widget_, *widget_)) continue;
        if (auto* grid = dynamic_cast<Grid*>(&control)) {
            for (int row = 1; row < grid->rows(); ++row)
                for (int column = 1; column < grid->columns(); ++column)
                    texts.push_back({control, labelName(toQt(grid->text({0, column}))),
                                     grid->text({row, column}), [grid, row, column] {
                                         grid->setCurrent({row, column});
                                         grid->setFocus();
                                     }});
            continue;
        }
        const auto* input = dynamic_cast<const Input*>(&control);
        const bool takesText = dynamic_cast<const TextBox*>(&control) ||
                               dynamic_cast<const TextArea*>(&control) ||
                               dynamic_cast<const DropDownList*>(&control);
        if (!takesText) continue;
        const auto* label =
            control.labels_.empty() ? nullptr : qobject_cast<const QLabel*>(control.labels_.front());
        texts.push_back({control, label ? labelName(label->text()) : frameTitle(*control.widget_),
                         input->text(), [&control] { control.setFocus(); }});
    }
    return texts;
}

void Window::repaint() {
    widget_->repaint();
}

void Window::adopt(Control& control) {
    control.widget_->setParent(unplaced_);
}

void Window::forget(const Control& control) {
    if (focused_ == &control) focused_ = nullptr;
}

void Window::moveFocusTo(Control& control) {
    if (state_ == State::New) firstFocus_ = &control;
    if (!isOpen() || !control.widget_->isEnabled() || !control.widget_->isVisible()) return;
    control.widget_->setFocus(Qt::OtherFocusReason);
    focusEntered(control); // Qt says nothing while a message box has only just closed
}

/// Only a move from one control to another counts, so coming back from a message or a menu is no event.
void Window::focusEntered(Control& control) {
    if (!isOpen() || focused_ == &control) return;
    if (const Control* left = std::exchange(focused_, nullptr)) fire(left->onLostFocus);
    if (!isOpen() || focused_) return; // the handler has closed us or put the focus elsewhere

    focused_ = &control;
    fire(control.focusHint_);
    fire(control.onGotFocus);
}

void Window::activated() {
    constexpr auto lastActive = "korvex.lastActiveWindow";
    if (!isOpen() || (!widget_->frame && !widget_->isActiveWindow())) return;
    if (widget_->property(lastActive).toBool()) return;
    for (QWidget* other : QApplication::allWidgets())
        if (dynamic_cast<Widget*>(other)) other->setProperty(lastActive, other == widget_.get());
    fire(onActivate);
}

bool Window::pressKey(Key key) {
    if (onKeyDown && onKeyDown(key)) return true;
    Button* button = key == Key::Enter ? defaultButton_ : key == Key::Escape ? cancelButton_ : nullptr;
    if (!button) return false;

    // As everywhere, Enter on another button presses that one.
    auto* pressed = key == Key::Enter ? qobject_cast<QPushButton*>(widget_->focusWidget()) : nullptr;
    if (!pressed) pressed = button->as<QPushButton>();
    if (pressed->isVisible()) pressed->click();
    return true;
}

bool Dialog::run() {
    showModal();
    return accepted_;
}

void Dialog::accept() {
    accepted_ = true; // what onAccept reads may depend on it
    try {
        if (onAccept) onAccept();
    } catch (...) {
        accepted_ = false;
        throw;
    }
    close();
}

DocumentArea::DocumentArea(Window* window, std::string_view name) : Control(window, name, new QMdiArea) {
    auto* documents = as<QMdiArea>();
    documents->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    documents->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    documents->setFocusPolicy(Qt::NoFocus);
    watch(documents->viewport());
}

} // namespace korvex
