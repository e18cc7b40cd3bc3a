#include "forms/running_text.h"

#include <QLabel>

namespace korvex {

RunningText::RunningText(Window* window, std::string_view name, std::string_view text, Lap lap)
    : Label(window, name, text), lap_(lap) {
    as<QLabel>()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void RunningText::enterFromRight() {
    moveTo(as<QLabel>()->width());
}

void RunningText::advance(int pixels) {
    const QLabel& label = *as<QLabel>();
    const int length = lap_ == Lap::Text ? label.fontMetrics().horizontalAdvance(label.text()) : label.width();
    moveTo(left_ + length > 0 ? left_ - pixels : label.width());
}

void RunningText::moveTo(int left) {
    left_ = left;
    as<QLabel>()->setContentsMargins(left, 0, -left, 0);
}

} // namespace korvex
