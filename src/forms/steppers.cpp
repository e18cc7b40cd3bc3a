#include "forms/steppers.h"

#include "forms/qt_support.h"

#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvex {

SpinButton::SpinButton(Window* window, std::string_view name) : Control(window, name, new QWidget) {
    auto* arrows = new QVBoxLayout{as<QWidget>()};
    arrows->setContentsMargins({});
    arrows->setSpacing(0);
    arrows->setSizeConstraint(QLayout::SetFixedSize);

    const auto addArrow = [&](const char* arrowName, Qt::ArrowType type, const Handler& handler) {
        auto* arrow = new QToolButton;
        arrow->setObjectName(arrowName);
        arrow->setArrowType(type);
        arrow->setFixedSize(22, 13);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrows->addWidget(arrow);
        QObject::connect(arrow, &QToolButton::clicked, link(), [&handler] { guarded(handler); });
    };
    addArrow("up", Qt::UpArrow, onUp);
    addArrow("down", Qt::DownArrow, onDown);
}

ScrollBar::ScrollBar(Window* window, std::string_view name, Direction direction)
    : Control(window, name, new QScrollBar{direction == Horizontal ? Qt::Horizontal : Qt::Vertical}) {
    as<QScrollBar>()->setPageStep(1);
    QObject::connect(as<QScrollBar>(), &QScrollBar::valueChanged, link(), [this] { guarded(onChange); });
}

int ScrollBar::value() const {
    return as<QScrollBar>()->value();
}

void ScrollBar::setValue(int value) {
    const int before = this->value();
    {
        const QSignalBlocker quiet{as<QScrollBar>()};
        as<QScrollBar>()->setValue(value);
    }
    if (this->value() != before) fire(onChange);
}

void ScrollBar::setRange(int least, int greatest) {
    const QSignalBlocker quiet{as<QScrollBar>()};
    as<QScrollBar>()->setRange(least, greatest);
}

} // namespace korvex
