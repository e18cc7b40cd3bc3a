#include "forms/sliding_label.h"

#include "forms/qt_support.h"
#include "forms/window.h"

#include <QLayout>
#include <QWidget>

namespace korvex {

SlidingLabel::SlidingLabel(Window* window, std::string_view name) : Label(window, name), line_(window, {}) {
    line_.onPointer = [window] { fire(window->onPointer); }; // the line looks like the window's background
}

Item SlidingLabel::line() {
    return line_.holding(Row{*this, stretch()});
}

void SlidingLabel::alignWith(const Control& control) {
    const QWidget* label = as<QWidget>();
    QWidget* line = label->parentWidget();
    const auto* other = label->window()->findChild<QWidget*>(toQt(control.name()));
    const int wanted = line->mapFromGlobal(other->mapToGlobal(QPoint{})).x();
    const int furthest = line->width() - label->sizeHint().width();
    line->layout()->setContentsMargins(std::max(0, std::min(wanted, furthest)), 0, 0, 0);
}

} // namespace korvex
