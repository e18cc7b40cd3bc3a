#include "forms/control.h"

#include "forms/qt_support.h"
#include "forms/window.h"

#include <QKeyEvent>
#include <QWidget>

namespace korvex {
namespace {

void retainRoom(QWidget& widget, bool retain) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(retain);
    widget.setSizePolicy(policy);
}

void paint(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, Colour colour) {
    QPalette palette = widget.palette();
    for (const auto role : roles)
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, toQt(colour));
    widget.setPalette(palette);
}

bool takesKey(const Control& control, const QKeyEvent& event) {
    if (control.onKeyDown && control.onKeyDown(keyOf(event))) return true;
    const bool makesCharacter =
        !event.text().isEmpty() && keyOf(event) != Key::Delete && keyOf(event) != Key::Tab;
    return makesCharacter && control.onKeyPress && control.onKeyPress(fromQt(event.text()));
}

} // namespace

void also(Handler& handler, Handler more) {
    handler = [first = handler, more = std::move(more)] {
        fire(first);
        more();
    };
}

std::string elementName(std::string_view array, int index) {
    return std::string{array} + '(' + std::to_string(index) + ')';
}

Control::Control(Window* window, std::string_view name, QWidget* widget)
    : window_(window), widget_(widget), link_(new EventFilter{[this](QEvent& event) {
          bool taken = true; // a key whose handler fails goes no further
          guarded([&] { taken = filter(event); });
          return taken;
      }}) {
    widget->setObjectName(toQt(name));
    retainRoom(*widget, true);
    window->adopt(*this);
    watch(widget);
}

Control::~Control() {
    window_->forget(*this);
    delete link_;
}

void Control::watch(QWidget* inner) {
    inner->setMouseTracking(true);
    inner->installEventFilter(link_);
}

bool Control::filter(QEvent& event) {
    if (!widget_->isEnabled()) return false;

    switch (event.type()) {
    case QEvent::FocusIn: guarded([this] { window_->focusEntered(*this); }); return false;
    case QEvent::MouseMove:
        fire(pointerHint_);
        fire(onPointer);
        // Qt would pass the move on to the frame around the control, whose hint would replace this one.
        return static_cast<QMouseEvent&>(event).buttons() == Qt::NoButton;
    case QEvent::Leave: fire(onPointerLeft); return false;
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent&>(event).button();
        if (button == Qt::LeftButton && clicksByMouse_) fire(onClick);
        if (button == Qt::RightButton) fire(onRightClick);
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (!onDoubleClick) return false;
        fire(onDoubleClick);
        return true;
    case QEvent::KeyPress: {
        const auto& key = static_cast<QKeyEvent&>(event);
        return takesKey(*this, key) || (ringKey_ && ringKey_(keyOf(key)));
    }
    case QEvent::KeyRelease: fire(onKeyUp); return false;
    default: return false;
    }
}

std::string Control::name() const {
    return fromQt(widget_->objectName());
}

bool Control::hasFocus() const {
    return window_->focused_ == this;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
    for (QWidget* label : labels_) label->setEnabled(enabled);
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
    for (QWidget* label : labels_) label->setVisible(visible);
}

void Control::yieldRoomWhenHidden() {
    retainRoom(*widget_, false);
    for (QWidget* label : labels_) retainRoom(*label, false);
}

void Control::setFocus() {
    window_->moveFocusTo(*this);
}

void Control::skipInTabOrder() {
    widget_->setFocusPolicy(Qt::ClickFocus);
}

void Control::setWidth(int digits) {
    // A list's room holds its button and two characters more, for a table's names run wider than digits.
    const int margins = widget_->inherits("QComboBox") ? 50 : 12;
    widget_->setMinimumWidth(digits * widget_->fontMetrics().horizontalAdvance('0') + margins);
}

void Control::setHeight(int lines) {
    widget_->setMinimumHeight(lines * widget_->fontMetrics().lineSpacing() + 12);
}

void Control::setColour(Colour text) {
    paint(*widget_, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, text);
}

void Control::setBackground(Colour background) {
    paint(*widget_, {QPalette::Window, QPalette::Base}, background);
    widget_->setAutoFillBackground(true);
}

void Control::setBold(bool bold) {
    QFont font = widget_->font();
    font.setBold(bold);
    widget_->setFont(font);
}

void Control::setFixedPitch() {
    QFont font = widget_->font();
    font.setFamilies({"NSimSun", "WenQuanYi Micro Hei Mono"});
    widget_->setFont(font);
}

void Control::setToolTip(std::string_view text) {
    widget_->setToolTip(toQt(text));
}

void setEnabled(const ControlRefs& controls, bool enabled) {
    for (Control& control : controls) control.setEnabled(enabled);
}

void setVisible(const ControlRefs& controls, bool visible) {
    for (Control& control : controls) control.setVisible(visible);
}

void FocusRing::join(const ControlRefs& controls) {
    const std::size_t count = controls.size();
    for (std::size_t own = 0; own < count; ++own) {
        controls[own].get().ringKey_ = [controls, count, own](Key key) {
            if (key != Key::Up && key != Key::Down && key != Key::Enter) return false;
            for (std::size_t step = 1; step < count; ++step) {
                Control& next = controls[(key == Key::Up ? own + count - step : own + step) % count];
                if (!next.widget_->isEnabled() || !next.widget_->isVisible()) continue;
                next.setFocus();
                break;
            }
            return true;
        };
    }
}

} // namespace korvex
